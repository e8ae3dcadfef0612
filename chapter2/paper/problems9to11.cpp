#include "ch2paper.h"

namespace ch2 {

void setT9(Paper&) {}
void setT10(Paper&) {}
void setT11(Paper&) {}
int scoreT9(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT10(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT11(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
void keyAnswers9to11(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch2
