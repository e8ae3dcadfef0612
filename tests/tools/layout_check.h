#pragma once
// A window reads like a page: no text leaves it and nothing shown lies on
// top of anything else; or, more loosely, nothing leaves it and no two
// matrices or formulas overlap.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <vector>

#include "platform/form.h"
#include "platform/formula/formula_view.h"
#include "shell/line.h"
#include "platform/formula/matrix_box.h"

namespace layoutcheck {

// Everything a window shows, in window coordinates: the inked rectangle of
// each text label (by its alignment), formulas and matrices as wholes.
struct Item {
  QString what;
  QRect rect;
};
inline std::vector<Item> shownItems(vb::Form* f) {
  std::vector<Item> out;
  for (QWidget* w : f->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(f)) continue;
    const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
    if (qobject_cast<fx::FormulaView*>(w) || qobject_cast<fx::MatrixBox*>(w)) {
      out.push_back({w->metaObject()->className() + QStringLiteral(" ") + w->objectName(), r});
    } else if (auto* l = qobject_cast<QLabel*>(w); l && !qobject_cast<fx::MatrixBox*>(w->parentWidget())) {
      if (l->text().trimmed().isEmpty()) continue;
      const QFontMetrics fm(l->font());
      const int tw = fm.horizontalAdvance(l->text());
      const int x = l->alignment() & Qt::AlignHCenter ? r.x() + (r.width() - tw) / 2 : r.x();
      out.push_back({l->objectName() + " \"" + l->text() + "\"", QRect(x, r.y() + (r.height() - fm.height()) / 2, tw, fm.height())});
    } else if (qobject_cast<shell::Line*>(w)) {
      out.push_back({QStringLiteral("line"), r});
    }
  }
  return out;
}

// No text outside the window and no two shown things on top of each other.
inline void expectReadableLayout(vb::Form* f) {
  const auto items = shownItems(f);
  for (const Item& a : items)
    EXPECT_TRUE(f->rect().contains(a.rect)) << f->objectName().toStdString() << ": " << a.what.toStdString()
                                            << " leaves the window";
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j) {
      if (items[i].what == "line" && items[j].what == "line") continue;
      EXPECT_FALSE(items[i].rect.intersects(items[j].rect))
          << f->objectName().toStdString() << ": " << items[i].what.toStdString() << " overlaps "
          << items[j].what.toStdString();
    }
}

// Nothing shown leaves the window, and no two matrices or formulas overlap
// (a matrix's own cells aside).
inline void expectInside(vb::Form* f) {
  std::vector<QRect> blocks;
  for (QWidget* w : f->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(f) || qobject_cast<fx::MatrixBox*>(w->parentWidget())) continue;
    const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
    EXPECT_TRUE(f->rect().contains(r)) << f->objectName().toStdString() << ": " << w->objectName().toStdString()
                                       << " leaves the window";
    if (qobject_cast<fx::MatrixBox*>(w) || qobject_cast<fx::FormulaView*>(w)) blocks.push_back(r);
  }
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i + 1; j < blocks.size(); ++j) EXPECT_FALSE(blocks[i].intersects(blocks[j]));
}

}  // namespace layoutcheck
