#include "shell/sheetwidgets.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/formula/formula_markup.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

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

QString MathLabel::shown() const {
  const QString t = trimmed_ ? text().trimmed() : text();
  return spacedSign() ? vb::spaceLeadingSign(t) : t;
}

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

namespace {

// What a piece of text is, where it meets another.
enum class End { Other, Opener, Closer, Digit, Fraction, Letter, Indexed, Sign, Operand };

End endOf(QChar c) {
  if (QStringLiteral("([（［").contains(c)) return End::Opener;
  if (QStringLiteral(")]）］").contains(c)) return End::Closer;
  if (c >= u'0' && c <= u'9') return End::Digit;
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= QChar(0x3B1) && c <= QChar(0x3C9)))
    return End::Letter;
  if (c == u'+' || c == u'-' || c == QChar(0x2212)) return End::Sign;
  return End::Other;
}

// The first or last thing a formula shows.
End endOf(const fx::Node& n, bool first) {
  switch (n.kind) {
    case fx::Node::Kind::Row: {
      const auto& c = n.children;
      for (size_t k = 0; k < c.size(); ++k) {
        const fx::Node& child = c[first ? k : c.size() - 1 - k];
        if (child.kind != fx::Node::Kind::Space) return endOf(child, first);
      }
      return End::Other;
    }
    case fx::Node::Kind::Text:
      if (n.text.isEmpty()) return End::Other;
      if (n.style == fx::TextStyle::Italic) return End::Letter;
      return endOf(first ? n.text.front() : n.text.back());
    case fx::Node::Kind::Script:
      return first ? endOf(n.children[0], true) : End::Indexed;
    case fx::Node::Kind::Space:
    case fx::Node::Kind::Dots:
      return End::Other;
    case fx::Node::Kind::Frac:
      return End::Fraction;
    case fx::Node::Kind::Sqrt:
    case fx::Node::Kind::Matrix:
      return End::Operand;
  }
  return End::Other;
}

struct Ends {
  End first = End::Other, last = End::Other;
  bool coefficient = false;  // a number or a letter, signed or not, and nothing else
};

Ends endsOf(const QWidget* w) {
  Ends e;
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    const QString t = l->text().trimmed();
    if (t.isEmpty()) return e;
    e.first = endOf(t.front());
    e.last = endOf(t.back());
    static const QRegularExpression coefficient(QStringLiteral("^[-+−]?\\s*([0-9]+([./][0-9]+)?|[a-z])$"));
    e.coefficient = coefficient.match(t).hasMatch();
  } else if (auto* f = qobject_cast<const fx::FormulaView*>(w)) {
    const fx::Node root = fx::parseMarkup(f->markup());
    e.first = endOf(root, true);
    e.last = endOf(root, false);
  } else if (qobject_cast<const fx::MatrixBox*>(w) || qobject_cast<const QLineEdit*>(w)) {
    e.first = e.last = End::Operand;
  }
  return e;
}

// The blanks a label's caption starts or ends with, drawn as they are
// (px).
int blanks(const QWidget* w, bool leading) {
  auto* l = qobject_cast<const QLabel*>(w);
  if (!l) return 0;
  // A formula drops them, and so does a label that shows its caption trimmed.
  if (auto* m = qobject_cast<const MathLabel*>(w); m && (m->trimmedDisplay() || !m->plainText())) return 0;
  const QString t = l->text();
  qsizetype n = 0;
  while (n < t.size() && t[leading ? n : t.size() - 1 - n].isSpace()) ++n;
  if (n == t.size()) return 0;
  return static_cast<int>(std::lround(QFontMetricsF(l->font()).horizontalAdvance(QString(n, QLatin1Char(' ')))));
}

// The room a piece keeps beside its text (px).
int roomLeft(const QWidget* w) {
  if (qobject_cast<const MathLabel*>(w)) return 1 + blanks(w, true);
  if (auto* f = qobject_cast<const fx::FormulaView*>(w)) return static_cast<int>(f->padding());
  return blanks(w, true);
}

int roomRight(const QWidget* w) {
  if (qobject_cast<const MathLabel*>(w)) return rightPad(w->font()) + blanks(w, false);
  if (auto* f = qobject_cast<const fx::FormulaView*>(w)) return static_cast<int>(f->padding());
  return blanks(w, false);
}

}  // namespace

namespace {
// `before` ends a term: a sign after it joins two terms. A number is not
// taken for one: a number after a number is a row of numbers, not a sum.
bool endsTerm(const Ends& b, bool beforeScript) {
  return beforeScript || b.last == End::Letter || b.last == End::Indexed || b.last == End::Closer ||
         b.last == End::Fraction || b.last == End::Operand;
}
}  // namespace

