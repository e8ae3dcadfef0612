#include <QFontMetrics>

#include "chapter4.h"
#include "controls.h"
#include "solutions12to14.h"
#include "twips.h"

namespace ch4 {

void t12to14::reductionArrow(Ch4Solution* w, shell::TextLine& l, int arrowLabel, int captionLabel) {
  const double left = l.cursor() + 120;
  const double middle = l.top() + twips::fromPx(QFontMetrics(vb::songti(12)).height()) / 2;
  const double right =
      w->reductionArrow(label1(arrowLabel), QStringLiteral(">"), label1(captionLabel), left, middle, 1500);
  l.gap(right + 120 - l.cursor());
}

QString t12to14::label1(int i) { return vb::arrayName(QStringLiteral("Label1"), i); }

QStringList t12to14::labels1(int first, int count) { return vb::arrayNames(QStringLiteral("Label1"), first, count); }

void registerSolutions12to14() {
  registerFrm4T12();
  registerFrm4T13();
  registerFrm4T14();
}

}  // namespace ch4
