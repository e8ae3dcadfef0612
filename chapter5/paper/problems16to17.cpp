#include "ch5paper.h"

namespace ch5 {

void setT16(Paper&) {}
void setT17(Paper&) {}

int T16score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int T17score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers16to17(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch5
