// The worked-solution windows of the true/false problems 1 to 5: for every
// statement of every bank the one fact it rests on is marked and named, the
// verdict follows the statement's key, and the same windows explain bank
// problems 12 to 16 from a comprehensive paper's input under the
// comprehensive caption.
#include <gtest/gtest.h>

#include <QWidget>
#include <any>
#include <map>
#include <vector>

#include "chapter5/chapter5.h"
#include "tests/tools/layout_check.h"
#include "tests/chapter5/solutions/solution_fixture.h"
#include "shell/solutionframe.h"

namespace {

using shell::Source;
using ch5test::cap;

using paperwin::label1;
QString ole1(int i) { return vb::arrayName(QStringLiteral("OLE1"), i); }

// Each window as its design lays it out: the controls of each fact, the
// closing labels, and the fact that decides each statement of the bank.
struct Window {
  const char* name;
  int bankSize;
  std::vector<std::vector<QString>> facts;  // the controls of fact 1, 2, ...
  int by, number, verdict;                   // "由", the fact's number, the verdict
  std::map<int, int> factOf;                 // statement -> fact
};

std::vector<QString> l1(std::initializer_list<int> is) {
  std::vector<QString> out;
  for (int i : is) out.push_back(label1(i));
  return out;
}

const Window& window(int k) {
  static const std::vector<Window> windows = {
      {"Frm5T1", 9, {l1({1}), l1({2}), l1({3}), l1({4, 5})}, 6, 7, 9,
       {{1, 1}, {3, 1}, {4, 1}, {2, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 4}}},
      {"Frm5T2",
       12,
       {{label1(1), ole1(0), label1(2)}, {label1(3), ole1(1)}, l1({4}), l1({5}), l1({6}), l1({7, 8})},
       9,
       10,
       12,
       {{1, 1}, {2, 1}, {5, 2}, {8, 2}, {9, 2}, {6, 3}, {7, 3}, {10, 3}, {11, 4}, {3, 5}, {4, 5}, {12, 6}}},
      {"Frm5T3", 12, {l1({1, 2}), l1({3}), l1({4}), l1({5}), l1({6})}, 7, 8, 10,
       {{9, 1}, {10, 1}, {11, 1}, {12, 1}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {5, 4}, {7, 4}, {6, 5}, {8, 5}}},
      {"Frm5T4", 12, {l1({4}), l1({5}), l1({6}), l1({7}), l1({8}), l1({9}), l1({10})}, 11, 12, 14,
       {{3, 1}, {4, 1}, {11, 2}, {12, 3}, {5, 4}, {6, 4}, {1, 5}, {8, 5}, {2, 6}, {7, 7}, {9, 7}, {10, 7}}},
      // Statement 7 (|A| > 0) is in no list and falls to the last fact.
      {"Frm5T5", 13, {l1({1}), l1({2}), l1({3}), l1({4}), l1({5}), l1({6}), l1({7})}, 8, 9, 11,
       {{4, 1}, {1, 2}, {2, 2}, {3, 2}, {6, 3}, {5, 4}, {8, 5}, {9, 5}, {10, 5}, {11, 5}, {12, 6}, {13, 7}, {7, 7}}},
  };
  return windows[static_cast<std::size_t>(k - 1)];
}

const QColor kMarked(0, 255, 100), kWhite(255, 255, 255);

QString verdict(const std::string& key) { return key == "1" ? QStringLiteral("正确的。") : QStringLiteral("错误的。"); }

// A paper's input naming statement n.
ch5::StatementInput statement(int n) { return ch5::StatementInput{n}; }

class Ch5Solutions1to5 : public ch5test::SolutionWindows<ch5::registerSolutions1to5> {
 protected:
  // Window k handed statement n of its bank, as the chapter paper hands it.
  static vb::Form* openOn(int k, int n) {
    return open(QString::fromLatin1(window(k).name), statement(n), Source::Chapter);
  }

