#pragma once
// Bank problems 38, 39, 40, 46 of the comprehensive paper (stand-ins until
// they are built): parameters, generators, keys and scoring.
#include <any>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct Computation38to46 {};

void setzhT38(Paper& p);
void setzhT39(Paper& p);
void setzhT40(Paper& p);
void setzhT46(Paper& p);

int SetzhT38score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT39score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT40score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT46score(const Paper& p, const ans::Answers& a, ans::Score& s);

// The answers that earn every point, by box name.
void keyAnswers38to46(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window; empty for another k.
std::any input38to46(const Paper& p, int k);

}  // namespace zh
