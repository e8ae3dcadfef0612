#include "sheetwidgets.h"

#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "formula_markup.h"
#include "formula_view.h"
#include "matrix_box.h"

namespace shell {

QString literalMarkup(const QString& text) {
  QString m;
  m.reserve(text.size() + 4);
  for (QChar c : text) {
    if (c == u'\\' || c == u'{' || c == u'}' || c == u'^' || c == u'_' || c == u'&' || c == u'%') m += u'\\';
    m += c;
  }
  return m;
}

MathLabel::MathLabel(const QString& caption, QWidget* parent) : vb::Label(caption, parent) {}

const fx::Box& MathLabel::box() const {
  if (!boxValid_ || boxText_ != shown() || boxFont_ != font()) {
    boxText_ = shown();
    boxFont_ = font();
    box_ = fx::layoutFormula(fx::parseMarkup(literalMarkup(boxText_)), boxFont_, this);
    boxValid_ = true;
  }
  return box_;
}

namespace {
// Room on the right for the slant of a final italic letter.
int rightPad(const QFont& f) { return static_cast<int>(std::ceil(0.1 * QFontInfo(f).pixelSize())); }
}  // namespace

int MathLabel::baseline() const {
  const QFontMetrics fm(font());
  return std::max(fm.ascent(), static_cast<int>(std::ceil(box().ascent)));
}

QSize MathLabel::sizeHint() const {
  const QFontMetrics fm(font());
  const int descent = std::max(fm.descent(), static_cast<int>(std::ceil(box().descent)));
  return QSize(1 + static_cast<int>(std::ceil(box().width)) + rightPad(font()), baseline() + descent);
}

void MathLabel::paintEvent(QPaintEvent*) {
  if (shown().isEmpty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  fx::paintBox(p, box(), QPointF(1, baseline()), palette().color(QPalette::WindowText));
}

MathLabel* makeMath(QWidget* parent, const QString& name, const QString& caption, const QFont& font) {
  auto* l = new MathLabel(caption, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  l->setFont(font);
  l->resize(l->sizeHint());
  return l;
}

fx::MatrixBox* makeGrid(QWidget* parent, const QString& name, int rows, int cols, bool bars,
                        const QStringList& cellNames, const QFont& font) {
  auto* g = new fx::MatrixBox(rows, cols, bars ? fx::BracketKind::Bars : fx::BracketKind::Brace, parent);
  if (!name.isEmpty()) g->setObjectName(name);
  g->setFont(font);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int k = r * cols + c;
      auto* cell = new MathLabel(QString());
      if (k < cellNames.size()) cell->setObjectName(cellNames[k]);
      g->setCellWidget(r, c, cell);
    }
  return g;
}

SheetLine::SheetLine(int leftPx, const QFont& font) : left_(leftPx), em_(QFontInfo(font).pixelSize()) {}

SheetLine& SheetLine::add(QWidget* w, Align a, int gapPx, int atPx) {
  if (gapPx == kAuto) {
    const Align prev = pieces_.empty() ? Align::Baseline : pieces_.back().align;
    gapPx = a == Align::Sub                                  ? -std::lround(0.15 * em_)
            : a == Align::Centre || prev == Align::Centre ? std::lround(0.35 * em_)
                                                            : std::lround(0.12 * em_);
  }
  pieces_.push_back({w, a, gapPx, atPx});
  return *this;
}

namespace {
int baselineOf(const QWidget* w) {
  if (auto* m = qobject_cast<const MathLabel*>(w)) return m->baseline();
  if (auto* f = qobject_cast<const fx::FormulaView*>(w)) return static_cast<int>(std::lround(f->baseline()));
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->contentsMargins().top() + QFontMetrics(l->font()).ascent();
  return w->height();
}
}  // namespace

int SheetLine::above(const Piece& p) const {
  QWidget* w = p.w;
  const int axis = std::lround(0.36 * em_);
  switch (p.align) {
    case Align::Baseline: return baselineOf(w);
    case Align::Sub: return baselineOf(w) - std::lround(0.25 * em_);
    case Align::Centre: break;
  }
  // A grid of an odd number of rows sits on its middle row's baseline.
  if (auto* g = qobject_cast<fx::MatrixBox*>(w); g && g->rows() % 2 == 1) {
    if (QWidget* mid = g->cellWidget(g->rows() / 2, 0)) return mid->y() + baselineOf(mid);
  }
  return axis + (w->height() + 1) / 2;
}

int SheetLine::place(int topPx) {
  for (Piece& p : pieces_) {
    if (auto* g = qobject_cast<fx::MatrixBox*>(p.w)) {
      g->layout()->activate();
      g->resize(g->sizeHint());
    } else if (qobject_cast<MathLabel*>(p.w) || qobject_cast<fx::FormulaView*>(p.w)) {
      p.w->resize(p.w->sizeHint());
    }
  }
  int up = 0;
  for (const Piece& p : pieces_) up = std::max(up, above(p));
  baseline_ = topPx + up;
  int bottom = topPx;
  int x = left_;
  bool first = true;
  for (const Piece& p : pieces_) {
    if (!first) x += p.gap;
    if (p.at >= 0) x = std::max(x, p.at);
    first = false;
    const int top = baseline_ - above(p);
    p.w->move(x, top);
    x += p.w->width();
    bottom = std::max(bottom, top + p.w->height());
  }
  right_ = x;
  return bottom;
}

}  // namespace shell
