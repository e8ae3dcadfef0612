#include <algorithm>

#include "chapter3.h"
#include "controls.h"
#include "solutions14to15.h"
#include "twips.h"

namespace ch3 {

QStringList t14to15::labelNames(const QString& base, int first, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << vb::arrayName(base, first + i);
  return out;
}

double t14to15::reductionArrow(Ch3Solution* w, shell::TextLine& l, int arrowLabel, int captionLabel) {
  constexpr double kLength = 1500;
  const double left = l.cursor() + 120;
  vb::Label* over = w->text(vb::arrayName(QStringLiteral("Label1"), captionLabel), QStringLiteral("初等行变换"),
                            left, l.top() - 300, 9);
  twips::setLeft(over, left + (kLength - twips::width(over)) / 2);
  vb::Label* head = w->text(vb::arrayName(QStringLiteral("Label1"), arrowLabel), QStringLiteral(">"), 0, l.top());
  const double mid = l.top() + twips::height(head) / 2;
  twips::setLeft(head, left + kLength - twips::width(head) + 30);
  w->hline(mid, left, left + kLength - 30, 2);
  l.gap(kLength + 240);
  return l.cursor();
}

double t14to15::clientHeight(double content) { return std::min(content, twips::screenHeight() - 900); }

void registerSolutions14to15() {
  registerFrm3T14();
  registerFrm3T15();
}

}  // namespace ch3
