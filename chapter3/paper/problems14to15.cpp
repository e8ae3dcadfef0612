#include "ch3paper.h"

namespace ch3 {

void set3T14(Paper&) {}
void set3T15(Paper&) {}
int scoreT14(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT15(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
void keyAnswers14to15(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch3
