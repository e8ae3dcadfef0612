// The proof windows' documents as the window lays them out at its width:
// every line the window breaks a step or statement into reads as a
// textbook's line. Read from the real widgets, so what is checked is what a
// student sees: a table of the documents that used to break badly, then
// every document of every window over drawn papers.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chapter2/paper/inputs.h"
#include "chapter3/paper/inputs.h"
#include "chapter4/paper/inputs.h"
#include "chapter5/paper/inputs.h"
#include "platform/core/rng.h"
#include "platform/formula/formula_view.h"
#include "platform/twips.h"
#include "proof/model/variants.h"
#include "proof/window/linebreak.h"
#include "proof/window/proofwindow.h"
#include "tests/proof/input_host.h"
#include "tests/tools/sheet_fixture.h"

namespace {

using proof::ProofWindow;

std::unique_ptr<ProofWindow> windowFor(const std::string& name, const proof::ProofInput& in) {
  auto w = std::make_unique<ProofWindow>(*proof::descriptor(name), std::make_unique<prooftest::InputHost>(in));
  w->Form_Load();
  return w;
}

// The tokens of a markup line: a command (\name or \ and one character) or
// one character.
QStringList tokens(const QString& line) {
  static const QRegularExpression re(QStringLiteral(R"(\\[A-Za-z]+|\\.|.)"),
                                     QRegularExpression::UseUnicodePropertiesOption);
  QStringList out;
  for (auto it = re.globalMatch(line); it.hasNext();) out << it.next().captured();
  return out;
}

// What a textbook never prints as a line: a bracket or bar left open or
// closed from the line before, a relation or a sign at its end, fewer than
// four characters.
std::vector<std::string> lineFaults(const QString& line) {
  std::vector<std::string> out;
  const QStringList t = tokens(line);
  const struct {
    const char* open;
    const char* close;
  } pairs[] = {{"(", ")"}, {"[", "]"}, {"{", "}"}, {"\\{", "\\}"}, {"（", "）"}};
  for (const auto& p : pairs) {
    int depth = 0;
    for (const QString& k : t) {
      depth += k == QString::fromUtf8(p.open) ? 1 : k == QString::fromUtf8(p.close) ? -1 : 0;
      if (depth < 0) break;
    }
    if (depth != 0) out.push_back(std::string("unbalanced ") + p.open + p.close);
  }
  int bars = 0, depth = 0;
  for (const QString& k : t) {
    depth += k == QStringLiteral("{") ? 1 : k == QStringLiteral("}") ? -1 : 0;
    if (depth == 0 && k == QStringLiteral("|")) ++bars;
  }
  if (bars % 2) out.push_back("a bar left open");
  QString last;
  int visible = 0;
  for (const QString& k : t) {
    if (k == QStringLiteral(" ") || k == QStringLiteral("{") || k == QStringLiteral("}") || k == QStringLiteral("^") ||
        k == QStringLiteral("_"))
      continue;
    last = k;
    ++visible;
  }
  static const QStringList relationsAndSigns = {
      QStringLiteral("="),   QStringLiteral("<"),    QStringLiteral(">"),     QStringLiteral("\\ne"),
      QStringLiteral("\\neq"), QStringLiteral("\\le"), QStringLiteral("\\leq"), QStringLiteral("\\ge"),
      QStringLiteral("\\geq"), QStringLiteral("+"),   QStringLiteral("-"),     QStringLiteral("\\times"),
      QStringLiteral("\\cdot"), QStringLiteral("\\pm")};
  if (relationsAndSigns.contains(last)) out.push_back("ends in " + last.toStdString());
  if (visible < 4) out.push_back("a fragment");
  return out;
}

QString squeezed(QString s) { return s.remove(QLatin1Char(' ')); }

// The lines of a document as laid out, and their faults: a line the window
// broke out of a longer one is checked whole, a line as its author wrote it
// (such as "证明") may be short.
struct LaidOut {
  QStringList lines;
  std::vector<std::string> faults;
};

LaidOut laidOut(ProofWindow* w, const QString& document, const proof::Document& written,
                const proof::Numbers& numbers) {
  LaidOut out;
  QWidget* doc = w->ctl(document);
  const auto views = doc->findChildren<fx::FormulaView*>();
  std::size_t line = 0;
  QString sofar;
  int pieces = 0;
  for (auto* v : views) {
    const QString m = v->markup();
    out.lines << m;
    if (v->x() + v->sizeHint().width() > doc->width()) out.faults.push_back("wider than the document: " + m.toStdString());
    const QString whole = line < written.size() ? squeezed(QString::fromStdString(proof::fill(written[line], numbers))) : QString();
    sofar += squeezed(m);
    ++pieces;
    for (const std::string& f : lineFaults(m))
      if (f != "a fragment" || sofar != whole || pieces > 1) out.faults.push_back(f + ": " + m.toStdString());
    if (sofar == whole) {
      ++line;
      sofar.clear();
      pieces = 0;
    }
  }
  if (line != written.size()) out.faults.push_back("the lines do not hold the document's text");
  return out;
}

// The window for a paper's input, and the numbers it filled in: the same
// draws for both.
struct Opened {
  std::unique_ptr<ProofWindow> window;
  proof::Numbers numbers;
};

Opened open(const std::string& name, const proof::ProofInput& in) {
  const proof::Descriptor& d = *proof::descriptor(name);
  rnd::seed(77);
  Opened o{windowFor(name, in), {}};
  rnd::seed(77);
  if (d.numbers) o.numbers = d.numbers(in.captions, [] { return rnd::U(); });
  return o;
}

class ProofLayoutTest : public sheettest::DesignScreenTest {};

// The rules on lines measured by their characters: where each line breaks
// when it must, and where it must not.
TEST(ProofLineBreak, BreaksOnlyWhereATextbookDoes) {
  const auto chars = [](const QString& m) { return proof::visibleLength(m); };
  const struct {
    const char* line;
    int width;  // in characters
    QStringList pieces;
  } rows[] = {
      // Before a sign, never after it nor inside the brackets.
      {"({-6k_1} + 2k_2 - 3k_3)\\alpha_1 + (7k_1 - 3k_3)\\alpha_3 = 0", 18,
       {"({-6k_1} + 2k_2 - 3k_3)\\alpha_1", "+ (7k_1 - 3k_3)\\alpha_3 = 0"}},
      // After the punctuation rather than inside the words.
      {"因为 A 为列满秩矩阵，所以齐次线性方程组只有零解", 16, {"因为 A 为列满秩矩阵，", "所以齐次线性方程组只有零解"}},
      // "s - r" and "s 元" stay whole; no line of fewer than four characters.
      {"则两个方程组的基础解系都含 s - r 个向量", 15, {"则两个方程组的基础解系都含", "s - r 个向量"}},
      {"它们都是 s 元齐次线性方程组", 10, {"它们都是 s 元齐次线", "性方程组"}},
      {"所以 R(B) \\ge 3", 4, {"所以 R(B) \\ge 3"}},
      // A bracket that cannot fit stays whole, and so does a line whose
      // only break would leave two characters alone.
      {"设 x（这里的说明很长很长很长）成立", 6, {"设 x（这里的说明很长很长很长）成立"}},
      {"设 x（这里的说明很长很长很长）都能成立", 6, {"设 x（这里的说明很长很长很长）", "都能成立"}},
  };
  for (const auto& r : rows)
    EXPECT_EQ(proof::wrapLine(QString::fromUtf8(r.line), chars, r.width), r.pieces) << r.line;
}

// The documents that broke badly, in the window at its width: each is
// broken into several lines, none of them faulty, and together they hold the
// document's text.
TEST_F(ProofLayoutTest, DocumentsThatBrokeBadlyNowBreakAsATextbookDoes) {
  // Chapter 4's first proof with a dense relation matrix.
  proof::ProofInput dense;
  const char* entries[] = {"+7", "-7", "-6", "+8", "+0", "+2", "+7", "-3", "-3"};
  for (int i = 0; i < 9; ++i) dense.captions.setCaption(ans::arrayName("Lab4T18_1", i), entries[i]);
  const struct {
    const char* window;
    proof::ProofInput input;
    std::vector<int> steps;
  } rows[] = {
      {"Frmch4T18_1", dense, {1, 5, 6, 7, 13}},
      {"Frmch4T18_2", {}, {1, 9, 16, 17, 18}},
      {"Frmch3t18_3", {}, {1, 2, 5}},
      {"Frmch4T18_3", {}, {1, 10, 12, 16, 18}},
  };
  for (const auto& r : rows) {
    const Opened o = open(r.window, r.input);
    const proof::Content& c = *proof::content(r.window);
    for (int step : r.steps) {
      const proof::Document& written = c.steps[static_cast<size_t>(step - 1)];
      const LaidOut l =
          laidOut(o.window.get(), QString::fromStdString(ans::arrayName("OLE1", step - 1)), written, o.numbers);
      EXPECT_GT(l.lines.size(), static_cast<qsizetype>(written.size()) - 1) << r.window << " step " << step;
      EXPECT_GE(l.lines.size(), 2) << r.window << " step " << step;
      for (const std::string& f : l.faults) ADD_FAILURE() << r.window << " step " << step << ": " << f;
    }
  }
}

// Every document of every window, filled with the numbers of drawn papers:
// no faulty line, none wider than its document.
TEST_F(ProofLayoutTest, EveryDocumentOfEveryWindowBreaksAsATextbookDoes) {
  int windows = 0;
  for (int chapter = 2; chapter <= 5; ++chapter) {
    std::set<std::pair<std::string, int>> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      rnd::seed(seed);
      std::any in;
      std::string window;
      switch (chapter) {
        case 2: {
          const ch2::Paper p = ch2::generate();
          window = "Frmch2t18";
          in = ch2::solutionInput(p, window);
          break;
        }
        case 3: {
          const ch3::Paper p = ch3::generate();
          window = proof::variant(3, p.T18Variant).window;
          in = ch3::solutionInput(p, window);
          break;
        }
        case 4: {
          const ch4::Paper p = ch4::generate();
          window = proof::variant(4, p.T18Variant).window;
          in = ch4::solutionInput(p, window);
          break;
        }
        default: {
          const ch5::Paper p = ch5::generate();
          window = proof::variant(5, p.T18Variant).window;
          in = ch5::solutionInput(p, window);
          break;
        }
      }
      const auto* input = std::any_cast<proof::ProofInput>(&in);
      ASSERT_NE(input, nullptr) << chapter << " seed " << seed;
      // A few papers of each statement.
      const auto key = std::make_pair(window, input->statement);
      if (seen.count(key) && seed % 4) continue;
      seen.insert(key);
      const Opened o = open(window, *input);
      ++windows;
      const proof::Content& c = *proof::content(window);
      std::vector<std::pair<QString, const proof::Document*>> documents = {
          {QStringLiteral("OLE2"), &c.statements.at(static_cast<size_t>(input->statement)).text}};
      for (int s = 0; s < proof::steps(window); ++s)
        documents.emplace_back(QString::fromStdString(ans::arrayName("OLE1", s)), &c.steps[static_cast<size_t>(s)]);
      for (const auto& [name, written] : documents)
        for (const std::string& f : laidOut(o.window.get(), name, *written, o.numbers).faults)
          ADD_FAILURE() << window << " seed " << seed << " " << name.toStdString() << ": " << f;
    }
  }
  EXPECT_GT(windows, 40);
}

}  // namespace
