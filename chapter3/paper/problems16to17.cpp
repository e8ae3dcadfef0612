#include "ch3paper.h"

namespace ch3 {

void set3T16(Paper&) {}
void set3T17(Paper&) {}
int ch3T16score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int ch3T17score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
void keyAnswers16to17(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch3
