#include "chapter1/form/form0.h"

#include "chapter1/chapter1.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace ch1 {

shell::TestFrameConfig Form0::frameConfig() {
  shell::TestFrameConfig s;
  s.formName = QStringLiteral("Form0");
  s.caption = QStringLiteral("线性代数第一章测试题");
  s.titleName = QStringLiteral("Label6");
  s.headerHeight = 1800;
  s.totalCaptionName = QStringLiteral("Label4");
  s.totalName = QStringLiteral("Label5");
  s.classCaptionName = QStringLiteral("Label1");
  s.idCaptionName = QStringLiteral("Label2");
  s.nameCaptionName = QStringLiteral("Label3");
  s.confirmTitle = QStringLiteral("线性代数第1章自测题");
  s.scrollName = QStringLiteral("VScroll1");
  s.scrollMin = 0;
  s.scrollSmall = 200;
  s.scrollLarge = 500;
  s.scrollInitial = 100;
  s.reportForm = QStringLiteral("Form13");
  s.tokenAfterSeed = true;
  s.test = shell::TestId::Ch1;
  return s;
}

// The sheet's spacing is the sheet kit's (shell::kAfterHeading, ...): its top
// stays clear of the header band even at the scroll bar's minimum (the sheet
// then starts 300 twips under the header).
Form0::Form0() : PaperWindow(frameConfig()) {
  buildProblems1to5();
  buildProblems6to10();
  buildProblems11to15();
  buildProblems16to18();
}

Form0::~Form0() = default;

void solution(shell::Sheet& s, const char* button, int problem) {
  s.solution(QString::fromLatin1(button), QString::fromStdString(ch1::problem(problem).window));
}

void Form0::loadSheet() {
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
}

void registerTestWindow() { vb::registerFormClass<Form0>(QStringLiteral("Form0")); }

}  // namespace ch1
