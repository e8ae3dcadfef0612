#include "ch2paper.h"

namespace ch2 {

void setT12(Paper&) {}
void setT13(Paper&) {}
void setT14(Paper&) {}
void setT15(Paper&) {}
int scoreT12(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT13(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT14(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT15(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
void keyAnswers12to15(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch2
