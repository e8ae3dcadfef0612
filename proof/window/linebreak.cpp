#include "proof/window/linebreak.h"

#include <algorithm>

namespace proof {
namespace {

bool wide(QChar c) { return c.unicode() >= 0x2E80; }
bool ideograph(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF);
}

// A command: a backslash and a run of letters, or a backslash and one other
// character (an escape or a spacing).
struct Token {
  int start = 0, end = 0;
  QString text;
  bool blank() const { return text == QStringLiteral(" "); }
  bool command() const { return text.startsWith(u'\\'); }
};

std::vector<Token> tokens(const QString& line) {
  std::vector<Token> out;
  for (int i = 0; i < line.size();) {
    int j = i + 1;
    if (line[i] == u'\\' && j < line.size()) {
      if (line[j].isLetter() && line[j].unicode() < 0x80)
        while (j < line.size() && line[j].isLetter() && line[j].unicode() < 0x80) ++j;
      else
        ++j;
    }
    out.push_back({i, j, line.mid(i, j - i)});
    i = j;
  }
  return out;
}

bool isOneOf(const QString& t, std::initializer_list<const char16_t*> set) {
  return std::any_of(set.begin(), set.end(), [&t](const char16_t* s) { return t == QString::fromUtf16(s); });
}

bool relation(const QString& t) {
  return isOneOf(t, {u"=", u"<", u">", u"≠", u"≤", u"≥", u"≈", u"≡", u"∽", u"→", u"⇒", u"⇔", u"∈",
                     u"\\ne", u"\\neq", u"\\le", u"\\leq", u"\\ge", u"\\geq", u"\\approx", u"\\equiv", u"\\sim",
                     u"\\cong", u"\\to", u"\\rightarrow", u"\\leftarrow", u"\\leftrightarrow", u"\\Rightarrow",
                     u"\\Leftarrow", u"\\Leftrightarrow", u"\\in", u"\\notin", u"\\subset", u"\\subseteq",
                     u"\\perp", u"\\parallel"});
}

bool sign(const QString& t) {
  return isOneOf(t, {u"+", u"-", u"−", u"×", u"·", u"±", u"∓", u"÷", u"∩", u"∪", u"\\times", u"\\cdot", u"\\pm",
                     u"\\mp", u"\\div", u"\\cap", u"\\cup"});
}

bool opening(const QString& t) { return isOneOf(t, {u"(", u"[", u"（", u"［", u"\\{"}); }
bool closing(const QString& t) { return isOneOf(t, {u")", u"]", u"）", u"］", u"\\}"}); }
bool noLineStart(const QString& t) {
  return t.size() == 1 && QStringLiteral("，。；：、）］！？”’》」』】,.;:!?)]").contains(t[0]);
}
bool noLineEnd(const QString& t) { return t.size() == 1 && QStringLiteral("（［“‘《「『【([").contains(t[0]); }
bool spacing(const QString& t) {
  return isOneOf(t, {u"\\,", u"\\:", u"\\;", u"\\!", u"\\ ", u"\\quad", u"\\qquad"});
}

// Whether the characters at i - 1 and i stand inside one run of Chinese
// characters less than two from either end of it.
bool splitsAWord(const QString& line, int i) {
  if (!ideograph(line[i - 1]) || !ideograph(line[i])) return false;
  int start = i - 1, end = i + 1;
  while (start > 0 && ideograph(line[start - 1])) --start;
  while (end < line.size() && ideograph(line[end])) ++end;
  return i - start < 2 || end - i < 2;
}

// Measure words, which stay with the number or letter before them.
bool measureWord(QChar c) { return QStringLiteral("个元阶维次倍重").contains(c); }

// Whether the formula item that ends before i (back to a blank or to
// Chinese text) is a letter or a number of one or two characters that a
// measure word follows, such as the "s" of "s 元" or the "n" of "= n 个".
bool countBefore(const QString& line, int i) {
  int end = i;
  while (end > 0 && line[end - 1] == u' ') --end;
  int start = end;
  while (start > 0 && line[start - 1] != u' ' && !wide(line[start - 1])) --start;
  return measureWord(line[i]) && visibleLength(line.mid(start, end - start)) <= 2;
}

// Whether the formula item that starts at i is such a count: a letter or a
// number of one or two characters before a measure word ("是 s 元").
bool countAfter(const QString& line, int i) {
  int end = i;
  while (end < line.size() && line[end] != u' ' && !wide(line[end])) ++end;
  int next = end;
  while (next < line.size() && line[next] == u' ') ++next;
  return next < line.size() && measureWord(line[next]) && visibleLength(line.mid(i, end - i)) <= 2;
}

}  // namespace

