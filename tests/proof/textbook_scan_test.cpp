// Every test window's sheet, solution windows and proof windows read as a
// textbook prints numbers: what they show of many drawn papers, each formula
// and label by the rules of the proof windows' filled documents, and each
// line as the student reads it, its pieces joined (textbook_check.h). The
// comprehensive test is drawn until every bank problem has shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chapter1/chapter1.h"
#include "chapter2/chapter2.h"
#include "chapter3/chapter3.h"
#include "chapter4/chapter4.h"
#include "chapter5/chapter5.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/formula/formula_view.h"
#include "proof/window/proofwindow.h"
#include "shell/sheetwidgets.h"
#include "shell/testframe.h"
#include "tests/comprehensive/zh_seeds.h"
#include "tests/proof/textbook_check.h"
#include "tests/tools/sheet_fixture.h"

namespace {

using sheettest::flush;

// Each test window, the names of its generate and submit buttons.
struct Window {
  const char* form;
  const char* generate;
  const char* submit;
};
constexpr Window kWindows[] = {{"Form0", "Command1", "Command2"},  {"Form20", "Command1", "Command2"},
                               {"Form30", "Command1", "Command2"}, {"Form40", "Command3", "Command4"},
                               {"Form50", "Command1", "Command2"}, {"Frmzonghe", "Command1", "Command2"}};

class TextbookScan : public sheettest::DesignScreenTest {
 protected:
  void SetUp() override {
    DesignScreenTest::SetUp();
    ch1::registerForms();
    ch2::registerForms();
    ch3::registerForms();
    ch4::registerForms();
    ch5::registerForms();
    zh::registerForms();
    proof::registerForms();
  }

  // The test window with the paper of `seed`, the whole sheet built.
  static shell::TestFrame* generate(const Window& w, std::uint64_t seed) {
    auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(QString::fromLatin1(w.form)));
    if (!f) return nullptr;
    rnd::setNextSeed(seed);
    f->findChild<QPushButton*>(QString::fromLatin1(w.generate))->click();
    flush();
    f->buildAsAtOnce();
    return f;
  }
  static void submit(shell::TestFrame* f, const Window& w) {
    msg::queueAnswer(msg::Result::Yes);
    f->findChild<QPushButton*>(QString::fromLatin1(w.submit))->click();
    flush();
    msg::clearShown();
  }
  // The solution window `name` opened by its button on the submitted paper.
  static QWidget* solution(shell::TestFrame* f, const QString& name) {
    const QStringList& names = f->sheet().solutionWindows();
    const qsizetype i = names.indexOf(name);
    if (i < 0) return nullptr;
    f->sheet().solutionButtons()[static_cast<std::size_t>(i)]->click();
    flush();
    return vb::forms::find(name);
  }

  // Every fault of the texts a window shows, each once, with the text: each
  // formula and label alone, then each line, then what stands alone (a
  // matrix's cells, a system's rows).
  static void scan(QWidget* w, const std::string& where, std::map<std::string, std::string>& found) {
    for (auto* v : w->findChildren<fx::FormulaView*>())
      if (v->isVisibleTo(w))
        for (const std::string& f : prooftest::markupFaults(v->markup(), true))
          found.emplace(v->markup().toStdString(), where + ": " + f);
    for (auto* l : w->findChildren<QLabel*>())
      if (l->isVisibleTo(w))
        for (const std::string& f : prooftest::textFaults(l->text()))
          found.emplace(l->text().toStdString(), where + " " + l->objectName().toStdString() + ": " + f);
    std::vector<QString> lines, alone;
    std::vector<std::pair<QString, std::string>> joins;
    prooftest::windowLines(w, lines, alone, &joins);
    lines.insert(lines.end(), alone.begin(), alone.end());
    for (const QString& l : lines)
      for (const std::string& f : prooftest::lineFaults(l)) found.emplace(l.toStdString(), where + ": " + f);
    for (const auto& [l, f] : joins) found.emplace(l.toStdString() + " (" + f + ")", where + ": " + f);
  }

  // The lines of a window as the student reads them, without blanks: "α_{5}=-1/3α_{1}+2/3α_{3}".
  static std::vector<QString> readLines(QWidget* w) {
    std::vector<QString> lines, alone;
    prooftest::windowLines(w, lines, alone);
    lines.insert(lines.end(), alone.begin(), alone.end());
    for (QString& l : lines) l.remove(QLatin1Char(' ')).remove(prooftest::kGap);
    return lines;
  }
};

