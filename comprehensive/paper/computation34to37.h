#pragma once
// Bank problems 34, 35, 36, 37 of the comprehensive paper (stand-ins until
// they are built): parameters, generators, keys and scoring.
#include <any>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct Computation34to37 {};

void setzhT34(Paper& p);
void setzhT35(Paper& p);
void setzhT36(Paper& p);
void setzhT37(Paper& p);

int SetzhT34score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT35score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT36score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT37score(const Paper& p, const ans::Answers& a, ans::Score& s);

// The answers that earn every point, by box name.
void keyAnswers34to37(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window; empty for another k.
std::any input34to37(const Paper& p, int k);

}  // namespace zh