Join joinOf(const QWidget* before, bool beforeScript, const QWidget* after) {
  const Ends b = endsOf(before), a = endsOf(after);
  // An answer box keeps its room from a bracket around it, and its focus mark.
  const auto text = [](const QWidget* w) { return qobject_cast<const QLabel*>(w) || qobject_cast<const fx::FormulaView*>(w); };
  if ((b.last == End::Opener || a.first == End::Closer) && text(before) && text(after)) return Join::RunOn;
  if (a.first == End::Letter && (beforeScript || b.coefficient || b.last == End::Digit ||
                                  b.last == End::Fraction || b.last == End::Indexed))
    return Join::RunOn;
  // A label can set its sign apart.
  if (a.first == End::Sign && qobject_cast<const QLabel*>(after) && endsTerm(b, beforeScript))
    return Join::Operation;
  // A sign alone (a coefficient 1) that joins two terms: the term after it
  // stands a blank from it, as it stands a blank from the term before.
  if (auto* l = qobject_cast<const vb::Label*>(before); l && l->spacedSign() && l->text().trimmed().size() == 1 &&
                                                          b.last == End::Sign &&
                                                          (a.first == End::Letter || a.first == End::Digit ||
                                                           a.first == End::Opener || a.first == End::Fraction))
    return Join::AfterSign;
  return Join::Words;
}

void showSignAfter(const QWidget* before, bool beforeScript, QWidget* after) {
  if (auto* l = qobject_cast<vb::Label*>(after)) l->setSpacedSign(endsTerm(endsOf(before), beforeScript));
}

Join join(const QWidget* before, bool beforeScript, QWidget* after) {
  showSignAfter(before, beforeScript, after);
  return joinOf(before, beforeScript, after);
}

double joinedLeft(const QWidget* before, bool beforeScript, QWidget* after, double gapTw) {
  const Join j = join(before, beforeScript, after);
  const int g = joinGap(before, after, j);
  return twips::left(before) + twips::width(before) + (j == Join::Words ? gapTw : twips::fromPx(g));
}

int joinGap(const QWidget* before, const QWidget* after, Join join) {
  const int run = -(roomRight(before) + roomLeft(after));
  if (join != Join::Operation && join != Join::AfterSign) return run;
  // A blank of the sign's text.
  const QFont& sign = join == Join::Operation ? after->font() : before->font();
  return run + static_cast<int>(std::lround(QFontMetricsF(sign).horizontalAdvance(QLatin1Char(' '))));
}

SheetLine::SheetLine(int leftPx, const QFont& font) : left_(leftPx), em_(QFontInfo(font).pixelSize()) {}

bool SheetLine::mayJoin(Align a, int gapPx, int emPx) {
  // Less than half an em is spacing, which a join decides; more is layout.
  return a != Align::Sub && a != Align::Super && (gapPx == kAuto || 2 * gapPx < emPx);
}

SheetLine& SheetLine::add(QWidget* w, Align a, int gapPx, int atPx) {
  const bool joins = mayJoin(a, gapPx, em_);
  if (gapPx == kAuto) {
    const Align prev = pieces_.empty() ? Align::Baseline : pieces_.back().align;
    gapPx = a == Align::Sub                                  ? -std::lround(0.15 * em_)
            : a == Align::Super                              ? -std::lround(0.05 * em_)
            : a == Align::Centre || prev == Align::Centre ? std::lround(0.35 * em_)
                                                            : std::lround(0.12 * em_);
  }
  pieces_.push_back({w, a, gapPx, atPx, joins});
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
  // How each text meets the one before it: its gap.
  std::vector<int> gaps(pieces_.size());
  for (size_t i = 0; i < pieces_.size(); ++i) {
    Piece& p = pieces_[i];
    gaps[i] = p.gap;
    if (i == 0 || !p.joins) continue;
    const Piece& prev = pieces_[i - 1];
    Join j = joinOf(prev.w, prev.align == Align::Sub || prev.align == Align::Super, p.w);
    // A label that does not show its sign as an operation (the sheet
    // decided so as it was built) keeps the words' room.
    if (auto* l = qobject_cast<const vb::Label*>(p.w); j == Join::Operation && !(l && l->spacedSign()))
      j = Join::Words;
    if (j != Join::Words) gaps[i] = joinGap(prev.w, p.w, j);
  }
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
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = pieces_[i];
    if (!first) x += gaps[i];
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
