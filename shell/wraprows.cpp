#include "shell/wraprows.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/twips.h"

namespace shell {
namespace {

// A label's text broken into lines no wider than `width`, as a word-wrapping
// label breaks it: how many, where the last one stands and ends, and how
// tall they are together.
struct Lines {
  int count = 0;
  int lastTop = 0, lastWidth = 0, height = 0;
};

Lines breakLines(const QLabel* l, int width) {
  QTextLayout layout(l->text(), l->font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  const qreal leading = QFontMetricsF(l->font()).leading();
  Lines out;
  qreal y = -leading;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    y += leading;
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    out.lastTop = static_cast<int>(std::lround(y));
    out.lastWidth = static_cast<int>(std::ceil(line.naturalTextWidth()));
    y += line.height();
    ++out.count;
  }
  layout.endLayout();
  out.height = static_cast<int>(std::ceil(y));
  return out;
}

// Puts `l` at (x, top), wrapped to end by `right`; where its last line ends.
QPoint setFlowing(QLabel* l, int x, int top, int right) {
  const int width = std::max(1, right - x);
  l->move(x, top);
  if (l->sizeHint().width() <= width) {
    l->resize(l->sizeHint());
    return {x + l->width(), top};
  }
  const Lines lines = breakLines(l, width);
  l->setWordWrap(true);
  l->resize(width, std::max(lines.height, l->heightForWidth(width)));
  return {x + lines.lastWidth, top + lines.lastTop};
}

}  // namespace

int wrapRows(QWidget* page, int right) {
  std::map<int, std::vector<QLabel*>> rows;
  for (QLabel* l : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (!l->isHidden() && !l->text().isEmpty()) rows[l->y()].push_back(l);
  const int gap = twips::toPx(40);
  int grown = 0;
  for (auto& [designTop, row] : rows) {
    std::sort(row.begin(), row.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    const auto past =
        std::find_if(row.begin(), row.end(), [right](const QLabel* l) { return l->geometry().right() >= right; });
    if (past == row.end()) continue;
    const int top = row.front()->y(), pitch = QFontMetrics(row.front()->font()).lineSpacing();
    int bottom = top;
    for (const QLabel* l : row) bottom = std::max(bottom, l->geometry().bottom() + 1);
    std::vector<QWidget*> below;
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!w->isHidden() && w->y() >= bottom) below.push_back(w);

    // Continuation lines start under the row's second label (after a lead
    // word such as "对"), or under its first when the second starts past the
    // middle.
    const int from = row.front()->x();
    const int indent = row.size() > 1 && row[1]->x() < (from + right) / 2 ? row[1]->x() : from;
    QPoint end(0, top);
    for (auto it = past; it != row.end(); ++it) {
      QLabel* l = *it;
      QPoint at(it == past ? l->x() : end.x() + gap, end.y());
      if (at.x() > indent && at.x() + l->sizeHint().width() > right) at = {indent, end.y() + pitch};
      end = setFlowing(l, at.x(), at.y(), right);
    }
    int grownBottom = bottom;
    for (const QLabel* l : row) grownBottom = std::max(grownBottom, l->geometry().bottom() + 1);
    const int extra = grownBottom - bottom;
    for (QWidget* w : below) w->move(w->x(), w->y() + extra);
    grown += extra;
  }
  return grown;
}

}  // namespace shell
