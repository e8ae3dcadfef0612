/*
 * Turns a parsed node tree into a flat list of positioned text runs and filled paths, then paints
 * that list. layoutFormula makes one Layouter, which recurses over the tree: a child is laid out
 * first as a Box with its own baseline origin, then the parent shifts the child's items into place
 * with Box::append and works out its own extents. Fonts and measurements come from Face objects in
 * a table shared by all calls, so they outlive the Layouter. That table and the caches inside Face
 * have no locking, so layouts must stay on one thread.
 */
#include "platform/formula/formula_layout.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/formula/formula_brackets.h"

namespace fx {

// Copies the child's items and leaves width, ascent and descent alone; the caller sets those,
// since rows, scripts and fractions combine them differently. The child must be another box,
// because push_back may move the list being read.
void Box::append(const Box& child, qreal dx, qreal dy) {
  for (const DrawItem& it : child.items) {
    DrawItem moved = it;
    if (moved.type == DrawItem::Type::Text)
      moved.pos += QPointF(dx, dy);
    else
      moved.shape.translate(dx, dy);
    items.push_back(std::move(moved));
  }
}

namespace {

// Sizes of the main line, of scripts and of scripts of scripts.
constexpr qreal kLevelScale[] = {1.0, 0.7, 0.55};
// The last index of kLevelScale; it also sizes levels_, so the two must change together.
constexpr int kDeepestLevel = 2;

// Qt reports -1 for whichever of point size and pixel size is not set, so the one in use is
// scaled. Pixel sizes are whole numbers: 12 px at 0.7 is 8.4 and becomes 8.
QFont scaledFont(const QFont& font, qreal factor) {
  QFont f = font;
  if (font.pointSizeF() > 0)
    f.setPointSizeF(font.pointSizeF() * factor);
  else
    f.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
  return f;
}

// Looks through nested rows at their last child, so a group ending in an italic letter counts as
// italic. A row ending in a script or fraction does not.
bool isItalicEnd(const Node& n) {
  if (n.kind == Node::Kind::Text) return n.style == TextStyle::Italic;
  if (n.kind == Node::Kind::Row && !n.children.empty()) return isItalicEnd(n.children.back());
  return false;
}

// Unwraps rows of exactly one child, so a sum in braces still gets its limits above and below.
bool isLargeOp(const Node& n) {
  if (n.kind == Node::Kind::Text) return n.style == TextStyle::LargeOp;
  return n.kind == Node::Kind::Row && n.children.size() == 1 && isLargeOp(n.children.front());
}

bool isOperator(const Node& n) {
  return n.kind == Node::Kind::Text &&
         (n.style == TextStyle::Binary || n.style == TextStyle::Relation || n.style == TextStyle::LargeOp);
}

// After these a + or - is a sign, not an operation.
bool endsInOpener(const Node& n) {
  // Upright characters are merged into runs, so "2(" is one node and its last character decides.
  if (n.kind != Node::Kind::Text || n.text.isEmpty()) return false;
  static const QString openers = QStringLiteral("([{,;:，、；：（［");
  return openers.contains(n.text.back());
}

// A font with its metrics, kept for the whole run and shared by every layout
// in that font on a device of that resolution: opening a font and measuring
// text are what a layout costs, and a sheet sets a hundred labels in one font.
class Face {
 public:
  // The advance becomes the layout width. The ink rectangle is relative to the baseline, so its
  // top is negative for ink above it.
  struct Run {
    qreal advance;
    QRectF ink;
  };

  Face(const QFont& font, const QPaintDevice* device)
      : font_(font), fm_(device ? QFontMetricsF(font, device) : QFontMetricsF(font)), em_(emOf(font, device)) {
    // Drawn as measured, whatever font the painter has: nothing is left to
    // be filled in from it.
    font_.setResolveMask(QFont::AllPropertiesResolved);
  }

  const QFont& font() const { return font_; }
  qreal em() const { return em_; }

  // Returns a copy, because a later call may clear or rehash the table and leave a reference
  // dangling.
  Run measure(const QString& text) {
    auto it = runs_.constFind(text);
    if (it == runs_.constEnd()) {
      // Generated numbers differ from paper to paper; a long session must not
      // keep them all.
      if (runs_.size() >= 4096) runs_.clear();
      it = runs_.insert(text, Run{fm_.horizontalAdvance(text), fm_.tightBoundingRect(text)});
    }
    return *it;
  }

