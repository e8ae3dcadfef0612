/*
 * Registers the solution windows of problems 12 to 15 and supplies the fraction drawing they
 * share.
 */
#include <algorithm>

#include "chapter2/chapter2.h"
#include "chapter2/solutions/solutions12to15.h"
#include "platform/twips.h"

namespace ch2 {

namespace sol12 {

Fraction fraction(shell::SolutionFrame* f, shell::TextLine& line, const QString& upperName, const QString& upper,
                  const QString& lowerName, const QString& lower, const QString& barName) {
  const double left = line.cursor() + 60;
  const double middle = line.top() + kTextMiddle;
  // Both labels start at the origin because their widths, which decide the bar's length, are known
  // only once they exist.
  vb::Label* u = f->text(upperName, upper, 0, 0);
  vb::Label* d = f->text(lowerName, lower, 0, 0);
  const double width = std::max(twips::width(u), twips::width(d)) + 120;
  twips::move(u, left + (width - twips::width(u)) / 2, middle - 30 - twips::height(u));
  twips::move(d, left + (width - twips::width(d)) / 2, middle + 30);
  shell::Line* bar = f->hline(middle, left, left + width, 2);
  if (!barName.isEmpty()) bar->setObjectName(barName);
  // The fraction began 60 twips after the cursor, so width + 120 leaves the same 60 behind it.
  line.gap(width + 120);
  return {u, d, bar};
}

}  // namespace sol12

void registerSolutions12to15() {
  sol12::registerFrm2T12();
  sol12::registerFrm2T13();
  sol12::registerFrm2T14();
  sol12::registerFrm2T15();
}

}  // namespace ch2
