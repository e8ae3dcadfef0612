#pragma once
// Chapter-4 problem 18: a proof in one of seven variants, answered as the
// display numbers of the proof window's steps in proof order. The accepted
// step orders are the proof windows' content (proof/content), so the steps a
// student sees and the key cannot drift apart.
#include <map>
#include <string>

#include "answer.h"

namespace ch4 {

struct Paper;

// The parameters of problem 18 as drawn.
struct Problem18 {
};

void set4T18(Paper& p);
int T18score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problem 18 by box name (the shown variant's list in display
// numbers).
void keyAnswers18(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch4
