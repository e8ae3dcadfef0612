#include "ch5paper.h"

namespace ch5 {

void setT14(Paper&) {}
void setT15(Paper&) {}

int T14score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int T15score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers14to15(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch5
