/*
 * Parses a TeX-like string into a Node tree and can write such a tree back as compact text. Parser
 * moves one shared position through the code points from left to right, without backtracking.
 * parseRow collects items until it meets a stop its caller asked for; groups, commands and matrix
 * cells lead back into it through parseGroupBody, parseArgument and parseMatrix. depth_ and
 * textMode_ are restored as each construct ends. Malformed input is not rejected: unknown commands
 * and stray braces come out as plain text, and missing arguments become empty rows.
 */
#include "platform/formula/formula_markup.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace fx {
namespace {

// Deep enough for any real formula; beyond it braces and commands are read as
// plain characters, so hostile input cannot exhaust the stack.
constexpr int kMaxDepth = 40;

// The pointer refers to a string literal, so the table owns nothing and entries can be copied
// freely.
struct Symbol {
  const char* text;  // UTF-8
  TextStyle style;
};

// Built on first use. Keys leave out the backslash and are case-sensitive: "sigma" and "Sigma" are
// different letters.
const QHash<QString, Symbol>& symbols() {
  static const QHash<QString, Symbol> table = [] {
    QHash<QString, Symbol> t;
    auto add = [&t](const char* name, const char* text, TextStyle style) {
      t.insert(QString::fromLatin1(name), Symbol{text, style});
    };
    const TextStyle I = TextStyle::Italic, U = TextStyle::Upright, B = TextStyle::Binary,
                    R = TextStyle::Relation, L = TextStyle::LargeOp;
    // Lower-case Greek is italic and capitals upright, as in textbooks.
    add("alpha", "α", I), add("beta", "β", I), add("gamma", "γ", I), add("delta", "δ", I);
    add("epsilon", "ε", I), add("varepsilon", "ε", I), add("zeta", "ζ", I), add("eta", "η", I);
    add("theta", "θ", I), add("iota", "ι", I), add("kappa", "κ", I), add("lambda", "λ", I);
    add("mu", "μ", I), add("nu", "ν", I), add("xi", "ξ", I), add("pi", "π", I);
    add("rho", "ρ", I), add("sigma", "σ", I), add("tau", "τ", I), add("upsilon", "υ", I);
    add("phi", "φ", I), add("varphi", "φ", I), add("chi", "χ", I), add("psi", "ψ", I);
    add("omega", "ω", I);
    add("Gamma", "Γ", U), add("Delta", "Δ", U), add("Theta", "Θ", U), add("Lambda", "Λ", U);
    add("Xi", "Ξ", U), add("Pi", "Π", U), add("Sigma", "Σ", U), add("Upsilon", "Υ", U);
    add("Phi", "Φ", U), add("Psi", "Ψ", U), add("Omega", "Ω", U);

    add("times", "×", B), add("cdot", "·", B), add("pm", "±", B), add("mp", "∓", B);
    add("div", "÷", B), add("cap", "∩", B), add("cup", "∪", B);

    add("ne", "≠", R), add("neq", "≠", R), add("le", "≤", R), add("leq", "≤", R);
    add("ge", "≥", R), add("geq", "≥", R), add("approx", "≈", R), add("equiv", "≡", R);
    add("sim", "∽", R), add("cong", "≅", R), add("to", "→", R), add("rightarrow", "→", R);
    add("leftarrow", "←", R), add("leftrightarrow", "↔", R), add("Rightarrow", "⇒", R);
    add("Leftarrow", "⇐", R), add("Leftrightarrow", "⇔", R), add("in", "∈", R);
    add("notin", "∉", R), add("subset", "⊂", R), add("subseteq", "⊆", R), add("perp", "⊥", R);
    add("parallel", "∥", R);

    add("infty", "∞", U), add("partial", "∂", U), add("forall", "∀", U), add("exists", "∃", U);
    add("angle", "∠", U), add("emptyset", "∅", U), add("prime", "′", U), add("degree", "°", U);
    add("sum", "∑", L), add("prod", "∏", L);
    return t;
  }();
  return table;
}

// Names set upright whether typed as \det or as plain letters.
const QStringList& functionNames() {
  static const QStringList names = {"det", "rank", "tr",  "dim", "diag", "max", "min", "sin",
                                    "cos", "tan",  "cot", "ln",  "log",  "lg",  "exp", "lim"};
  return names;
}

// Styles operators typed directly as characters. It has to agree with symbols(), so that a typed
// "×" and \times get the same spacing. The hyphen is not listed because appendChar turns it into a
// minus sign first.
TextStyle classify(char32_t c) {
  switch (c) {
    case '+': case U'−': case U'±': case U'∓': case U'×': case U'÷': case U'·':
    case U'∩': case U'∪':
      return TextStyle::Binary;
    case '=': case '<': case '>': case U'≠': case U'≤': case U'≥': case U'≈': case U'≡':
    case U'∽': case U'≅': case U'→': case U'←': case U'↔': case U'⇒': case U'⇐': case U'⇔':
    case U'∈': case U'∉': case U'⊂': case U'⊆': case U'⊥': case U'∥':
      return TextStyle::Relation;
    case U'∑': case U'∏':
      return TextStyle::LargeOp;
    default:
      return TextStyle::Upright;
  }
}

// ASCII letters only. Other letters, such as Chinese or Greek ones typed directly, go through
// appendChar and come out upright.
bool isLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Relies on a default Node being an empty row; the padding of short matrix rows does too.
Node makeRow() { return Node{}; }

Node makeText(const QString& text, TextStyle style) {
  Node n;
  n.kind = Node::Kind::Text;
  n.text = text;
  n.style = style;
  return n;
}

// A blank is a typed space: trimBlanks may remove it, and its em is not used for the width. Other
// spaces are explicit and are kept.
Node makeSpace(double em, bool blank) {
  Node n;
  n.kind = Node::Kind::Space;
  n.em = em;
  n.blank = blank;
  return n;
}

// Runs of upright or italic characters share one node; operators stand alone
// because each gets its own spacing.
void appendText(std::vector<Node>& items, const QString& text, TextStyle style) {
  if (text.isEmpty()) return;
  // Merging depends on style alone, so \alpha followed by b becomes the single italic run "αb".
  // attachScript takes such a run apart again when a script follows.
  if (!items.empty() && (style == TextStyle::Upright || style == TextStyle::Italic)) {
    Node& last = items.back();
    if (last.kind == Node::Kind::Text && last.style == style) {
      last.text += text;
      return;
    }
  }
  items.push_back(makeText(text, style));
}

// Removes typed blanks at both ends, so "{ a }" is centred by its letter. Explicit spaces such as
// \quad stay. A row of blanks becomes empty, which parseMatrix relies on to spot a trailing row.
void trimBlanks(Node& row) {
  auto& c = row.children;
  while (!c.empty() && c.back().kind == Node::Kind::Space && c.back().blank) c.pop_back();
  auto first = c.begin();
  while (first != c.end() && first->kind == Node::Kind::Space && first->blank) ++first;
  c.erase(c.begin(), first);
}

class Parser {
 public:
  // Works on code points, so a character outside the basic plane takes one position instead of
  // two.
  explicit Parser(const QString& s) : src_(s.toUcs4()) {}