  // The fact `marked` (0: none) alone carries the marking colour.
  static void expectMarked(vb::Form* f, const Window& w, int marked, const std::string& what) {
    for (std::size_t i = 0; i < w.facts.size(); ++i)
      for (const QString& name : w.facts[i]) {
        QWidget* c = f->findChild<QWidget*>(name);
        ASSERT_NE(c, nullptr) << w.name << " " << name.toStdString();
        EXPECT_EQ(vb::backColor(c), static_cast<int>(i) + 1 == marked ? kMarked : kWhite)
            << w.name << " " << name.toStdString() << " " << what;
      }
  }
};

TEST_F(Ch5Solutions1to5, EveryStatementMarksItsFactAndStatesTheKey) {
  for (int k = 1; k <= 5; ++k) {
    const Window& w = window(k);
    ASSERT_EQ(static_cast<int>(w.factOf.size()), w.bankSize);
    for (int n = 1; n <= w.bankSize; ++n) {
      vb::Form* f = openOn(k, n);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->caption(), QStringLiteral("第%1题解答").arg(k));
      const int fact = w.factOf.at(n);
      const std::string what = "statement " + std::to_string(n);
      expectMarked(f, w, fact, what);
      EXPECT_EQ(cap(f, label1(w.number)), QStringLiteral("(%1)").arg(fact)) << w.name << " " << what;
      EXPECT_EQ(cap(f, label1(w.verdict)), verdict(ch5::tfKey(k, n))) << w.name << " " << what;
      vb::forms::unload(QString::fromLatin1(w.name));
    }
  }
}

TEST_F(Ch5Solutions1to5, ADrawnPaperIsExplained) {
  for (std::uint64_t seed : {2u, 10u, 21u}) {
    const ch5::Paper p = ch5test::drawPaper(seed);
    ch5test::usePaper(p);
    for (int k = 1; k <= 5; ++k) {
      const Window& w = window(k);
      vb::Form* f = open(QString::fromLatin1(w.name));
      const int fact = w.factOf.at(p.tfStatement[k]);
      expectMarked(f, w, fact, "seed " + std::to_string(seed));
      EXPECT_EQ(cap(f, label1(w.number)), QStringLiteral("(%1)").arg(fact));
      EXPECT_EQ(cap(f, label1(w.verdict)), verdict(p.caption(ch5::tfKeyLabel(k))));
    }
    ch5test::unloadAll();
  }
}

TEST_F(Ch5Solutions1to5, NoStatementNumberMarksNothing) {
  // A number that names no statement: the first four windows keep their
  // design number, the fifth falls to its last fact.
  const char* designNumbers[] = {"(4)", "(6)", "(5)", "(6)", "(7)"};
  struct Case {
    const char* what;
    std::any input;
  };
  const Case cases[] = {{"0", statement(0)}, {"99", statement(99)}, {"-1", statement(-1)}};
  for (const Case& c : cases) {
    for (int k = 1; k <= 5; ++k) {
      const Window& w = window(k);
      vb::Form* f = open(QString::fromLatin1(w.name), c.input, Source::Chapter);
      expectMarked(f, w, k == 5 ? 7 : 0, std::string("number <") + c.what + ">");
      EXPECT_EQ(cap(f, label1(w.number)), QString::fromLatin1(designNumbers[k - 1])) << w.name;
      EXPECT_EQ(cap(f, label1(w.verdict)), QStringLiteral("错误的。"));
      vb::forms::unload(QString::fromLatin1(w.name));
    }
  }
}

TEST_F(Ch5Solutions1to5, TheStatementIsTheOneHanded) {
  // Statement 9, which is false.
  vb::Form* f = openOn(1, 9);
  expectMarked(f, window(1), 4, "handed 9");
  EXPECT_EQ(cap(f, label1(9)), QStringLiteral("错误的。"));
}

TEST_F(Ch5Solutions1to5, SharedWindowsExplainTheBankProblem) {
  const ch5::Paper chapter = ch5test::drawPaper(4);
  ch5test::usePaper(chapter);
  for (int k = 1; k <= 5; ++k) {
    const Window& w = window(k);
    // A bank statement with the other verdict than the chapter's.
    int n = 1;
    while (ch5::tfKey(k, n) == chapter.caption(ch5::tfKeyLabel(k))) ++n;
    ASSERT_LE(n, w.bankSize);
    const QString name = QString::fromLatin1(w.name);
    vb::Form* f = open(name, {statement(n), 2 * k + 1}, Source::Comprehensive);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第%1题解答").arg(2 * k + 1));
    expectMarked(f, w, w.factOf.at(n), "bank");
    EXPECT_EQ(cap(f, label1(w.number)), QStringLiteral("(%1)").arg(w.factOf.at(n)));
    EXPECT_EQ(cap(f, label1(w.verdict)), verdict(ch5::tfKey(k, n)));
    EXPECT_NE(cap(f, label1(w.verdict)), verdict(chapter.caption(ch5::tfKeyLabel(k))));

    // The chapter's button afterwards explains the chapter paper again.
    f = open(name);
    EXPECT_EQ(f->caption(), QStringLiteral("第%1题解答").arg(k));
    expectMarked(f, w, w.factOf.at(chapter.tfStatement[k]), "chapter");
    EXPECT_EQ(cap(f, label1(w.verdict)), verdict(chapter.caption(ch5::tfKeyLabel(k))));
  }
}

