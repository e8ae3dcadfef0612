#pragma once
// Bank problems 8 to 16 of the comprehensive paper: parameters, generators,
// keys and scoring.
#include <any>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct TrueFalse8to16 {};

void setzhT8(Paper& p);
void setzhT9(Paper& p);
void setzhT10(Paper& p);
void setzhT11(Paper& p);
void setzhT12(Paper& p);
void setzhT13(Paper& p);
void setzhT14(Paper& p);
void setzhT15(Paper& p);
void setzhT16(Paper& p);

int SetzhT8score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT9score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT10score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT11score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT12score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT13score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT14score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT15score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT16score(const Paper& p, const ans::Answers& a, ans::Score& s);

// The answers that earn every point, by box name.
void keyAnswers8to16(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window; empty for another k.
std::any input8to16(const Paper& p, int k);

}  // namespace zh
