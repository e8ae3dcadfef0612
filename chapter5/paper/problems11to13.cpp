#include "ch5paper.h"

namespace ch5 {

void setT11(Paper&) {}
void setT12(Paper&) {}
void setT13(Paper&) {}

int T11score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT12(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int T13score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers11to13(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch5