// The rules of a line: what a textbook never prints is found, what it does
// print passes (input hints, sums of counts, conditions after a relation).
TEST(TextbookLines, FaultsAreFoundAndTextbookLinesPass) {
  const char* wrong[] = {
      "|A^{-1}+1A+9E|",   "=-1λ^{2}+(x+8)λ",    "=-λ^{3}+0λ^{2}+(x+8)λ", "α_{4}=1/2α_{1}+0α_{2}",
      "|7E|=( 7)^{n}≠0",  "+30y-7z-30w=8",      "x = +2b+4c",            "f=-1x^{2}+11y^{2}",
      "2×-3",             "x+-3",               "…- 1 ▦",                "R(-1E+A)",
      "0-a",
  };
  const char* right[] = {
      "|A^{-1}+A+9E|=□",      "=-λ^{3}+(x+8)λ-7x-23", "α_{4}=1/2α_{1}",       "|7E|=7^{n}≠0",
      "30y-7z-30w=8",         "a=1 and b<>2",         "0 + 1 + 2 + 0 + 4 = 7", "(-1)^{r}▦>0(r=1,2,…,n)",
      "2×(-3)",               "A^{-1}B",              "…+ ▦",                  "第1列",
      "-a",                   "0 = 0",
  };
  for (const char* l : wrong) EXPECT_FALSE(prooftest::lineFaults(QString::fromUtf8(l)).empty()) << l;
  for (const char* l : right) {
    const auto found = prooftest::lineFaults(QString::fromUtf8(l));
    EXPECT_TRUE(found.empty()) << l << ": " << (found.empty() ? "" : found.front());
  }
}

// Pieces of a line as the sheets set them: what a paper writes and the fixed
// texts around it. Set side by side with the room between words, the
// checker finds each join a textbook does not print; set by the line kit,
// none.
TEST(TextbookJoins, TheLineKitJoinsBracketsCoefficientsAndOperations) {
  using Align = shell::SheetLine::Align;
  struct Piece {
    const char* text;
    Align align = Align::Baseline;
  };
  const std::vector<std::vector<Piece>> lines = {
      {{"6"}, {"AB + ("}, {"-5"}, {"C)"}},                                 // 6AB + (-5C)
      {{"A"}, {"2", Align::Super}, {"+8A+23E = O"}},                       // A² + 8A + 23E = O
      {{"20"}, {"x"}, {"2", Align::Super}, {"+20"}, {"y"}, {"2", Align::Super}, {"+ c"}, {"z"},
       {"2", Align::Super}, {"-16"}, {"xz"}},                              // 20x² + 20y² + cz² - 16xz
      {{"则"}, {"5"}, {"α"}, {"1", Align::Sub}, {"-3"}, {"α"}, {"2", Align::Sub}},  // 5α₁ - 3α₂
      {{"k"}, {"2", Align::Sub}, {"ξ"}, {"2", Align::Sub}, {"("}, {"k"}, {"1", Align::Sub}, {"是常数)"}},  // (k₁ 是常数)
  };
  const QFont text = vb::songti(12), script = vb::songti(9);
  for (bool kit : {false, true}) {
    QWidget page;
    page.resize(900, 60 * int(lines.size()));
    page.setStyleSheet(QStringLiteral("background: white;"));
    int top = 10;
    for (const auto& pieces : lines) {
      shell::SheetLine line(10, text);
      int x = 10;
      const Piece* before = nullptr;
      shell::MathLabel* previous = nullptr;
      for (const Piece& p : pieces) {
        const bool small = p.align != Align::Baseline;
        shell::MathLabel* l = shell::makeMath(&page, QString(), QString::fromUtf8(p.text), small ? script : text);
        l->resize(l->sizeHint());
        if (kit) {
          // As the sheet builds it.
          if (previous && !small) shell::showSignAfter(previous, before->align != Align::Baseline, l);
          line.add(l, p.align);
        } else {
          // The words' room, every piece on one top.
          l->move(x, top + (small ? 0 : 4));
          x += l->width() + 2;
        }
        before = &p;
        previous = l;
      }
      if (kit) line.place(top);
      top += 60;
    }
    page.show();
    std::vector<QString> read, alone;
    std::vector<std::pair<QString, std::string>> joins;
    prooftest::windowLines(&page, read, alone, &joins);
    ASSERT_EQ(read.size(), lines.size()) << kit;
    if (kit) {
      for (const auto& [line, fault] : joins) ADD_FAILURE() << line.toStdString() << ": " << fault;
    } else {
      // Each line holds one fault or more.
      std::set<QString> faulty;
      for (const auto& j : joins) faulty.insert(j.first);
      EXPECT_EQ(faulty.size(), lines.size());
    }
  }
}

