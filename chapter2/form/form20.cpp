#include "chapter2/form/form20.h"

#include "chapter2/chapter2.h"
#include "chapters/names.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace ch2 {

shell::TestFrameConfig Form20::frameConfig() {
  shell::TestFrameConfig s;
  s.formName = QStringLiteral("Form20");
  s.caption = QStringLiteral("线性代数第二章测试题");
  s.titleName = QStringLiteral("Label35");
  s.headerHeight = 1575;
  s.confirmTitle = QStringLiteral("线性代数第2章自测题");
  s.scrollName = QStringLiteral("VScroll1");
  s.scrollMin = 100;
  s.scrollSmall = 100;
  s.scrollLarge = 300;
  s.scrollInitial = 100;
  s.reportForm = QStringLiteral("ch2report");
  s.tokenAfterSeed = false;  // the token is the last number before the reseed
  s.test = shell::TestId::Ch2;
  return s;
}

Form20::Form20() : PaperWindow(frameConfig()) {
  buildProblems1to8();
  buildProblems9to11();
  buildProblems12to15();
  buildProblems16to18();
  // Enter runs through TxtT2(1..60) and stops there; the geometry and proof
  // boxes form a chain of their own.
  QStringList main, geometry;
  for (int i = 1; i <= 60; ++i) main << chapters::txtT2(i);
  for (int i = 0; i <= 7; ++i) geometry << chapters::element("TxtCh2T16", i);
  for (int i = 0; i <= 4; ++i) geometry << chapters::element("TxtCh2T17", i);
  for (int i = 0; i <= 1; ++i) geometry << chapters::element("TxtCh2T18", i);
  setEnterChain(main);
  setEnterChain(geometry);
}

Form20::~Form20() = default;

void solution(shell::Sheet& s, int problem) {
  s.solution(chapters::element("CmdT2", problem), QString::fromStdString(ch2::problem(problem).window));
}

void Form20::loadSheet() {
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
}

QStringList Form20::windowsToUnload() const { return {QStringLiteral("Frmch2t18")}; }

void registerTestWindow() {
  vb::forms::registerForm(QStringLiteral("Form20"), [] { return new Form20; });
}

}  // namespace ch2
