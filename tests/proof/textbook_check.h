#pragma once
// What a textbook never prints, found in a filled formula or a label's text:
// a "+" that opens a combination ("= +3", "(+3k_1", "若 +3"), a coefficient 1
// ("1A", "-1\alpha_3"), a zero term ("0\alpha_2", "\lambda - 0"), two signs
// in a row, and a minus that the layout spaces like an operation where it is
// a sign: after a word ("若 - 10" reads "若 − 10") or opening a line.
#include <QRegularExpression>
#include <QString>
#include <string>
#include <vector>

#include "platform/formula/formula_markup.h"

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
