#include <QFontMetrics>
#include <algorithm>

#include "chapter3.h"
#include "controls.h"
#include "solutions14to15.h"
#include "twips.h"

namespace ch3 {

double t14to15::reductionArrow(Ch3Solution* w, shell::TextLine& l, int arrowLabel, int captionLabel) {
  const double left = l.cursor() + 120;
  const double middle = l.top() + twips::fromPx(QFontMetrics(vb::songti(12)).height()) / 2;
  const double right = w->reductionArrow(vb::arrayName(QStringLiteral("Label1"), arrowLabel), QStringLiteral(">"),
                                         vb::arrayName(QStringLiteral("Label1"), captionLabel), left, middle, 1500);
  l.gap(right + 120 - l.cursor());
  return l.cursor();
}

double t14to15::clientHeight(double content) { return std::min(content, twips::screenHeight() - 900); }

void registerSolutions14to15() {
  registerFrm3T14();
  registerFrm3T15();
}

}  // namespace ch3
