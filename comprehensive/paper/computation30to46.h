#pragma once
// Bank problems 30 to 46 of the comprehensive paper, the computation
// problems. Until they are built each stands in with a fixed statement and
// the key "1" in every box, so that a paper runs to its 100 points.
#include <any>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct Computation30to46 {};

// The stand-in of bank problem k: its fixed key label LabzhT<k>Jd; all its
// boxes right (each "1") earn its points, else none.
void standIn(Paper& p, int k);
int standInScore(const Paper& p, int k, const ans::Answers& a, ans::Score& s);
void standInKeys(const Paper& p, int k, std::map<std::string, std::string>& out);

void setzhT30(Paper& p);
void setzhT31(Paper& p);
void setzhT32(Paper& p);
void setzhT33(Paper& p);
void setzhT34(Paper& p);
void setzhT35(Paper& p);
void setzhT36(Paper& p);
void setzhT37(Paper& p);
void setzhT38(Paper& p);
void setzhT39(Paper& p);
void setzhT40(Paper& p);
void setzhT41(Paper& p);
void setzhT42(Paper& p);
void setzhT43(Paper& p);
void setzhT44(Paper& p);
void setzhT45(Paper& p);
void setzhT46(Paper& p);

// The scorers of 30..46 all stand in alike.
int SetzhTComputationScore(int k, const Paper& p, const ans::Answers& a, ans::Score& s);

void keyAnswers30to46(const Paper& p, std::map<std::string, std::string>& out);
std::any input30to46(const Paper& p, int k);

}  // namespace zh
