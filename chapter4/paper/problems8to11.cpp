#include "ch4paper.h"

namespace ch4 {

void set4T8(Paper&) {}
void set4T9(Paper&) {}
void set4T10(Paper&) {}
void set4T11(Paper&) {}

int T8score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT9(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int scoreT10(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int T11score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }

void keyAnswers8to11(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch4
