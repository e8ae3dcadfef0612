#pragma once
// What a textbook never prints, found in a filled formula or a label's text:
// a "+" that opens a combination ("= +3", "(+3k_1", "若 +3"), a coefficient 1
// ("1A", "-1\alpha_3"), a zero term ("0\alpha_2", "\lambda - 0"), two signs
// in a row, and a minus that the layout spaces like an operation where it is
// a sign: after a word ("若 - 10" reads "若 − 10") or opening a line.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "platform/formula/formula_markup.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "shell/sheetwidgets.h"

namespace prooftest {

inline bool isSign(const fx::Node& n) {
  return n.kind == fx::Node::Kind::Text && n.style == fx::TextStyle::Binary &&
         (n.text == QStringLiteral("+") || n.text == QStringLiteral("−"));
}

inline bool isOperator(const fx::Node& n) {
  return n.kind == fx::Node::Kind::Text &&
         (n.style == fx::TextStyle::Binary || n.style == fx::TextStyle::Relation || n.style == fx::TextStyle::LargeOp);
}

// After these the layout sets + and - tight, as signs.
inline bool endsInOpener(const fx::Node& n) {
  return n.kind == fx::Node::Kind::Text && !n.text.isEmpty() &&
         QStringLiteral("([{,;:，、；：（［").contains(n.text.back());
}

inline bool endsInWord(const fx::Node& n) {
  if (n.kind != fx::Node::Kind::Text || n.text.isEmpty()) return false;
  const char32_t c = n.text.toUcs4().back();
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// What a number would multiply: a letter, a Greek letter, a scripted letter.
inline bool isFactor(const fx::Node& n) {
  if (n.kind == fx::Node::Kind::Text) return n.style == fx::TextStyle::Italic;
  if (n.kind == fx::Node::Kind::Script && !n.children.empty()) return isFactor(n.children[0]);
  if (n.kind == fx::Node::Kind::Row && !n.children.empty()) return isFactor(n.children.front());
  return false;
}

// The digits a text ends with, when they stand alone ("1" in "，1", not in
// "21" or "0.1").
inline QString lastNumber(const QString& t) {
  static const QRegularExpression re(QStringLiteral("(?<![0-9.])([0-9]+)$"));
  const auto m = re.match(t);
  return m.hasMatch() ? m.captured(1) : QString();
}

// `line`: the row is a whole line, whose first sign nothing continues;
// `index`: the row is a subscript or superscript, where "1n" is an index.
inline void rowFaults(const fx::Node& row, bool line, bool index, std::vector<std::string>& out) {
  const auto& c = row.children;
  const auto neighbour = [&c](size_t i, int step) -> const fx::Node* {
    for (long j = static_cast<long>(i) + step; j >= 0 && j < static_cast<long>(c.size()); j += step)
      if (c[j].kind != fx::Node::Kind::Space) return &c[j];
    return nullptr;
  };
  for (size_t i = 0; i < c.size(); ++i) {
    const fx::Node& n = c[i];
    if (isSign(n)) {
      const fx::Node* prev = neighbour(i, -1);
      const fx::Node* next = neighbour(i, 1);
      const bool plus = n.text == QStringLiteral("+");
      if (plus && (prev ? isOperator(*prev) || endsInOpener(*prev) || endsInWord(*prev) : line))
        out.push_back("a + opens a combination");
      if (prev && endsInWord(*prev)) out.push_back("a sign after a word, set as an operation");
      if (!prev && line && i + 1 < c.size() && c[i + 1].kind == fx::Node::Kind::Space)
        out.push_back("a sign opens the line, set apart from its number");
      if (next && isSign(*next)) out.push_back("two signs in a row");
      const bool binary = prev && !isOperator(*prev) && !endsInOpener(*prev);
      static const QRegularExpression zero(QStringLiteral("^0(?![0-9.])"));
      if (binary && next && next->kind == fx::Node::Kind::Text && next->style == fx::TextStyle::Upright &&
          zero.match(next->text).hasMatch())
        out.push_back("a zero term");
    }
    if (!index && n.kind == fx::Node::Kind::Text && n.style == fx::TextStyle::Upright && i + 1 < c.size() &&
        isFactor(c[i + 1])) {
      const QString number = lastNumber(n.text);
      if (number == QStringLiteral("1")) out.push_back("a coefficient 1");
      if (number == QStringLiteral("0")) out.push_back("a zero term");
    }
    // A sign right before a letter with nothing but "1" between is caught
    // above; a lone "1" group, as in "{-1}E", too.
    if (!index && n.kind == fx::Node::Kind::Row && i + 1 < c.size() && isFactor(c[i + 1]) &&
        !n.children.empty() && n.children.back().kind == fx::Node::Kind::Text) {
      const QString number = lastNumber(n.children.back().text);
      if (number == QStringLiteral("1") || number == QStringLiteral("0")) out.push_back("a coefficient 1 or 0");
    }
    // A script's base is read as the row it stands in; its sub- and
    // superscript as indexes.
    for (size_t k = 0; k < n.children.size(); ++k)
      rowFaults(n.children[k], false, index || (n.kind == fx::Node::Kind::Script && k > 0), out);
  }
}

// The faults of one line of formula markup. A piece of a formula laid out
// from several pieces (`piece`) may open with a sign that continues the one
// before it.
inline std::vector<std::string> markupFaults(const QString& markup, bool piece = false) {
  std::vector<std::string> out;
  rowFaults(fx::parseMarkup(markup), !piece, false, out);
  return out;
}

// The faults of a label's plain text (a piece of a formula laid out by
// labels, so only what is wrong inside the piece itself).
inline std::vector<std::string> textFaults(const QString& text) {
  static const struct {
    QRegularExpression re;
    const char* what;
  } rules[] = {
      {QRegularExpression(QStringLiteral("[=(（,，\\x{4E00}-\\x{9FFF}]\\s*\\+\\s*[0-9]")), "a + opens a combination"},
      {QRegularExpression(QStringLiteral("[\\x{4E00}-\\x{9FFF}]\\s*[-−]\\s+[0-9]")), "a spaced minus after a word"},
      {QRegularExpression(QStringLiteral("(?<![0-9.])[01]\\s*[A-Za-z\\x{3B1}-\\x{3C9}]")), "a coefficient 1 or 0"},
      {QRegularExpression(QStringLiteral("[-−+]\\s*[-−+]\\s*[0-9A-Za-z]")), "two signs in a row"},
  };
  std::vector<std::string> out;
  for (const auto& r : rules)
    if (r.re.match(text).hasMatch()) out.push_back(r.what);
  return out;
}

}  // namespace prooftest

// ------------------------------------------------------------ lines of a window
// What a student reads on one line of a window: the labels, formulas, grids
// and boxes that stand side by side on it, joined left to right. A formula
// laid out from several labels (a coefficient, then a letter, then its
// subscript) is only wrong as a whole, so the rules read the joined line.
namespace prooftest {

// A formula as one line of plain text: scripts as ^{..} and _{..}, a
// fraction as {a}/{b}, a matrix as one mark (its cells are lines of their
// own, `cells`).
inline QString flatten(const fx::Node& n, std::vector<QString>* cells = nullptr) {
  QString out;
  switch (n.kind) {
    case fx::Node::Kind::Row:
      for (const fx::Node& c : n.children) out += flatten(c, cells);
      return out;
    case fx::Node::Kind::Text:
      return n.text;
    case fx::Node::Kind::Space:
      return n.blank ? QStringLiteral(" ") : QString();
    case fx::Node::Kind::Dots:
      return QStringLiteral("…");
    case fx::Node::Kind::Script:
      out = flatten(n.children[0], cells);
      if (n.hasSub) out += QStringLiteral("_{") + flatten(n.children[1], cells) + QLatin1Char('}');
      if (n.hasSup) out += QStringLiteral("^{") + flatten(n.children[2], cells) + QLatin1Char('}');
      return out;
    case fx::Node::Kind::Frac:
      return QLatin1Char('{') + flatten(n.children[0], cells) + QStringLiteral("}/{") + flatten(n.children[1], cells) +
             QLatin1Char('}');
    case fx::Node::Kind::Sqrt:
      return QStringLiteral("√{") + flatten(n.children[0], cells) + QLatin1Char('}');
    case fx::Node::Kind::Matrix:
      if (cells) {
        // A system's rows read as lines; a matrix's cells each alone.
        if (n.bracket == fx::BracketKind::Brace) {
          for (int r = 0; r < n.rows; ++r) {
            QString row;
            for (int c = 0; c < n.cols; ++c) row += flatten(n.children[size_t(r * n.cols + c)], cells);
            cells->push_back(row);
          }
        } else {
          for (const fx::Node& c : n.children) cells->push_back(flatten(c, cells));
        }
      }
      return QStringLiteral("▦");
  }
  return out;
}

// The characters that read alike drawn: full-width forms and the minus sign.
inline QString readAlike(QString t) {
  static const std::pair<QChar, QChar> same[] = {
      {QChar(0x2212), QLatin1Char('-')}, {QChar(0xFF0D), QLatin1Char('-')}, {QChar(0xFF0B), QLatin1Char('+')},
      {QChar(0xFF1D), QLatin1Char('=')}, {QChar(0xFF08), QLatin1Char('(')}, {QChar(0xFF09), QLatin1Char(')')},
      {QChar(0x3000), QLatin1Char(' ')}, {QChar(0x00A0), QLatin1Char(' ')}, {QChar(0xFF5C), QLatin1Char('|')}};
  for (const auto& [from, to] : same) t.replace(from, to);
  return t;
}

// The room the layout leaves between two pieces of a line (a thin space: no
// typed blank).
inline const QChar kGap(0x2009);

struct LinePiece {
  QRect r;        // in the window
  QString text;
  double pt = 0;  // a label's size; 0 for other pieces
  QString name;
  QWidget* w = nullptr;
  bool words = false;  // a label or a formula, whose ink is measured
  QString raw;         // its text as written (full-width forms kept)
};

// Where a piece of text leaves ink, in its own columns: the first and the
// last, and the room inside it after its first run of ink and before its
// last (a sign it opens or ends with). -1 where there is none.
struct Ink {
  int first = -1, last = -1;
  int afterFirst = -1, beforeLast = -1;
};

inline Ink inkOf(QWidget* w) {
  const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Ink ink;
  if (img.isNull()) return ink;
  const QRgb ground = img.pixel(0, 0);
  std::vector<bool> cols(size_t(img.width()), false);
  for (int x = 0; x < img.width(); ++x)
    for (int y = 0; y < img.height() && !cols[size_t(x)]; ++y) {
      const QRgb c = img.pixel(x, y);
      cols[size_t(x)] = std::max({std::abs(qRed(c) - qRed(ground)), std::abs(qGreen(c) - qGreen(ground)),
                                  std::abs(qBlue(c) - qBlue(ground))}) > 96;
    }
  for (int x = 0; x < img.width(); ++x)
    if (cols[size_t(x)]) {
      if (ink.first < 0) ink.first = x;
      ink.last = x;
    }
  if (ink.first < 0) return ink;
  int x = ink.first;
  while (x <= ink.last && cols[size_t(x)]) ++x;
  if (x <= ink.last) {
    int next = x;
    while (!cols[size_t(next)]) ++next;
    ink.afterFirst = next - x;
  }
  x = ink.last;
  while (x >= ink.first && cols[size_t(x)]) --x;
  if (x >= ink.first) {
    int prev = x;
    while (!cols[size_t(prev)]) --prev;
    ink.beforeLast = x - prev;
  }
  return ink;
}

// What the ends of a piece's text are to the rules of joins.
inline bool opener(QChar c) { return QStringLiteral("([（［").contains(c); }
inline bool closer(QChar c) { return QStringLiteral(")]）］").contains(c); }
inline bool sign(QChar c) { return c == u'+' || c == u'-' || c == QChar(0x2212); }
inline bool letter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= QChar(0x3B1) && c <= QChar(0x3C9));
}
inline bool operand(QChar c) {
  // Not a bar: "|" opens an absolute value as often as it closes one.
  return letter(c) || c.isDigit() || closer(c) || QStringLiteral("}▦□′").contains(c);
}

