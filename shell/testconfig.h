#pragma once
// What sets one test window apart from the others: its names and numbers, as
// data. The header band, the sheet window and the paper flow each read what
// is theirs.
#include <QString>

#include "shell/sheet.h"
#include "shell/submission.h"

namespace shell {

struct TestFrameConfig {
  QString formName;          // "Form0"
  QString caption;           // window caption, also the title label's text
  QString titleName;         // "Label6"
  double headerHeight = 1575;
  QString generateName = QStringLiteral("Command1");
  QString submitName = QStringLiteral("Command2");
  QString reportName = QStringLiteral("Command15");
  QString totalCaptionName = QStringLiteral("Label12");
  QString totalName = QStringLiteral("Label34");
  QString classCaptionName = QStringLiteral("Label15");
  QString idCaptionName = QStringLiteral("Label8");
  QString nameCaptionName = QStringLiteral("Label11");
  QString confirmTitle;      // "线性代数第1章自测题"
  QString scrollName = QStringLiteral("VScroll1");
  QString sheetName = QStringLiteral("Frame1");  // the frame the sheet is built in
  // The bar's designed range and steps; the range grows to fit the sheet.
  int scrollMin = 0;
  int scrollMax = 32767;
  int scrollSmall = 100;
  int scrollLarge = 300;
  int scrollInitial = 100;
  QString reportForm;        // "Form13"
  bool tokenAfterSeed = false;  // chapter 1 draws its token from the fresh seed
  // The Enter chain also moves on a line feed (Ctrl+Enter).
  bool enterOnLineFeed = false;
  shell::TestId test = shell::TestId::Ch1;
  SheetStyle sheet;          // measures of the question sheet
};

}  // namespace shell
