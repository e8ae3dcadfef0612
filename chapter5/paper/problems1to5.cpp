#include "ch5paper.h"

namespace ch5 {

void setT1(Paper&) {}
void SetT2(Paper&) {}
void SetT3(Paper&) {}
void SetT4(Paper&) {}
void SetT5(Paper&) {}

int scoreT1(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT2(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT3(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT4(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT5(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers1to5(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch5
