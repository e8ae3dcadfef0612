#include "chapter4/form/form40.h"

#include "chapter4/chapter4.h"
#include "chapters/names.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace ch4 {

shell::TestFrameConfig Form40::frameConfig() {
  shell::TestFrameConfig s;
  s.formName = QStringLiteral("Form40");
  s.caption = QStringLiteral("线性代数第四章测试题");
  s.titleName = QStringLiteral("Label3");
  s.headerHeight = 1575;
  s.generateName = QStringLiteral("Command3");
  s.submitName = QStringLiteral("Command4");
  s.reportName = QStringLiteral("Command1");
  s.totalCaptionName = QStringLiteral("Label12");
  s.totalName = QStringLiteral("Label14");
  s.confirmTitle = QStringLiteral("线性代数第4章自测题");
  s.scrollName = QStringLiteral("VScroll2");
  s.scrollMin = 0;
  s.scrollSmall = 100;
  s.scrollLarge = 300;
  s.scrollInitial = 100;
  s.reportForm = QStringLiteral("ch4report");
  s.tokenAfterSeed = false;  // the token is the last number before the reseed
  s.enterOnLineFeed = true;
  s.test = shell::TestId::Ch4;
  return s;
}

Form40::Form40() : PaperWindow(frameConfig()) {
  buildProblems1to7();
  buildProblems8to11();
  buildProblems12to14();
  buildProblems15to17();
  buildProblem18();
  // Enter runs through TxtT2(1..87) and stops before a greyed box; the boxes
  // of problems 16 to 18 are not in the chain.
  QStringList chain;
  for (int i = 1; i <= 87; ++i) chain << chapters::txtT2(i);
  setEnterChain(chain);
}

Form40::~Form40() = default;

void solution(shell::Sheet& s, int frame) {
  // Frame 11 holds problem 12 and frame 12 problem 11.
  const int problem = frame == 11 ? 12 : frame == 12 ? 11 : frame;
  s.solution(chapters::element("CmdT2", frame), QString::fromStdString(ch4::problem(problem).window));
}

void Form40::loadSheet() {
  loadProblem18();
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
}

void Form40::showPaper() { drawProblem18(); }

QStringList Form40::windowsToUnload() const {
  QStringList w;
  for (int v = 1; v <= 5; ++v) w << QStringLiteral("Frmch4T18_%1").arg(v);
  return w;
}

void registerTestWindow() {
  vb::forms::registerForm(QStringLiteral("Form40"), [] { return new Form40; });
}

}  // namespace ch4
