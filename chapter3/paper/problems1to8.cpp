#include "ch3paper.h"

namespace ch3 {

void set3T1(Paper&) {}
void set3T2(Paper&) {}
void set3T3(Paper&) {}
void set3T4(Paper&) {}
void set3T5(Paper&) {}
void set3T6(Paper&) {}
void set3T7(Paper&) {}
void set3T8(Paper&) {}
int scoreT1(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT2(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT3(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT4(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT5(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT6(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT7(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT8(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
void keyAnswers1to8(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch3