// The faults of two pieces that stand side by side on a line, from the ink
// between them: room after an opening bracket or before a closing one, room
// between a coefficient (a number, a signed letter) or an indexed letter and
// the letter after it, and a sign between two terms with room on one side
// only (after a term: a letter, a bracket, an index; not in a row of
// numbers). Within one piece the typesetting spaces an operation evenly;
// between two, the line's spacing decides. `script`: `a` is a sub- or
// superscript.
inline void joinFaults(const LinePiece& a, const LinePiece& b, bool script, std::map<const QWidget*, Ink>& inks,
                       std::vector<std::string>& out) {
  if (!a.words || !b.words || a.text.trimmed().isEmpty() || b.text.trimmed().isEmpty()) return;
  const QString before = a.text.trimmed();
  const QChar last = before.back(), first = b.text.trimmed().front();
  // A full-width form or mark keeps its own blank half beside a bracket, and
  // a full-width sign its own room (the fixed captions that write "＋（").
  const auto wide = [](QChar c) { return c.unicode() >= 0x3000 && c.unicode() <= 0xFFEF; };
  const bool wideSign = (!b.raw.isEmpty() && wide(b.raw.front())) || (!a.raw.isEmpty() && wide(a.raw.back()));
  static const QRegularExpression signedLetter(QStringLiteral("^[-+−]\\s*[a-z]$"));
  const bool bracket = (opener(last) && !wide(first)) || (closer(first) && !wide(last));
  const bool coefficient =
      letter(first) && (last.isDigit() || script || signedLetter.match(before).hasMatch());
  const bool signFirst = !wideSign && sign(first) && (script || (operand(last) && !last.isDigit()));
  const bool signLast = !wideSign && sign(last) && a.text.trimmed().size() > 1 && operand(first);
  if (!bracket && !coefficient && !signFirst && !signLast) return;
  const auto ink = [&inks](const LinePiece& p) -> const Ink& {
    auto it = inks.find(p.w);
    if (it == inks.end()) it = inks.emplace(p.w, inkOf(p.w)).first;
    return it->second;
  };
  const Ink &ia = ink(a), &ib = ink(b);
  if (ia.last < 0 || ib.first < 0) return;
  const int room = (b.r.left() + ib.first) - (a.r.left() + ia.last) - 1;
  // A blank of the sheets' text is four pixels; the bearings of a bracket
  // and a glyph leave up to three, those of a digit and a slanted capital up
  // to five.
  const auto at = [&a, &b, room](int inside) {
    return " (\"" + a.text.toStdString() + "\" | \"" + b.text.toStdString() + "\": " + std::to_string(room) +
           (inside >= 0 ? " and " + std::to_string(inside) : std::string()) + " px)";
  };
  if (bracket && room >= 4) out.push_back("a blank inside a bracket" + at(-1));
  if (coefficient && room >= 6) out.push_back("a blank between a coefficient and its letter" + at(-1));
  if (signFirst && ib.afterFirst >= 0 && std::abs(room - ib.afterFirst) >= 3)
    out.push_back("a sign spaced on one side only" + at(ib.afterFirst));
  if (signLast && ia.beforeLast >= 0 && std::abs(room - ia.beforeLast) >= 3)
    out.push_back("a sign spaced on one side only" + at(ia.beforeLast));
}