std::vector<BreakPoint> breakPoints(const QString& line) {
  std::vector<BreakPoint> out;
  int depth = 0, brackets = 0;
  bool bar = false, script = false;
  const Token* solid = nullptr;  // the last token that is no blank
  const Token* previous = nullptr;
  const std::vector<Token> all = tokens(line);
  for (const Token& t : all) {
    const bool free = depth == 0 && brackets == 0 && !bar && !script && previous && !t.blank();
    if (free && solid && !relation(solid->text) && !sign(solid->text) && !noLineEnd(solid->text) &&
        !noLineStart(t.text)) {
      const bool afterBlank = previous->blank();
      const bool besideChinese = !previous->blank() && (wide(line[t.start]) || wide(line[solid->end - 1])) &&
                                 !previous->text.startsWith(u'^') && !previous->text.startsWith(u'_');
      if (afterBlank || (besideChinese && !splitsAWord(line, t.start))) {
        const QChar before = line[solid->end - 1], after = line[t.start];
        const bool punctuation = solid->text.size() == 1 && QStringLiteral("，。；：、！？").contains(before);
        BreakPoint::Kind kind = BreakPoint::InFormula;
        if (punctuation)
          kind = BreakPoint::AfterPunctuation;
        else if (wide(before) && wide(after))
          kind = BreakPoint::InsideText;
        else if (wide(before))
          kind = countAfter(line, t.start) ? BreakPoint::InCount : BreakPoint::BesideFormula;
        else if (wide(after))
          kind = countBefore(line, t.start) ? BreakPoint::InCount : BreakPoint::BesideFormula;
        else if (relation(t.text) || sign(t.text))
          kind = BreakPoint::BeforeOperator;
        out.push_back({t.start, kind});
      }
    }
    // The state after t.
    const bool wasScript = script;
    script = false;
    if (t.text == QStringLiteral("{")) {
      ++depth;
    } else if (t.text == QStringLiteral("}")) {
      depth = std::max(0, depth - 1);
    } else if (depth == 0) {
      if (!wasScript && (t.text == QStringLiteral("^") || t.text == QStringLiteral("_"))) script = true;
      if (opening(t.text)) ++brackets;
      if (closing(t.text)) brackets = std::max(0, brackets - 1);
      if (t.text == QStringLiteral("|")) bar = !bar;
    }
    // A script's group keeps the script open until the group closes.
    if (wasScript && t.text == QStringLiteral("{")) script = false;
    if (!t.blank()) solid = &t;
    previous = &t;
  }
  return out;
}

int visibleLength(const QString& markup) {
  int n = 0;
  for (const Token& t : tokens(markup)) {
    if (t.blank() || spacing(t.text)) continue;
    if (t.text.size() == 1 && QStringLiteral("{}^_&").contains(t.text[0])) continue;
    ++n;
  }
  return n;
}

QStringList wrapLine(const QString& line, const std::function<int(const QString&)>& width, int maxWidth) {
  const int size = static_cast<int>(line.size());
  const auto piece = [&line](int from, int to) { return line.mid(from, to - from).trimmed(); };
  const std::vector<BreakPoint> points = breakPoints(line);
  QStringList out;
  int from = 0;
  while (from < size) {
    const QString rest = piece(from, size);
    if (width(rest) <= maxWidth) {
      out << rest;
      break;
    }
    // Per kind the farthest allowed break that fits, with four characters
    // on either side, and its width; failing all, the nearest allowed one.
    int fits[6] = {-1, -1, -1, -1, -1, -1}, widths[6] = {}, nearest = -1;
    // How full a line a kind of break must leave to be taken first.
    static constexpr double kFull[6] = {0, 0, 0.5, 0.5, 0.5, 0.4};
    for (const BreakPoint& b : points) {
      if (b.at <= from || visibleLength(piece(from, b.at)) < 4) continue;
      if (visibleLength(piece(b.at, size)) < 4) break;
      if (nearest < 0) nearest = b.at;
      const int w = width(piece(from, b.at));
      if (w > maxWidth) break;
      for (int k = 0; k <= b.kind; ++k) fits[k] = b.at, widths[k] = w;
    }
    int at = nearest;
    for (int k = BreakPoint::AfterPunctuation; k >= 0; --k)
      if (fits[k] >= 0 && widths[k] >= kFull[k] * maxWidth) {
        at = fits[k];
        break;
      }
    if (at < 0) {
      out << rest;
      break;
    }
    out << piece(from, at);
    from = at;
  }
  if (out.isEmpty()) out << QString();
  return out;
}

}  // namespace proof
