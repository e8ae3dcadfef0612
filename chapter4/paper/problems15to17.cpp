#include "ch4paper.h"

namespace ch4 {

void set4T15(Paper&) {}
void set4T16(Paper&) {}
void set4T17(Paper&) {}

int T15score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int T16score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int T17score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers15to17(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch4
