#include "ch2paper.h"

namespace ch2 {

void setT18(Paper&) {}
void setT16_17(Paper&) {}
int ch2T16_17score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
int ch2T18score(const Paper&, const ans::Answers&, ans::Score&) { return 0; }
void keyAnswers16to18(const Paper&, std::map<std::string, std::string>&) {}

}  // namespace ch2
