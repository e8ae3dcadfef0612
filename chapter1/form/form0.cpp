#include "chapter1/form/form0.h"

#include "chapter1/form/sheet.h"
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

const std::vector<Form0::Solution>& Form0::solutions() {
  static const std::vector<Solution> s = {
      {"Command5", "Form1"},   {"Command6", "Form2"},    {"Command7", "Form3"},    {"Command8", "Form4"},
      {"Command9", "Form5"},   {"Command4", "Form6"},    {"Command10", "Form7"},   {"Command11", "Form8"},
      {"Command12", "Form9"},  {"Command16", "Frm1T10"}, {"Command3", "Form10"},   {"Command13", "Form11"},
      {"Command14", "Form12"}, {"Command17", "Frm1T14"}, {"Command18", "Frm1T15"},
  };
  return s;
}

// The sheet's spacing is the sheet kit's (shell::kAfterHeading, ...): its top
// stays clear of the header band even at the scroll bar's minimum (the sheet
// then starts 300 twips under the header).
Form0::Form0() : PaperWindow(frameConfig()) {
  sheet::problems1to5(sheet());
  sheet::problems6to10(sheet());
  sheet::problems11to15(sheet());
  sheet::problems16to18(sheet(), [this] { sheet().showPicture(QStringLiteral("PictureJHT"), paper_->picture); });
}

Form0::~Form0() = default;

void sheet::solution(shell::Sheet& s, const char* button) {
  const QString name = QString::fromLatin1(button);
  for (const Form0::Solution& k : Form0::solutions())
    if (k.button == name) s.solution(name, k.window);
}

void Form0::loadSheet() {
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
}

}  // namespace ch1
