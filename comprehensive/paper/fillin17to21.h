#pragma once
// Bank problems 17 to 21 of the comprehensive paper: parameters, generators,
// keys and scoring.
#include <any>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct FillIn17to21 {};

void setzhT17(Paper& p);
void setzhT18(Paper& p);
void setzhT19(Paper& p);
void setzhT20(Paper& p);
void setzhT21(Paper& p);

int SetzhT17score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT18score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT19score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT20score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT21score(const Paper& p, const ans::Answers& a, ans::Score& s);

// The answers that earn every point, by box name.
void keyAnswers17to21(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window; empty for another k.
std::any input17to21(const Paper& p, int k);

}  // namespace zh
