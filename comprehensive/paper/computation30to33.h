#pragma once
// Bank problems 30, 31, 32, 33 of the comprehensive paper (stand-ins until
// they are built): parameters, generators, keys and scoring.
#include <any>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct Computation30to33 {};

void setzhT30(Paper& p);
void setzhT31(Paper& p);
void setzhT32(Paper& p);
void setzhT33(Paper& p);

int SetzhT30score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT31score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT32score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT33score(const Paper& p, const ans::Answers& a, ans::Score& s);

// The answers that earn every point, by box name.
void keyAnswers30to33(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window; empty for another k.
std::any input30to33(const Paper& p, int k);

}  // namespace zh
