#pragma once
// Bank problems 1 to 7 of the comprehensive paper: parameters, generators,
// keys and scoring.
#include <any>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct TrueFalse1to7 {};

void setzhT1(Paper& p);
void setzhT2(Paper& p);
void setzhT3(Paper& p);
void setzhT4(Paper& p);
void setzhT5(Paper& p);
void setzhT6(Paper& p);
void setzhT7(Paper& p);

int SetzhT1score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT2score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT3score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT4score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT5score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT6score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT7score(const Paper& p, const ans::Answers& a, ans::Score& s);

// The answers that earn every point, by box name.
void keyAnswers1to7(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window; empty for another k.
std::any input1to7(const Paper& p, int k);

}  // namespace zh
