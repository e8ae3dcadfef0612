#include "ch5paper.h"

namespace ch5 {

void setT6(Paper&) {}
void setT7(Paper&) {}
void setT8(Paper&) {}
void setT9(Paper&) {}
void setT10(Paper&) {}

int T6score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT7(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT8(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT9(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT10(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers6to10(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch5
