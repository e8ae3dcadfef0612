#include "ch4paper.h"

namespace ch4 {

void set4T1(Paper&) {}
void set4T2(Paper&) {}
void set4T3(Paper&) {}
void set4T4(Paper&) {}
void set4T5(Paper&) {}
void set4T6(Paper&) {}
void set4T7(Paper&) {}

int scoreT1(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT2(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT3(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT4(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT5(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT6(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT7(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers1to7(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch4
