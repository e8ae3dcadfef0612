#pragma once
// Bank problems 22 to 29 of the comprehensive paper: parameters, generators,
// keys and scoring.
#include <any>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct FillIn22to29 {};

void setzhT22(Paper& p);
void setzhT23(Paper& p);
void setzhT24(Paper& p);
void setzhT25(Paper& p);
void setzhT26(Paper& p);
void setzhT27(Paper& p);
void setzhT28(Paper& p);
void setzhT29(Paper& p);

int SetzhT22score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT23score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT24score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT25score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT26score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT27score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT28score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT29score(const Paper& p, const ans::Answers& a, ans::Score& s);

// The answers that earn every point, by box name.
void keyAnswers22to29(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window; empty for another k.
std::any input22to29(const Paper& p, int k);

}  // namespace zh
