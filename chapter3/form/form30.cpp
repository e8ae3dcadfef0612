#include "chapter3/form/form30.h"

#include "chapter3/chapter3.h"
#include "chapters/names.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace ch3 {

shell::TestFrameConfig Form30::frameConfig() {
  shell::TestFrameConfig s;
  s.formName = QStringLiteral("Form30");
  s.caption = QStringLiteral("线性代数第三章测试题");
  s.titleName = QStringLiteral("Label35");
  s.headerHeight = 1575;
  s.confirmTitle = QStringLiteral("线性代数第3章自测题");
  s.scrollName = QStringLiteral("VScroll1");
  s.scrollMin = 0;
  s.scrollSmall = 100;
  s.scrollLarge = 300;
  s.scrollInitial = 0;
  s.reportForm = QStringLiteral("ch3report");
  s.tokenAfterSeed = false;  // the token is the last number before the reseed
  s.test = shell::TestId::Ch3;
  return s;
}

Form30::Form30() : PaperWindow(frameConfig()) {
  buildProblems1to8();
  buildProblems9to13();
  buildProblems14to15();
  buildProblems16to17();
  buildProblem18();
  // Enter runs through TxtT2(1..58) and stops there; the boxes of problems
  // 16 to 18 are not in the chain.
  QStringList chain;
  for (int i = 1; i <= 58; ++i) chain << chapters::txtT2(i);
  setEnterChain(chain);
}

Form30::~Form30() = default;

void solution(shell::Sheet& s, int problem) {
  s.solution(chapters::element("CmdT2", problem), QString::fromStdString(ch3::problem(problem).window));
}

void Form30::loadSheet() {
  loadProblem18();
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
}

void Form30::showPaper() { drawProblem18(); }

QStringList Form30::windowsToUnload() const {
  return {QStringLiteral("Frmch3t18_1"), QStringLiteral("Frmch3t18_3"), QStringLiteral("Frmch3t182")};
}

void registerTestWindow() {
  vb::forms::registerForm(QStringLiteral("Form30"), [] { return new Form30; });
}

}  // namespace ch3