  Node parseAll() { return parseRow(0); }

 private:
  // Bit flags, combined for matrix cells: the first stops at '}', the second at '&' or a row
  // break.
  enum : unsigned { kStopBrace = 1, kStopCell = 2 };

  bool atEnd() const { return pos_ >= src_.size(); }
  // Gives 0 past the end, which matches no syntax character, so lookahead needs no bounds check of
  // its own.
  char32_t peek(qsizetype ahead = 0) const {
    return pos_ + ahead < src_.size() ? char32_t(src_[pos_ + ahead]) : char32_t(0);
  }
  bool atRowBreak() const { return peek() == '\\' && peek(1) == '\\'; }
  void skipBlanks() {
    while (!atEnd() && peek() == ' ') ++pos_;
  }

  // Stops in front of the stop character without consuming it, so the caller can tell a '}' from a
  // separator or the end of input. The order of the tests matters: a double backslash has to be
  // caught before the single one that starts a command.
  Node parseRow(unsigned stops) {
    Node row = makeRow();
    auto& items = row.children;
    while (!atEnd()) {
      const char32_t c = peek();
      if (c == '}') {
        if (stops & kStopBrace) break;
        ++pos_;
        appendText(items, QStringLiteral("}"), TextStyle::Upright);
      } else if ((stops & kStopCell) && (c == '&' || atRowBreak())) {
        break;
      } else if (c == '\\' && peek(1) == '\\') {
        pos_ += 2;  // a row break outside a matrix has no meaning here
      } else if (c == '{') {
        ++pos_;
        // At the limit the brace becomes text and what follows is read in this same row, without
        // another level of recursion.
        if (depth_ >= kMaxDepth) {
          appendText(items, QStringLiteral("{"), TextStyle::Upright);
          continue;
        }
        items.push_back(parseGroupBody());
      } else if ((c == '^' || c == '_') && !textMode_) {
        ++pos_;
        if (depth_ >= kMaxDepth) {
          appendText(items, QString(QChar(c)), TextStyle::Upright);
          continue;
        }
        attachScript(items, c == '^', parseArgument());
      } else if (c == '\\') {
        parseCommand(items);
      } else if (c == ' ') {
        ++pos_;
        items.push_back(makeSpace(0, true));
      } else if (isLetter(c)) {
        const qsizetype start = pos_;
        while (!atEnd() && isLetter(peek())) ++pos_;
        const QString word = QString::fromUcs4(reinterpret_cast<const char32_t*>(src_.constData()) + start, pos_ - start);
        // The whole word has to match: "sin x" sets sin upright, while "sinx" is one italic run.
        const bool upright = textMode_ || functionNames().contains(word);
        appendText(items, word, upright ? TextStyle::Upright : TextStyle::Italic);
      } else {
        ++pos_;
        appendChar(items, c);
      }
    }
    return row;
  }

