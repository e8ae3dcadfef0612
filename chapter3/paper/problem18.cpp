#include "ch3paper.h"

namespace ch3 {

void set3T18(Paper&) {}
int ch3T18score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
void keyAnswers18(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch3
