// A bank problem not built yet, on the sheet: a fixed statement over its
// answer boxes.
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

}  // namespace zh
