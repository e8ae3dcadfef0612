// Bank problems 30 to 46 on the sheet: stand-ins, each a fixed statement and
// its answer boxes, until the computation problems are built.
#include "chapters/window_helpers.h"
#include "comprehensive/form/frmzonghe.h"

namespace zh {

void Frmzonghe::buildStandIn(int k) {
  shell::Sheet& s = sheet();
  beginProblem(k, kFrameGap);
  s.text(QStringLiteral("（本题暂缺，请在下面每个方框中填 1。）"));
  constexpr int kPerLine = 8;
  const BankProblem& b = bank(k);
  for (int i = b.firstBox; i <= b.lastBox; ++i) {
    if ((i - b.firstBox) % kPerLine == 0) s.line();
    s.answer(chapters::txtT2(i), 615);
  }
  solution(k);
  s.hidden(QStringLiteral("LabzhT%1Jd").arg(k));
}

void Frmzonghe::buildBank30to46() {
  for (int k = 30; k <= 46; ++k) buildStandIn(k);
}

}  // namespace zh