  qreal blank() {
    if (blank_ < 0) blank_ = fm_.horizontalAdvance(QLatin1Char(' '));
    return blank_;
  }

  // Height of the maths axis, where fraction bars and the middle of "+" sit.
  qreal axis() {
    if (!axis_) {
      const QRectF plus = fm_.tightBoundingRect(QStringLiteral("+"));
      // y grows downward, so the centre of the plus is negative and its negation is a height above
      // the baseline. A font without ink for "+" gets a quarter em.
      axis_ = plus.isEmpty() ? 0.25 * em_ : -plus.center().y();
    }
    return *axis_;
  }

  // Ink of a line of plain text, so that a formula of letters and digits
  // stands as high as a label of the same font.
  const QRectF& strut() {
    if (!strut_) strut_ = fm_.tightBoundingRect(QStringLiteral("(国"));
    return *strut_;
  }

 private:
  QFont font_;
  QFontMetricsF fm_;
  qreal em_;
  // Negative means not measured yet.
  qreal blank_ = -1;
  std::optional<qreal> axis_;
  std::optional<QRectF> strut_;
  QHash<QString, Run> runs_;
};

// The resolution is part of the key because one point size gives different pixel metrics on
// devices of different dpi.
struct FaceKey {
  QFont font;
  int dpi;
  bool operator==(const FaceKey& o) const { return dpi == o.dpi && font == o.font; }
};
size_t qHash(const FaceKey& k, size_t seed = 0) { return qHashMulti(seed, k.font, k.dpi); }

// Held through a pointer, so no static destructor touches the table at exit; the faces in it are
// deleted by dropFaces.
QHash<FaceKey, Face*>& faces() {
  static auto* all = new QHash<FaceKey, Face*>;
  return *all;
}

// Fonts must be let go of while the font database still exists.
void dropFaces() {
  qDeleteAll(faces());
  faces().clear();
}

// Metrics follow the device's resolution, or the font's own without one.
Face& faceOf(const QFont& font, const QPaintDevice* device) {
  const FaceKey key{font, device ? device->logicalDpiY() : int(std::lround(QFontMetricsF(font).fontDpi()))};
  // An empty table means that no cleanup is pending. Checking it each time registers dropFaces
  // again if faces are made after an earlier application object has gone.
  if (faces().isEmpty()) qAddPostRoutine(dropFaces);
  // A new key gets a null pointer here. Faces live on the heap, so references handed out survive a
  // rehash of the table.
  Face*& face = faces()[key];
  if (!face) face = new Face(font, device);
  return *face;
}

// Lives for one layoutFormula call. The level passed around is 0 for the main line and 1 or 2 for
// scripts; it indexes kLevelScale and levels_, and deeper() keeps it within range.
class Layouter {
 public:
  Layouter(const QFont& font, const QPaintDevice* device) : font_(font), device_(device) {}

  Box layout(const Node& n, int level) {
    switch (n.kind) {
      case Node::Kind::Row: return row(n, level);
      case Node::Kind::Text: return text(n, level);
      case Node::Kind::Space: return space(n, level);
      case Node::Kind::Dots: return dots(n, level);
      case Node::Kind::Script: return script(n, level);
      case Node::Kind::Frac: return frac(n, level);
      case Node::Kind::Sqrt: return sqrt(n, level);
      case Node::Kind::Matrix: return matrix(n, level);
    }
    return {};
  }

  // Meant for the finished root box: it raises the extents without moving items, so the baseline
  // stays put and an empty formula is still as high as a line of text.
  void applyStrut(Box& box) {
    const QRectF& r = upright(0).strut();
    box.ascent = std::max(box.ascent, -r.top());
    box.descent = std::max(box.descent, r.bottom());
  }

 private:
  // Faces of a script level, looked up when a formula first needs them: most
  // formulas have no scripts, no sums and often no italic letter.
  struct Level {
    Face* upright = nullptr;
    Face* italic = nullptr;
    Face* large = nullptr;
  };

