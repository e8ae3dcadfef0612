#include "ch3paper.h"

namespace ch3 {

void set3T9(Paper&) {}
void set3T10(Paper&) {}
void set3T11(Paper&) {}
void set3T12(Paper&) {}
void set3T13(Paper&) {}
int scoreT9(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT10(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT11(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT12(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT13(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
void keyAnswers9to13(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch3