// Every line the window shows, and (`alone`) the texts that stand on their
// own: a matrix's cells, a system's rows.
inline void windowLines(QWidget* w, std::vector<QString>& lines, std::vector<QString>& alone,
                        std::vector<std::pair<QString, std::string>>* joins = nullptr) {
  std::vector<LinePiece> pieces;
  const auto inside = [w](const QWidget* c) {
    for (const QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
      if (qobject_cast<const fx::FormulaView*>(p) || qobject_cast<const fx::MatrixBox*>(p)) return true;
    return false;
  };
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisibleTo(w) || inside(c)) continue;
    LinePiece p{QRect(c->mapTo(w, QPoint(0, 0)), c->size()), {}, 0, c->objectName(), c};
    if (auto* l = qobject_cast<QLabel*>(c)) {
      if (l->text().trimmed().isEmpty() || !l->pixmap().isNull()) continue;
      // The sheet spaces its labels itself: a blank at either end of a
      // caption there is no blank on the line.
      p.text = readAlike(qobject_cast<shell::MathLabel*>(l) ? l->text().trimmed() : l->text());
      p.pt = l->font().pointSizeF();
      p.words = true;
      p.raw = l->text().trimmed();
    } else if (auto* m = qobject_cast<fx::MatrixBox*>(c)) {
      const bool system = m->bracketKind() == fx::BracketKind::Brace;
      for (int r = 0; r < m->rows(); ++r) {
        QString row;
        for (int k = 0; k < m->cols(); ++k) {
          QWidget* cell = m->cellWidget(r, k);
          const auto* l = qobject_cast<QLabel*>(cell);
          const QString t = l && l->isVisibleTo(w) ? readAlike(l->text()) : qobject_cast<QLineEdit*>(cell) ? QStringLiteral("□") : QString();
          if (system) row += t;
          else if (!t.trimmed().isEmpty()) alone.push_back(t);
        }
        if (system && !row.trimmed().isEmpty()) alone.push_back(row);
      }
      p.text = QStringLiteral("▦");
    } else if (auto* f = qobject_cast<fx::FormulaView*>(c)) {
      p.text = readAlike(flatten(fx::parseMarkup(f->markup()), &alone));
      if (p.text.trimmed().isEmpty()) continue;
      p.words = true;
      // A proof step wrapped before a sign: the sign goes on from the line
      // above, as a textbook's continued line does.
      const auto views = f->parentWidget()->findChildren<fx::FormulaView*>(QString(), Qt::FindDirectChildrenOnly);
      const QString m = f->markup().trimmed();
      if (views.indexOf(f) > 0 && (m.startsWith(QLatin1Char('+')) || m.startsWith(QLatin1Char('-'))))
        p.text = QStringLiteral("…") + kGap + p.text;
    } else if (qobject_cast<QLineEdit*>(c)) {
      p.text = QStringLiteral("□");
    } else {
      continue;
    }
    pieces.push_back(p);
  }
  // Pieces side by side on a line: most of the lower one beside the other,
  // at most a blank's width apart.
  std::vector<size_t> parent(pieces.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&parent](size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const QRect& a = pieces[i].r;
      const QRect& b = pieces[j].r;
      const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
      const int gap = std::max(b.left() - a.right(), a.left() - b.right());
      if (overlap * 2 >= std::min(a.height(), b.height()) && gap <= 8) parent[root(i)] = root(j);
    }
  std::map<size_t, std::vector<const LinePiece*>> groups;
  for (size_t i = 0; i < pieces.size(); ++i) groups[root(i)].push_back(&pieces[i]);
  for (auto& [r, g] : groups) {
    std::ranges::sort(g, [](const LinePiece* a, const LinePiece* b) { return a->r.left() < b->r.left(); });
    // Scripts are the labels in a small size beside larger ones.
    double big = 0;
    for (const LinePiece* p : g) big = std::max(big, p->pt);
    const auto script = [big](const LinePiece* p) { return p->pt > 0 && p->pt <= 10.5 && p->pt < big; };
    // The line's middle, from its pieces in the full size.
    double middle = 0;
    int full = 0;
    for (const LinePiece* p : g)
      if (!script(p)) middle += p->r.center().y(), ++full;
    middle = full ? middle / full : 0;
    // A piece further left on the same row (a term set apart, a matrix
    // between bars): the line goes on from it, it does not open here.
    const QRect& first = g.front()->r;
    const bool goesOn = std::ranges::any_of(pieces, [&first](const LinePiece& q) {
      const int overlap = std::min(q.r.bottom(), first.bottom()) - std::max(q.r.top(), first.top());
      return q.r.right() < first.left() && overlap * 2 >= std::min(q.r.height(), first.height());
    });
    QString line = goesOn ? QStringLiteral("…") + kGap : QString();
    int right = -1;
    std::map<const QWidget*, Ink> inks;
    std::vector<std::string> found;
    for (size_t k = 0; joins && k + 1 < g.size(); ++k)
      if (!script(g[k + 1])) joinFaults(*g[k], *g[k + 1], script(g[k]), inks, found);
    for (const LinePiece* p : g) {
      if (right >= 0 && p->r.left() - right > 2) line += kGap;
      line += script(p) ? (p->r.center().y() < middle ? QStringLiteral("^{") : QStringLiteral("_{")) +
                              p->text.trimmed() + QLatin1Char('}')
                        : p->text;
      right = std::max(right, p->r.right());
    }
    for (const std::string& f : found) joins->emplace_back(line, f);
    lines.push_back(line);
  }
}

