#include "ch5paper.h"

namespace ch5 {

void setT18(Paper&) {}

int T18score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers18(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch5