  void appendChar(std::vector<Node>& items, char32_t c) {
    // In text mode a hyphen stays a hyphen, and operators become ordinary upright characters
    // without operator spacing.
    if (textMode_) {
      appendText(items, QString::fromUcs4(&c, 1), TextStyle::Upright);
      return;
    }
    if (c == '-') c = U'−';  // the hyphen is too short for a minus sign
    appendText(items, QString::fromUcs4(&c, 1), classify(c));
  }

  // After '{': the group up to its '}', which is consumed when present.
  Node parseGroupBody() {
    ++depth_;
    Node row = parseRow(kStopBrace);
    // A group may also end because the input ran out, so the brace is tested before it is skipped.
    if (peek() == '}') ++pos_;
    --depth_;
    return row;
  }

  // The argument of ^, _ and the commands: a group, a command or one character.
  Node parseArgument() {
    skipBlanks();
    // These characters belong to an enclosing group or matrix. They are left in place and the
    // argument is empty; consuming one here would take away the end of that construct.
    if (atEnd() || peek() == '}' || peek() == '&' || atRowBreak()) return makeRow();
    if (peek() == '{') {
      ++pos_;
      return parseGroupBody();
    }
    Node row = makeRow();
    if (peek() == '\\') {
      // Counted as a level because commands can follow each other without braces, as in
      // \sqrt\sqrt\sqrt x; parseCommand stops recursing at the limit.
      ++depth_;
      parseCommand(row.children);
      --depth_;
    } else if (isLetter(peek()) && !textMode_) {
      // Takes one letter, not a word: x^ab raises just the a, and b goes on along the main line.
      const char32_t c = peek();
      ++pos_;
      appendText(row.children, QString::fromUcs4(&c, 1), TextStyle::Italic);
    } else {
      const char32_t c = peek();
      ++pos_;
      appendChar(row.children, c);
    }
    return row;
  }

