#include "ch4paper.h"

namespace ch4 {

void set4T12(Paper&) {}
void set4T13(Paper&) {}
void set4T14(Paper&) {}

int T12score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT13(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int T14score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers12to14(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch4