  QFont uprightFont(int level) const {
    QFont f = scaledFont(font_, kLevelScale[level]);
    // Cleared so that an italic widget font does not slant digits and operators.
    f.setItalic(false);
    return f;
  }
  Face& upright(int level) {
    Face*& f = levels_[size_t(level)].upright;
    if (!f) f = &faceOf(uprightFont(level), device_);
    return *f;
  }
  Face& italic(int level) {
    Face*& f = levels_[size_t(level)].italic;
    if (!f) {
      QFont font = uprightFont(level);
      font.setItalic(true);
      f = &faceOf(font, device_);
    }
    return *f;
  }
  Face& large(int level) {
    Face*& f = levels_[size_t(level)].large;
    // The factor applies on top of the level's own scale: at level 1 a sum sign is 0.7 * 1.4 =
    // 0.98 of the main size.
    if (!f) f = &faceOf(scaledFont(uprightFont(level), 1.4), device_);
    return *f;
  }
  qreal em(int level) { return upright(level).em(); }
  qreal axis(int level) { return upright(level).axis(); }
  qreal thickness(int level) { return ruleThickness(em(level)); }

  static int deeper(int level) { return std::min(level + 1, kDeepestLevel); }

  // Sets the children side by side on one baseline and takes the largest ascent and descent.
  // Operators are padded at level 0 alone, so scripts stay tight.
  Box row(const Node& n, int level) {
    Box out;
    const qreal em = this->em(level);
    const auto& c = n.children;
    qreal x = 0;
    for (size_t i = 0; i < c.size(); ++i) {
      Box b = layout(c[i], level);
      qreal padLeft = 0, padRight = 0;
      if (level == 0 && c[i].kind == Node::Kind::Text &&
          (c[i].style == TextStyle::Binary || c[i].style == TextStyle::Relation)) {
        qreal pad = c[i].style == TextStyle::Relation ? 0.28 * em : 0.22 * em;
        if (c[i].style == TextStyle::Binary) {
          // Skips spaces to find the real neighbour. In "(-x" or "= -x" the minus follows an
          // opener or a relation and gets no padding; in "a-x" it follows a letter and keeps 0.22
          // em.
          const Node* prev = nullptr;
          for (size_t j = i; j-- > 0;)
            if (c[j].kind != Node::Kind::Space) {
              prev = &c[j];
              break;
            }
          if (!prev || isOperator(*prev) || endsInOpener(*prev)) pad = 0;  // a sign
        }
        // A typed blank already separates the operator on that side.
        const bool blankBefore = i > 0 && c[i - 1].kind == Node::Kind::Space;
        const bool blankAfter = i + 1 < c.size() && c[i + 1].kind == Node::Kind::Space;
        // The outer ends of a row get no padding. In "a =b" the left side has just the typed
        // blank, while the right side gets 0.28 em.
        padLeft = (i == 0 || blankBefore) ? 0 : pad;
        padRight = (i + 1 == c.size() || blankAfter) ? 0 : pad;
      }
      x += padLeft;
      out.append(b, x, 0);
      out.ascent = std::max(out.ascent, b.ascent);
      out.descent = std::max(out.descent, b.descent);
      x += b.width + padRight;
      // The slanted letter would touch an upright neighbour such as ")".
      if (isItalicEnd(c[i]) && i + 1 < c.size() && c[i + 1].kind == Node::Kind::Text &&
          c[i + 1].style == TextStyle::Upright)
        x += 0.08 * em;
    }
    out.width = x;
    return out;
  }

  Box text(const Node& n, int level) {
    Face& face = n.style == TextStyle::Italic    ? italic(level)
                 : n.style == TextStyle::LargeOp ? large(level)
                                                 : upright(level);
    const Face::Run run = face.measure(n.text);
    const QRectF& ink = run.ink;
    qreal shift = 0;
    // With the axis at 5 and ink from -14 to 2, the ink centre is -6 and the shift is 1; the ink
    // then spans -13 to 3, centred on -5.
    if (n.style == TextStyle::LargeOp) shift = -axis(level) - ink.center().y();  // centred on the axis
    Box b;
    b.width = run.advance;
    // Clamped at 0, because ink may lie wholly on one side of the baseline: a minus sign has no
    // descent.
    b.ascent = std::max<qreal>(0, -(ink.top() + shift));
    b.descent = std::max<qreal>(0, ink.bottom() + shift);
    DrawItem it;
    it.type = DrawItem::Type::Text;
    it.pos = QPointF(0, shift);
    it.text = n.text;
    it.font = face.font();
    b.items.push_back(std::move(it));
    return b;
  }

  Box space(const Node& n, int level) {
    Box b;
    // A typed blank is as wide as the font's space. Other spaces scale with the em and may be
    // negative, which pulls what follows to the left.
    b.width = n.blank ? upright(level).blank() : n.em * em(level);
    return b;
  }