  // Scripts attach to the last atom; within a text run, to its last character.
  static void attachScript(std::vector<Node>& items, bool sup, Node arg) {
    // For x_1^2 the subscript has already made a script node; the superscript fills its free slot,
    // so both share the base x.
    if (!items.empty()) {
      Node& last = items.back();
      if (last.kind == Node::Kind::Script && !(sup ? last.hasSup : last.hasSub)) {
        (sup ? last.hasSup : last.hasSub) = true;
        last.children[sup ? 2 : 1] = std::move(arg);
        return;
      }
    }
    Node base = makeRow();
    if (!items.empty()) {
      Node& last = items.back();
      if (last.kind == Node::Kind::Text) {
        // In "ab^2" the run "ab" is cut to "a" and "b" becomes the base. The last character is
        // found by code point but chopped by tail.size(), since QString counts UTF-16 units and a
        // character may take two.
        const QList<uint> cps = last.text.toUcs4();
        if (cps.size() > 1) {
          const QString tail = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cps.back()), 1);
          last.text.chop(tail.size());
          base = makeText(tail, last.style);
        } else {
          // Moved out before pop_back destroys the node; last must not be used after that.
          base = std::move(last);
          items.pop_back();
        }
      } else if (last.kind != Node::Kind::Space && last.kind != Node::Kind::Script) {
        // A second script of the same kind starts a new empty base rather
        // than nesting, so x^^^^... cannot build a deep tree.
        base = std::move(last);
        items.pop_back();
      }
    }
    // A script gets all three slots, base, sub and sup, even when one stays empty, because the
    // layout and describeNode read them by index.
    Node s;
    s.kind = Node::Kind::Script;
    s.children.push_back(std::move(base));
    s.children.push_back(makeRow());
    s.children.push_back(makeRow());
    (sup ? s.hasSup : s.hasSub) = true;
    s.children[sup ? 2 : 1] = std::move(arg);
    items.push_back(std::move(s));
  }

  // Expects the position on a backslash. A name is tried as a symbol, then as a function name,
  // then as a space or dots, and last as a structure with arguments. A name found nowhere is
  // written out with its backslash.
  void parseCommand(std::vector<Node>& items) {
    ++pos_;  // the backslash
    if (atEnd()) {
      appendText(items, QStringLiteral("\\"), TextStyle::Upright);
      return;
    }
    const char32_t c = peek();
    if (!isLetter(c)) {
      ++pos_;
      switch (c) {
        // In eighteenths of an em these four are 3, 4, 5 and -3; the last one pulls its neighbours
        // together.
        case ',': items.push_back(makeSpace(1.0 / 6, false)); return;
        case ':': items.push_back(makeSpace(2.0 / 9, false)); return;
        case ';': items.push_back(makeSpace(5.0 / 18, false)); return;
        case '!': items.push_back(makeSpace(-1.0 / 6, false)); return;
        case ' ': items.push_back(makeSpace(0, true)); return;
        // An escaped character is plain text, so \{ and \& neither open a group nor separate
        // cells.
        default: appendText(items, QString::fromUcs4(&c, 1), TextStyle::Upright); return;
      }
    }
    const qsizetype start = pos_;
    while (!atEnd() && isLetter(peek())) ++pos_;
    const QString name = QString::fromUcs4(reinterpret_cast<const char32_t*>(src_.constData()) + start, pos_ - start);
    skipBlanks();  // as in TeX, blanks after a command name only end it

    if (auto it = symbols().constFind(name); it != symbols().constEnd()) {
      appendText(items, QString::fromUtf8(it->text), it->style);
      return;
    }
    if (functionNames().contains(name)) {
      appendText(items, name, TextStyle::Upright);
      return;
    }
    if (auto it = pieces().constFind(name); it != pieces().constEnd()) {
      items.push_back(it.value()());
      return;
    }
    const auto structure = structures().constFind(name);
    // At the depth limit the command is shown by name instead of reading its arguments, which ends
    // the recursion.
    if (structure == structures().constEnd() || depth_ >= kMaxDepth) {
      appendText(items, QLatin1Char('\\') + name, TextStyle::Upright);
      return;
    }
    ++depth_;
    (this->*structure.value())(name, items);
    --depth_;
  }

  // Commands that stand for one piece of their own: spaces and dots.
  static const QHash<QString, Node (*)()>& pieces() {
    static const QHash<QString, Node (*)()> p{
        {QStringLiteral("quad"), [] { return makeSpace(1, false); }},
        {QStringLiteral("qquad"), [] { return makeSpace(2, false); }},
        {QStringLiteral("ldots"), [] { return makeDots(DotsKind::Low); }},
        {QStringLiteral("dots"), [] { return makeDots(DotsKind::Low); }},
        {QStringLiteral("cdots"), [] { return makeDots(DotsKind::Centre); }},
        {QStringLiteral("vdots"), [] { return makeDots(DotsKind::Vertical); }},
        {QStringLiteral("ddots"), [] { return makeDots(DotsKind::Diagonal); }},
    };
    return p;
  }

  // Commands that read arguments, by how they read them.
  using Structure = void (Parser::*)(const QString& name, std::vector<Node>& items);
  // Each handler is called with the position past the name and any blanks after it. It reads its
  // own arguments and appends the result to the caller's row.
  static const QHash<QString, Structure>& structures() {
    static const QHash<QString, Structure> s{
        {QStringLiteral("frac"), &Parser::parseFrac},     {QStringLiteral("sqrt"), &Parser::parseSqrt},
        {QStringLiteral("text"), &Parser::parseText},     {QStringLiteral("mathrm"), &Parser::parseText},
        {QStringLiteral("pmat"), &Parser::parseBracketed}, {QStringLiteral("bmat"), &Parser::parseBracketed},
        {QStringLiteral("vmat"), &Parser::parseBracketed}, {QStringLiteral("cases"), &Parser::parseBracketed},
    };
    return s;
  }

  // Two children are stored whatever the input holds, because the layout reads both by index.
  // Braces are optional: \frac12 takes "1" and then "2".
  void parseFrac(const QString&, std::vector<Node>& items) {
    Node f;
    f.kind = Node::Kind::Frac;
    f.children.push_back(parseArgument());
    f.children.push_back(parseArgument());
    for (Node& part : f.children) trimBlanks(part);
    items.push_back(std::move(f));
  }

  void parseSqrt(const QString&, std::vector<Node>& items) {
    Node r;
    r.kind = Node::Kind::Sqrt;
    r.children.push_back(parseArgument());
    trimBlanks(r.children.back());
    items.push_back(std::move(r));
  }

  // \text{...} and \mathrm{...}: the argument upright, in line.
  void parseText(const QString&, std::vector<Node>& items) {
    // Saved rather than simply switched off afterwards, so the rest of an outer \text stays
    // upright after an inner one ends.
    const bool saved = textMode_;
    textMode_ = true;
    Node body = parseArgument();
    textMode_ = saved;
    // The pieces join the surrounding row directly, so a script after \text{max} attaches to its
    // last character.
    for (Node& n : body.children) items.push_back(std::move(n));
  }

  void parseBracketed(const QString& name, std::vector<Node>& items) {
    const BracketKind kind = name == QLatin1String("pmat")   ? BracketKind::Round
                             : name == QLatin1String("bmat") ? BracketKind::Square
                             : name == QLatin1String("vmat") ? BracketKind::Bars
                                                             : BracketKind::Brace;
    items.push_back(parseMatrix(kind));
  }

  static Node makeDots(DotsKind kind) {
    Node n;
    n.kind = Node::Kind::Dots;
    n.dots = kind;
    return n;
  }

  // {a & b \\ c & d}; a trailing \\ adds no row; short rows are padded.
  Node parseMatrix(BracketKind kind) {
    std::vector<std::vector<Node>> rows(1);
    skipBlanks();
    if (peek() != '{') {
      // Without a brace the single argument becomes a 1 by 1 matrix.
      rows.back().push_back(parseArgument());
    } else {
      ++pos_;
      while (true) {
        // Returns at the end of input, '&', a row break or '}'. The tests below handle all four,
        // and each pass either consumes a separator or leaves the loop, so the loop ends.
        Node cell = parseRow(kStopBrace | kStopCell);
        trimBlanks(cell);
        rows.back().push_back(std::move(cell));
        if (atEnd()) break;
        if (peek() == '&') {
          ++pos_;
        } else if (atRowBreak()) {
          pos_ += 2;
          rows.emplace_back();
        } else {  // '}'
          ++pos_;
          break;
        }
      }
    }
    if (rows.size() > 1 && rows.back().size() == 1 && rows.back().front().children.empty())
      rows.pop_back();
    Node m;
    m.kind = Node::Kind::Matrix;
    m.bracket = kind;
    m.rows = int(rows.size());
    for (const auto& r : rows) m.cols = std::max(m.cols, int(r.size()));
    for (auto& r : rows) {
      // Fills short rows with empty cells, so that children holds exactly rows * cols cells in row
      // order. Rows of 2 and 1 cells give a 2 by 2 matrix whose last cell is empty.
      r.resize(size_t(m.cols));
      for (Node& cell : r) m.children.push_back(std::move(cell));
    }
    return m;
  }

  QList<uint> src_;
  qsizetype pos_ = 0;
  // Counts the open groups and commands; every increment is paired with a decrement once the
  // nested call returns.
  int depth_ = 0;
  bool textMode_ = false;
};

