#include "chapter5/form/form50.h"

#include "chapter5/chapter5.h"
#include "chapters/names.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace ch5 {

shell::TestFrameConfig Form50::frameConfig() {
  shell::TestFrameConfig s;
  s.formName = QStringLiteral("Form50");
  s.caption = QStringLiteral("线性代数第五章测试题");
  s.titleName = QStringLiteral("Label35");
  s.headerHeight = 1575;
  s.confirmTitle = QStringLiteral("线性代数第5章自测题");
  s.scrollName = QStringLiteral("VScroll2");
  s.scrollMin = 100;
  s.scrollSmall = 100;
  s.scrollLarge = 300;
  s.scrollInitial = 100;
  s.reportForm = QStringLiteral("ch5report");
  s.tokenAfterSeed = false;  // the token is the last number before the reseed
  s.test = shell::TestId::Ch5;
  return s;
}

Form50::Form50() : PaperWindow(frameConfig()) {
  buildProblems1to5();
  buildProblems6to10();
  buildProblems11to13();
  buildProblems14to15();
  buildProblems16to17();
  buildProblem18();
  // Enter runs through TxtT2(1..54); the boxes of problems 16 to 18 are not
  // in the chain.
  QStringList chain;
  for (int i = 1; i <= 54; ++i) chain << chapters::txtT2(i);
  setEnterChain(chain);
}

Form50::~Form50() = default;

void solution(shell::Sheet& s, int problem) {
  s.solution(chapters::element("CmdT2", problem), QString::fromStdString(ch5::problem(problem).window));
}

void Form50::loadSheet() {
  loadProblem18();
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
}

void Form50::showPaper() { drawProblem18(); }

QStringList Form50::windowsToUnload() const {
  QStringList w;
  for (int v = 1; v <= 5; ++v) w << QStringLiteral("Frmch5T18_%1").arg(v);
  return w;
}

void registerTestWindow() {
  vb::forms::registerForm(QStringLiteral("Form50"), [] { return new Form50; });
}

}  // namespace ch5