  static void addDot(Box& b, QPointF centre, qreal r) {
    DrawItem it;
    it.type = DrawItem::Type::Shape;
    it.shape.addEllipse(centre, r, r);
    b.items.push_back(std::move(it));
  }

  Box dots(const Node& n, int level) {
    const qreal em = this->em(level);
    // The floor of 0.7 keeps the dots visible in small scripts.
    const qreal r = std::max(0.055 * em, 0.7);
    Box b;
    b.width = n.dots == DotsKind::Vertical ? 0.5 * em : 1.0 * em;
    for (int k = 0; k < 3; ++k) {
      QPointF c;
      switch (n.dots) {
        case DotsKind::Low: c = QPointF(0.18 * em + k * 0.32 * em, -r); break;
        case DotsKind::Centre: c = QPointF(0.18 * em + k * 0.32 * em, -axis(level)); break;
        // Centres at 0.08, 0.38 and 0.68 em above the baseline. The diagonal case uses the same
        // three heights from the top down, so both kinds match in a matrix.
        case DotsKind::Vertical: c = QPointF(0.25 * em, -0.08 * em - k * 0.3 * em); break;
        case DotsKind::Diagonal: c = QPointF(0.18 * em + k * 0.32 * em, -0.68 * em + k * 0.3 * em); break;
      }
      addDot(b, c, r);
      b.ascent = std::max(b.ascent, -c.y() + r);
    }
    return b;
  }

  // Reads its children by position: base, subscript, superscript. All three are present in a
  // parsed script, and hasSub and hasSup tell which of the last two count.
  Box script(const Node& n, int level) {
    const Node& baseNode = n.children[0];
    const Box base = layout(baseNode, level);
    const int sl = deeper(level);
    const Box sub = n.hasSub ? layout(n.children[1], sl) : Box{};
    const Box sup = n.hasSup ? layout(n.children[2], sl) : Box{};
    const qreal em = this->em(level);
    Box b;
    if (isLargeOp(baseNode)) {
      // Limits above and below, as in a displayed sum.
      const qreal gap = 0.12 * em;
      b.width = std::max({base.width, sub.width, sup.width});
      b.append(base, (b.width - base.width) / 2, 0);
      b.ascent = base.ascent;
      b.descent = base.descent;
      if (n.hasSup) {
        // Puts the bottom of the upper limit one gap above the base: with ascent 14, gap 1.2 and
        // descent 0.5, y is -15.7.
        const qreal y = -(base.ascent + gap + sup.descent);
        b.append(sup, (b.width - sup.width) / 2, y);
        b.ascent = -y + sup.ascent;
      }
      if (n.hasSub) {
        const qreal y = base.descent + gap + sub.ascent;
        b.append(sub, (b.width - sub.width) / 2, y);
        b.descent = y + sub.descent;
      }
      return b;
    }
    // Clear of the slant of an italic base, and a hair clear of an upright one.
    const qreal italicCorrection = isItalicEnd(baseNode) ? 0.07 * em : 0.03 * em;
    // Both values are distances from the base's baseline. A tall base pushes the scripts outward,
    // the fixed minimum serves low letters, and the last term keeps a superscript's bottom 0.11 em
    // above the baseline and a subscript's top at most 0.36 em above it.
    qreal up = std::max({base.ascent - 0.27 * em, 0.41 * em, sup.descent + 0.11 * em});
    qreal down = std::max({base.descent + 0.05 * em, 0.15 * em, sub.ascent - 0.36 * em});
    if (n.hasSub && n.hasSup) {
      down = std::max(down, 0.22 * em);
      // The space between the bottom of the superscript and the top of the subscript. With up 8,
      // descent 1, ascent 5 and down 2 it is 7 - 3 = 4; if 6 is needed, down grows to 4. The
      // superscript stays where it is.
      const qreal clearance = (up - sup.descent) - (sub.ascent - down);
      const qreal need = 4 * thickness(level);
      if (clearance < need) down += need - clearance;
    }
    b.append(base, 0, 0);
    b.ascent = base.ascent;
    b.descent = base.descent;
    qreal scriptWidth = 0;
    if (n.hasSup) {
      b.append(sup, base.width + italicCorrection, -up);
      b.ascent = std::max(b.ascent, up + sup.ascent);
      scriptWidth = sup.width + italicCorrection;
    }
    if (n.hasSub) {
      // No italic correction here: a slanted letter leans away from its lower right corner, so the
      // subscript can sit closer.
      b.append(sub, base.width, down);
      b.descent = std::max(b.descent, down + sub.descent);
      scriptWidth = std::max(scriptWidth, sub.width);
    }
    b.width = base.width + scriptWidth + 0.05 * em;
    return b;
  }