// Writes the tree in one line, with braces around every row but the outermost. "a+b" gives "i:a
// b:+ i:b", and "x^2" gives "S(i:x,^{t:2})".
QString describeNode(const Node& n, bool nested) {
  auto list = [](const std::vector<Node>& nodes, qsizetype from, qsizetype to, QChar sep) {
    QStringList parts;
    for (qsizetype i = from; i < to; ++i) parts << describeNode(nodes[size_t(i)], true);
    return parts.join(sep);
  };
  switch (n.kind) {
    case Node::Kind::Row: {
      const QString body = list(n.children, 0, qsizetype(n.children.size()), QLatin1Char(' '));
      return nested ? QLatin1Char('{') + body + QLatin1Char('}') : body;
    }
    case Node::Kind::Text: {
      // Indexed by the enum value, so the order must follow TextStyle; the dots and bracket names
      // below depend on their enums in the same way.
      static const char* prefix[] = {"t:", "i:", "b:", "r:", "L:"};
      return QLatin1String(prefix[int(n.style)]) + n.text;
    }
    case Node::Kind::Space:
      return n.blank ? QStringLiteral("sp") : QStringLiteral("sp:") + QString::number(n.em, 'g', 3);
    case Node::Kind::Dots: {
      static const char* kinds[] = {"low", "c", "v", "d"};
      return QStringLiteral("dots:") + QLatin1String(kinds[int(n.dots)]);
    }
    case Node::Kind::Script: {
      QString s = QStringLiteral("S(") + describeNode(n.children[0], true);
      if (n.hasSub) s += QStringLiteral(",_") + describeNode(n.children[1], true);
      if (n.hasSup) s += QStringLiteral(",^") + describeNode(n.children[2], true);
      return s + QLatin1Char(')');
    }
    case Node::Kind::Frac:
      return QStringLiteral("frac(") + list(n.children, 0, 2, QLatin1Char(',')) + QLatin1Char(')');
    case Node::Kind::Sqrt:
      return QStringLiteral("sqrt(") + list(n.children, 0, 1, QLatin1Char(',')) + QLatin1Char(')');
    case Node::Kind::Matrix: {
      static const char* names[] = {"pmat", "bmat", "vmat", "cases"};
      // The size comes before the cells, which are listed row by row: a round 1 by 2 matrix of a
      // and b is "pmat1x2({i:a},{i:b})".
      return QLatin1String(names[int(n.bracket)]) + QStringLiteral("%1x%2(").arg(n.rows).arg(n.cols) +
             list(n.children, 0, qsizetype(n.children.size()), QLatin1Char(',')) + QLatin1Char(')');
    }
  }
  return {};
}

}  // namespace

Node parseMarkup(const QString& markup) { return Parser(markup).parseAll(); }

QString describe(const Node& node) { return describeNode(node, false); }

}  // namespace fx
