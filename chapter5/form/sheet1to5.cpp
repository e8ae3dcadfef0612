// Section 一: the true/false problems 1 to 5, one drawn statement each.
#include "chapter5/form/form50.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch5 {
namespace sheet1to5 {
namespace {

using chapters::frameT;
using chapters::roomBeforeBox;
using chapters::txtT2;
using Align = shell::Sheet::Align;

constexpr double kDigitBox = 615;  // "0" or "1"

// The numbers before the statements, as the sheet has always set them.
constexpr const char* kNumbers[] = {"", "1. ", "2. ", "3. ", "4.", "5. "};

// Room between a statement and its box: the third statement is set closer.
double boxGap(int k) { return k == 3 ? 150 : 300; }

}  // namespace
}  // namespace sheet1to5

void Form50::buildProblems1to5() {
  using namespace sheet1to5;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label36"), chapters::trueFalseHeading(), 0);
  for (int k = 1; k <= 5; ++k) {
    s.later(frameT(k), k == 1 ? kAfterHeading : kProblemGap, [k](shell::Sheet& s) {
      const QString labels = QStringLiteral("LabT2%1").arg(k * 100 + 1);
      const QString keys = QStringLiteral("LabT%1Jd").arg(k);
      s.text(QString::fromUtf8(kNumbers[k]), vb::arrayName(labels, 0));
      s.param(vb::arrayName(labels, 1));
      roomBeforeBox(s, boxGap(k));
      s.answer(txtT2(k), kDigitBox);
      solution(s, k);
      s.hidden(vb::arrayName(keys, 0));
      s.hidden(vb::arrayName(keys, 1));
    });
  }
}

}  // namespace ch5