  static DrawItem rule(const QRectF& r) {
    DrawItem it;
    it.type = DrawItem::Type::Shape;
    it.shape.addRect(r);
    return it;
  }

  Box frac(const Node& n, int level) {
    // A fraction on the main line keeps full-size parts; one inside a script goes a level smaller.
    const int pl = level == 0 ? 0 : deeper(level);
    const Box num = layout(n.children[0], pl);
    const Box den = layout(n.children[1], pl);
    const qreal em = this->em(level), t = thickness(level), ax = axis(level), margin = 0.08 * em,
                overhang = 0.1 * em;
    const qreal gap = level == 0 ? 0.15 * em : 0.1 * em;
    const qreal w = std::max(num.width, den.width) + 2 * overhang;
    // Denominators sit at one depth whatever their letters, so fractions side by side line up.
    const qreal denAscent = std::max(den.ascent, 0.6 * this->em(pl));
    // The bar is centred on the axis. With axis 5, thickness 1, gap 1.5 and descent 2, numY is -9:
    // the numerator's ink ends at -7, which is 1.5 above the bar's top edge at -5.5.
    const qreal numY = -(ax + t / 2 + gap + num.descent);
    const qreal denY = -ax + t / 2 + gap + denAscent;
    Box b;
    b.items.push_back(rule(QRectF(margin, -ax - t / 2, w, t)));
    b.append(num, margin + (w - num.width) / 2, numY);
    b.append(den, margin + (w - den.width) / 2, denY);
    b.width = w + 2 * margin;
    b.ascent = -numY + num.ascent;
    b.descent = denY + den.descent;
    return b;
  }

  Box sqrt(const Node& n, int level) {
    const Box body = layout(n.children[0], level);
    const qreal em = this->em(level), t = thickness(level);
    const qreal gap = 0.12 * em;
    // The floor of 0.6 em keeps the sign a usable size over a low or empty body. This is the
    // centre line of the overline, so half its thickness is added to the gap.
    const qreal top = -(std::max(body.ascent, 0.6 * em) + gap + t / 2);
    const qreal bottom = std::max(body.descent, 0.05 * em) + 0.05 * em;
    const qreal h = bottom - top;
    const QPointF tickStart(0.02 * em, top + 0.62 * h);
    const QPointF tickTop(0.16 * em, top + 0.55 * h);
    const QPointF foot(0.38 * em, bottom);
    const QPointF corner(0.7 * em, top);
    const qreal bodyX = corner.x() + 0.1 * em;
    const QPointF end(bodyX + body.width + 0.08 * em, top);

    QPainterPathStroker thin;
    thin.setWidth(t);
    thin.setCapStyle(Qt::FlatCap);
    thin.setJoinStyle(Qt::MiterJoin);
    QPainterPathStroker thick;
    thick.setWidth(2.2 * t);
    thick.setCapStyle(Qt::FlatCap);
    thick.setJoinStyle(Qt::MiterJoin);
    QPainterPath tick(tickStart), down(tickTop), up(foot);
    tick.lineTo(tickTop);
    down.lineTo(foot);
    up.lineTo(corner);
    up.lineTo(end);
    DrawItem sign;
    sign.type = DrawItem::Type::Shape;
    // The downstroke is heavier, so the parts are stroked separately. They are united rather than
    // just added, because a QPainterPath fills odd-even by default and overlaps would become
    // holes.
    sign.shape = thin.createStroke(tick).united(thick.createStroke(down)).united(thin.createStroke(up));

    Box b;
    b.items.push_back(std::move(sign));
    b.append(body, bodyX, 0);
    b.width = end.x() + 0.05 * em;
    b.ascent = -top + t;
    b.descent = bottom + t;
    return b;
  }