TEST_F(Ch5Solutions1to5, FixedTextsStandAsWritten) {
  struct Text {
    int window;
    int label;
    const char* text;
  };
  const Text texts[] = {
      {1, 0, "关于正交及正交向量组有以下结论："},
      {1, 4, "(4) 在 n 维向量空间中，正交向量组中最多只能有 n 个向量。因为任意 n + 1 个向量是线"},
      {1, 5, "是线性相关的。"},
      {2, 0, "关于正交矩阵有以下结论："},
      {2, 1, "(1) 若 n 阶矩阵 A 满足"},
      {2, 2, "，则称 A 为正交矩阵。注意，正交矩阵一定是方阵。"},
      {2, 3, "(2) 若 A 是正交矩阵，则"},
      {2, 4, "(3) 若 A 是正交矩阵，则\u3000｜A｜＝1 或 －1。"},
      {2, 8, "度不变，这是正交变换的优良特性。"},
      {3, 0, "关于矩阵的特征值有以下结论："},
      {3, 2, "A 的对应于 r 的特征向量。若 a 是特征向量，则 ka 也是特征向量。特征向量一定是非零向量。"},
      {4, 0, "设 A、B 均为 n 阶矩阵，若存在可逆矩阵 P，有\u3000P"},
      {4, 1, "-1"},
      {4, 2, "AP = B，则称 A 与 B 相似。关于相"},
      {4, 3, "似矩阵有以下结论："},
      {4, 5, "(2) 若 A 与 B 相似，则\u3000｜A｜＝｜B｜。(因为｜A｜＝ A 的所有特征值的乘积)"},
      {4, 6, "(3) 若 A 与 B 相似，则\u3000R(A) = R(B)。"},
      {5, 0, "关于二次型与正定矩阵有以下结论："},
      {5, 5, "(5) A 是 n 阶正定矩阵的充分必要条件是它的正惯性指数等于 n ,负惯性指数等于零。"},
      {5, 7, "(7) A 是 n 阶正定矩阵的充分必要条件是它的各阶主子式都为正。"},
  };
  for (const Text& t : texts) {
    vb::Form* f = openOn(t.window, 1);
    EXPECT_EQ(cap(f, label1(t.label)), QString::fromUtf8(t.text)) << t.window << " Label1(" << t.label << ")";
  }
  for (int k = 1; k <= 5; ++k) {
    vb::Form* f = openOn(k, 1);
    EXPECT_EQ(cap(f, label1(window(k).by)), QStringLiteral("由"));
    EXPECT_EQ(cap(f, label1(window(k).by + 2)), QStringLiteral("可知，本题的说法是"));
    // Nothing past the verdict.
    EXPECT_EQ(f->findChild<QWidget*>(label1(window(k).verdict + 1)), nullptr) << k;
  }
  // The two formulas of Frm5T2 sit between the words of their facts.
  vb::Form* f = openOn(2, 1);
  auto left = [f](const QString& name) { return f->findChild<QWidget*>(name)->x(); };
  EXPECT_LT(left(label1(1)), left(ole1(0)));
  EXPECT_LT(left(ole1(0)), left(label1(2)));
  EXPECT_LT(left(label1(3)), left(ole1(1)));
}

TEST_F(Ch5Solutions1to5, EveryWindowReadsLikeAPage) {
  for (int k = 1; k <= 5; ++k) {
    vb::Form* f = openOn(k, 2);
    layoutcheck::expectReadableLayout(f);
  }
}

}  // namespace