// The drawn papers of every window: each chapter's first seeds, the
// comprehensive test's until each bank problem has shown; every solution
// window of the submitted paper and the proof window of its problem 18.
TEST_F(TextbookScan, EveryWindowPrintsItsNumbersAsATextbookDoes) {
  std::map<std::string, std::string> found;
  std::set<QString> solutionWindows, buttonWindows;
  int proofWindows = 0;
  std::vector<std::uint64_t> bankSeeds;
  for (int k = 1; k <= zh::kProblems; ++k) bankSeeds.push_back(zhtest::seedDrawing(k));
  for (const Window& w : kWindows) {
    const bool bank = QString::fromLatin1(w.form) == QStringLiteral("Frmzonghe");
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t s = 1; s <= 40; ++s) seeds.push_back(s);
    if (bank) seeds.insert(seeds.end(), bankSeeds.begin(), bankSeeds.end());
    for (std::uint64_t seed : seeds) {
      shell::TestFrame* f = generate(w, seed);
      ASSERT_NE(f, nullptr) << w.form;
      const std::string at = " seed " + std::to_string(seed);
      scan(f, w.form + at, found);
      // Problem 18's proof window, opened from the sheet.
      for (auto* b : f->findChildren<QPushButton*>()) {
        if (!b->objectName().contains(QStringLiteral("ZMT")) || !b->isVisibleTo(f)) continue;
        b->click();
        flush();
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top->isVisible() && top->objectName().startsWith(QStringLiteral("Frmch"))) {
            ++proofWindows;
            scan(top, top->objectName().toStdString() + at, found);
            vb::forms::unload(top->objectName());
            flush();
          }
      }
      submit(f, w);
      const QStringList& names = f->sheet().solutionWindows();
      buttonWindows.insert(names.begin(), names.end());
      for (std::size_t i = 0; i < f->sheet().solutionButtons().size(); ++i) {
        vb::CommandButton* button = f->sheet().solutionButtons()[i];
        if (!button->isVisibleTo(f)) continue;
        button->click();
        flush();
        const QString& name = names[static_cast<qsizetype>(i)];
        QWidget* window = vb::forms::find(name);
        if (!window) continue;
        solutionWindows.insert(name);
        scan(window, name.toStdString() + " " + button->objectName().toStdString() + at, found);
        vb::forms::unload(name);
        flush();
      }
    }
  }
  // Every solution window of the six tests; proof windows of every kind.
  EXPECT_EQ(solutionWindows, buttonWindows);
  EXPECT_GT(proofWindows, 150);
  for (const auto& [text, where] : found) ADD_FAILURE() << where << ": " << text;
}

// The first comprehensive paper whose bank problem k holds what `holds`
// asks of it.
std::uint64_t bankSeed(int k, bool (*holds)(const zh::Paper&)) {
  for (std::uint64_t seed = zhtest::seedDrawing(k);; seed = zhtest::seedDrawing(k, seed + 1))
    if (holds(zhtest::paperOf(seed))) return seed;
}

// The texts the students found wrong, on papers that draw them: each line
// read as it shows, then the whole window by the rules.
TEST_F(TextbookScan, TheReportedTextsPrintAsATextbookDoes) {
  // Problem 28 of the inverse with a = 1; a third equation of 37 and of 39
  // without x.
  const std::uint64_t unitA = bankSeed(28, [](const zh::Paper& p) { return p.zhT28.variant == 2 && p.zhT28.a == 1; });
  const std::uint64_t noX37 = bankSeed(37, [](const zh::Paper& p) { return p.zhT37[2][0] == 0; });
  const std::uint64_t noX39 = bankSeed(39, [](const zh::Paper& p) { return p.zhT39[2][0] == 0; });
  const zh::Paper p28 = zhtest::paperOf(unitA), p37 = zhtest::paperOf(noX37), p39 = zhtest::paperOf(noX39);
  const auto q = [](const std::string& s) { return QString::fromStdString(s); };
  struct Case {
    const char* what;
    Window window;
    std::uint64_t seed;
    const char* solution;  // the window the paper's button opens; nullptr: the sheet
    QString line;          // a line it shows, blanks left out
  };
  const Case cases[] = {
      {"|3E| = 3^n, not ( 3)^n", kWindows[1], 46, "Frm2T14",
       QStringLiteral("等式两边取行列式，得|(A+10E)(A-7E)|=|3E|=3^{n}≠0")},
      {"no term 0α, no coefficient 1", kWindows[3], 15, "Frm4T11", QStringLiteral("-1/3α_{1}+2/3α_{3}+4/9α_{4}")},
      {"no term 0λ²", kWindows[4], 10, "Frm5T12", QStringLiteral("=-λ^{3}+(-10x+123)λ-30x+342，")},
      {"problem 28: |A⁻¹ + A + bE|", kWindows[5], unitA, nullptr,
       QStringLiteral("|A^{-1}+A") + q(p28.caption("LabzhT28(3)")) + QStringLiteral("E|=□")},
      {"problem 37: a third equation without x", kWindows[5], noX37, nullptr, q(p37.caption("LabzhT37(2)"))},
      {"problem 39: a third equation without x", kWindows[5], noX39, nullptr, q(p39.caption("LabzhT39(2)"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shell::TestFrame* f = generate(c.window, c.seed);
    ASSERT_NE(f, nullptr);
    QWidget* w = f;
    if (c.solution) {
      submit(f, c.window);
      w = solution(f, QString::fromLatin1(c.solution));
      ASSERT_NE(w, nullptr);
    }
    const std::vector<QString> lines = readLines(w);
    EXPECT_TRUE(std::ranges::any_of(lines, [&c](const QString& l) { return l.contains(c.line); }))
        << c.line.toStdString();
    std::map<std::string, std::string> found;
    scan(w, c.what, found);
    for (const auto& [text, where] : found) ADD_FAILURE() << where << ": " << text;
    vb::forms::unloadAll();
    flush();
  }
}

}  // namespace
