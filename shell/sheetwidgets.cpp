#include "shell/sheetwidgets.h"

#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/formula/formula_markup.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"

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

namespace {

// Characters that a formula sets upright as they are, each its own width:
// Chinese characters and punctuation, full-width forms, digits and the ASCII
// punctuation of numbering ("1.", "(2)"). Blanks split a formula's text into
// runs but add only their own width, as in plain text.
bool setAsIs(char16_t c) {
  if (c < 0x80) return c == u' ' || (c >= u'0' && c <= u'9') || (c && std::strchr(".,:;()!?", char(c)));
  return (c >= 0x3000 && c <= 0x303F) ||  // CJK symbols and punctuation
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF01 && c <= 0xFF5E) ||  // full-width forms
         c == 0x2018 || c == 0x2019 || c == 0x201C || c == 0x201D;  // quotation marks
}

bool plain(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return setAsIs(c.unicode()); });
}

// Room on the right for the slant of a final italic letter.
int rightPad(const QFont& f) { return static_cast<int>(std::ceil(0.1 * QFontInfo(f).pixelSize())); }

}  // namespace

const MathLabel::Shape& MathLabel::shape() const {
  Shape& s = shape_;
  if (!s.valid || s.text != shown() || s.font != font()) {
    s.text = shown();
    s.font = font();
    s.valid = true;
    s.plain = plain(s.text);
    if (s.plain) {
      // Chinese, digits and punctuation stay within the font's line.
      s.box = fx::Box();
      s.width = QFontMetricsF(s.font, this).horizontalAdvance(s.text);
      s.ascent = s.descent = 0;
    } else {
      s.box = fx::layoutFormula(fx::parseMarkup(literalMarkup(s.text)), s.font, this);
      s.width = s.box.width;
      s.ascent = s.box.ascent;
      s.descent = s.box.descent;
    }
    const QFontMetrics fm(s.font);
    s.baseline = std::max(fm.ascent(), static_cast<int>(std::ceil(s.ascent)));
    const int descent = std::max(fm.descent(), static_cast<int>(std::ceil(s.descent)));
    s.hint = QSize(1 + static_cast<int>(std::ceil(s.width)) + rightPad(s.font), s.baseline + descent);
  }
  return s;
}

int MathLabel::baseline() const { return shape().baseline; }

QSize MathLabel::sizeHint() const { return shape().hint; }

void MathLabel::paintEvent(QPaintEvent*) {
  const Shape& s = shape();
  if (s.text.isEmpty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QPointF origin(1, baseline());
  if (s.plain) {
    p.setPen(ink());
    p.drawText(origin, s.text);
  } else {
    fx::paintBox(p, s.box, origin, ink());
  }
}

int HeadingLabel::baseline() const { return contentsMargins().top() + QFontMetrics(font()).ascent(); }

MathLabel* makeMath(QWidget* parent, const QString& name, const QString& caption, const QFont& font) {
  auto* l = new MathLabel(caption, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  l->setFont(font);
  // An empty parameter is sized as it is placed, once a paper has filled it:
  // measuring it now would open its font only for that.
  if (!caption.isEmpty()) l->resize(l->sizeHint());
  return l;
}

fx::MatrixBox* makeGrid(QWidget* parent, const QString& name, int rows, int cols, fx::BracketKind kind,
                        const QStringList& cellNames, const QFont& font) {
  auto* g = new fx::MatrixBox(rows, cols, kind, fx::MatrixBox::NoCells::Tag, parent);
  if (!name.isEmpty()) g->setObjectName(name);
  g->setFont(font);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int k = r * cols + c;
      auto* cell = new MathLabel(QString(), g);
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
            : a == Align::Super                              ? -std::lround(0.05 * em_)
            : a == Align::Centre || prev == Align::Centre ? std::lround(0.35 * em_)
                                                            : std::lround(0.12 * em_);
  }
  pieces_.push_back({w, a, gapPx, atPx});
  return *this;
}

namespace {
int baselineOf(const QWidget* w) {
  if (auto* m = qobject_cast<const MathLabel*>(w)) return m->baseline();
  if (auto* h = qobject_cast<const HeadingLabel*>(w)) return h->baseline();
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
    case Align::Super: return baselineOf(w) + std::lround(0.42 * em_);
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