  // Measures all cells first, then gives each column its widest cell and each row its largest
  // ascent and descent. Cells are stored row by row, so cell (r, c) is at r * cols + c. A brace
  // has no right bracket and its cells are left-aligned; the others are centred.
  Box matrix(const Node& n, int level) {
    const qreal em = this->em(level);
    const bool cases = n.bracket == BracketKind::Brace;
    const int rows = std::max(n.rows, 0), cols = std::max(n.cols, 0);
    std::vector<Box> cells;
    cells.reserve(n.children.size());
    for (const Node& c : n.children) cells.push_back(layout(c, level));

    // Rows start at 0.72 + 0.28 = 1 em, so rows of empty or low cells still keep an even height.
    std::vector<qreal> colWidth(size_t(cols), 0), rowAscent(size_t(rows), 0.72 * em),
        rowDescent(size_t(rows), 0.28 * em);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const size_t k = size_t(r * cols + c);
        if (k >= cells.size()) continue;
        colWidth[size_t(c)] = std::max(colWidth[size_t(c)], cells[k].width);
        rowAscent[size_t(r)] = std::max(rowAscent[size_t(r)], cells[k].ascent);
        rowDescent[size_t(r)] = std::max(rowDescent[size_t(r)], cells[k].descent);
      }
    const qreal rowGap = 0.3 * em, colGap = 1.0 * em;
    qreal height = 0, width = 0;
    for (int r = 0; r < rows; ++r) height += rowAscent[size_t(r)] + rowDescent[size_t(r)];
    height += std::max(rows - 1, 0) * rowGap;
    for (int c = 0; c < cols; ++c) width += colWidth[size_t(c)];
    width += std::max(cols - 1, 0) * colGap;

    const qreal extra = 0.12 * em, side = 0.05 * em;
    // Centres the block on the axis: height 40 and axis 5 give -25 to 15, whose middle is -5.
    const qreal top = -axis(level) - height / 2;
    // Used for its vertical range alone, hence the zero width. The brackets reach 0.12 em past the
    // cells at both ends.
    const QRectF span(0, top - extra, 0, height + 2 * extra);
    const qreal bw = bracketWidth(n.bracket, span.height(), em);
    const qreal gap = bracketGap(n.bracket, em);
    const qreal contentX = side + bw + gap;

    Box b;
    DrawItem left;
    left.type = DrawItem::Type::Shape;
    left.shape = bracketPath(n.bracket, true, QRectF(side, span.top(), bw, span.height()), em);
    b.items.push_back(std::move(left));
    qreal y = top;
    for (int r = 0; r < rows; ++r) {
      // y moves from the top of the row to its baseline here, and below from the baseline to the
      // top of the next row.
      y += rowAscent[size_t(r)];
      qreal x = contentX;
      for (int c = 0; c < cols; ++c) {
        const size_t k = size_t(r * cols + c);
        if (k < cells.size()) {
          const qreal dx = cases ? 0 : (colWidth[size_t(c)] - cells[k].width) / 2;
          b.append(cells[k], x + dx, y);
        }
        x += colWidth[size_t(c)] + colGap;
      }
      y += rowDescent[size_t(r)] + rowGap;
    }
    qreal right = contentX + width;
    if (!cases) {
      DrawItem rb;
      rb.type = DrawItem::Type::Shape;
      rb.shape = bracketPath(n.bracket, false, QRectF(right + gap, span.top(), bw, span.height()), em);
      b.items.push_back(std::move(rb));
      right += gap + bw;
    }
    b.width = right + side;
    b.ascent = -span.top();
    b.descent = span.bottom();
    return b;
  }

  QFont font_;
  // May be null; otherwise it has to stay alive until the layout is done.
  const QPaintDevice* device_;
  std::array<Level, kDeepestLevel + 1> levels_;
};

}  // namespace

Box layoutFormula(const Node& root, const QFont& font, const QPaintDevice* device) {
  Layouter layouter(font, device);
  Box box = layouter.layout(root, 0);
  layouter.applyStrut(box);
  return box;
}

void paintBox(QPainter& painter, const Box& box, QPointF origin, const QColor& color) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setPen(color);
  for (const DrawItem& it : box.items) {
    if (it.type == DrawItem::Type::Text) {
      // Each run is drawn in the font it was measured with, whatever font the painter had before.
      painter.setFont(it.font);
      painter.drawText(origin + it.pos, it.text);
    } else {
      // Works on a shifted copy, so the same box can be painted again at another origin.
      painter.fillPath(it.shape.translated(origin), color);
    }
  }
  painter.restore();
}

}  // namespace fx
