#pragma once
// Bank problems 41, 42, 43, 44, 45 of the comprehensive paper (stand-ins until
// they are built): parameters, generators, keys and scoring.
#include <any>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct Computation41to45 {};

void setzhT41(Paper& p);
void setzhT42(Paper& p);
void setzhT43(Paper& p);
void setzhT44(Paper& p);
void setzhT45(Paper& p);

int SetzhT41score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT42score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT43score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT44score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT45score(const Paper& p, const ans::Answers& a, ans::Score& s);

// The answers that earn every point, by box name.
void keyAnswers41to45(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window; empty for another k.
std::any input41to45(const Paper& p, int k);

}  // namespace zh