// What a textbook never prints, found in a line as the student reads it.
// Rules look past blanks, typed or left by the layout; only a typed blank
// stands inside a bracket.
inline std::vector<std::string> lineFaults(const QString& line) {
  const auto rule = [](QString pattern) {
    // L: the letters a number can multiply; O: what a sign may open a
    // combination after; _: blanks; W: no word ("a=1 and b<>2" is a hint
    // how to type, "1 and" no product).
    pattern.replace(QStringLiteral("L"), QStringLiteral("A-Za-z\\x{3B1}-\\x{3C9}"))
        .replace(QStringLiteral("O"), QStringLiteral("[=(,，:：;；\\x{4E00}-\\x{9FFF}<>\\x{2260}\\x{2264}\\x{2265}]"))
        .replace(QStringLiteral("_"), QStringLiteral("[\\s\\x{2009}]*"))
        .replace(QStringLiteral("W"), QStringLiteral("(?!and\\b|or\\b)"));
    return QRegularExpression(pattern);
  };
  static const struct {
    QRegularExpression re;
    const char* what;
  } rules[] = {
      {rule(QStringLiteral("(^|[+-]|O)_1_W[L▦]")), "a coefficient 1"},
      {rule(QStringLiteral("(^|[+-]|O)_0_W[L▦]")), "a zero term"},
      {rule(QStringLiteral("[L}▦]_[+-]_0(?![0-9./])")), "a zero term"},
      {rule(QStringLiteral("(^|O)_0_[+-]_[L(]")), "a zero term"},
      {rule(QStringLiteral("(^|O)_\\+_[0-9L(]")), "a + opens a combination"},
      {QRegularExpression(QStringLiteral("[(\\[] | [)\\]]")), "a blank inside a bracket"},
      {rule(QStringLiteral("[+-]_[+-]_[0-9L(]")), "two signs in a row"},
      {rule(QStringLiteral("[×·*]_-")), "a negative factor without brackets"},
  };
  std::vector<std::string> out;
  for (const auto& r : rules)
    if (r.re.match(line).hasMatch()) out.push_back(r.what);
  return out;
}

}  // namespace prooftest
