#pragma once
// A bank problem not built yet: its fixed key label LabzhT<k>Jd holds "1";
// all its boxes right (each "1") earn its points, else none.
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

void standIn(Paper& p, int k);
int standInScore(const Paper& p, int k, const ans::Answers& a, ans::Score& s);
void standInKeys(const Paper& p, int k, std::map<std::string, std::string>& out);

}  // namespace zh
