#pragma once
// Frmzonghe for the tests of its bank frames: the window, with the chapter
// windows a family of bank problems opens (registerWindows), and what those
// tests read of a frame: the labels the paper does not write, where a control
// stands, and a submitted paper that draws a given problem. The checks every
// family makes alike live here too: the paper's labels on the sheet, each box
// in its frame and after its words, and the solution window CmdT2(k) opens.
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <set>
#include <vector>

#include "comprehensive/form/frmzonghe.h"
#include "comprehensive/paper/bank.h"
#include "platform/form.h"
#include "shell/solutionframe.h"
#include "tests/comprehensive/zh_seeds.h"
#include "tests/tools/sheet_fixture.h"

namespace zhtest {

// What window w shows in its control `name`, or "<missing NAME>".
inline QString shownIn(const vb::Form* w, const QString& name) {
  const QWidget* c = w->findChild<QWidget*>(name);
  return c ? vb::caption(c) : QStringLiteral("<missing %1>").arg(name);
}

// The bank problem whose caption the paper writes into label `name`, or 0:
// LabzhTk..., problem 2's labzhT2 as the design spells it, and problem 5's
// statement LabT3202(0).
inline int bankProblemOfLabel(const QString& name) {
  static const QRegularExpression bank(QStringLiteral("^[Ll]abzhT(\\d+)(?:Jd)?(?:\\(\\d+\\))?$"));
  if (name == QStringLiteral("LabT3202(0)")) return 5;
  const QRegularExpressionMatch m = bank.match(name);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

template <void (*registerWindows)()>
class BankSheetTest : public sheettest::SheetTest<zh::Frmzonghe, registerWindows> {
 protected:
  using Base = sheettest::SheetTest<zh::Frmzonghe, registerWindows>;
  // These tests read every frame, drawn or not: the whole sheet is built, as
  // the window builds it once papers have drawn every problem.
  void SetUp() override {
    Base::SetUp();
    this->f->buildWaiting();
  }
  QWidget* frame(int k) const { return this->c(sheettest::element("FrameT", k)); }
  const zh::Paper& paper() const { return *this->f->paper(); }
  bool isDrawn(int k) const { return paper().zhSel[static_cast<std::size_t>(k)]; }
  QString label(const std::string& name) const { return QString::fromStdString(paper().caption(name)); }
  QString label(const char* base, int i) const { return label(ans::arrayName(base, i)); }
  // The labels in frame k that the paper does not write, in the order they
  // were set.
  std::vector<QLabel*> fixedLabels(int k) const {
    std::vector<QLabel*> out;
    for (QLabel* l : frame(k)->template findChildren<QLabel*>())
      if (!l->objectName().startsWith(QStringLiteral("LabzhT")) && !l->objectName().startsWith(QStringLiteral("LabBT")))
        out.push_back(l);
    return out;
  }
  QStringList fixedTexts(int k) const {
    QStringList out;
    for (QLabel* l : fixedLabels(k)) out << l->text();
    return out;
  }
  QLabel* fixedLabel(int k, const QString& caption) const {
    for (QLabel* l : fixedLabels(k))
      if (l->text() == caption) return l;
    return nullptr;
  }
  QRect rectOf(QWidget* w) const { return QRect(w->mapTo(this->f, QPoint(0, 0)), w->size()); }
  // The paper of `seed`, the one before submitted first: 生成试题 waits for
  // the submit.
  void nextPaper(std::uint64_t seed) {
    if (this->f->paperGenerated()) this->submit();
    this->generate(seed);
  }
  // A new paper drawing bank problem k, submitted.
  void paperDrawing(int k) {
    nextPaper(seedDrawing(k));
    this->submit();
  }

  // Every label the paper writes for these problems stands in its problem's
  // frame with the paper's caption, shown while the problem is drawn and
  // never where it holds a key. Returns how many there were, so that a test
  // sees none went unwritten.
  int expectPapersLabels(const std::set<int>& problems) const {
    int seen = 0;
    for (const auto& [name, caption] : paper().labels()) {
      const QString n = QString::fromStdString(name);
      const int k = bankProblemOfLabel(n);
      if (!problems.count(k)) continue;
      ++seen;
      QLabel* l = frame(k)->template findChild<QLabel*>(n);
      if (!l) {
        ADD_FAILURE() << "no label " << name << " in FrameT(" << k << ")";
        continue;
      }
      EXPECT_EQ(l->text(), QString::fromStdString(caption)) << name;
      EXPECT_EQ(l->isVisibleTo(this->f), isDrawn(k) && !n.contains(QStringLiteral("Jd"))) << name;
    }
    return seen;
  }
  // Each answer box of these problems stands in its problem's frame.
  void expectBoxesInTheirFrames(const std::set<int>& problems) const {
    for (int k : problems)
      for (int i = zh::bank(k).firstBox; i <= zh::bank(k).lastBox; ++i)
        EXPECT_TRUE(frame(k)->isAncestorOf(this->box(i))) << "problem " << k << " box " << i;
  }
  // Box i stands right of `words` on their line, before the button CmdT2(k)
  // and inside problem k's frame.
  void expectBoxAfter(int k, QWidget* words, int i) const {
    ASSERT_NE(words, nullptr) << "problem " << k << " box " << i;
    const QRect w = rectOf(words), b = rectOf(this->box(i));
    EXPECT_GT(b.left(), w.right()) << i;
    EXPECT_LT(b.right(), this->at(sheettest::element("CmdT2", k)).left()) << i;
    EXPECT_TRUE(b.top() < w.bottom() && w.top() < b.bottom()) << i;
    EXPECT_TRUE(rectOf(frame(k)).contains(b)) << i;
  }
  // Problem k's answer boxes follow `words`: the first right of them, each
  // shown inside the frame and left of the button CmdT2(k).
  void expectBoxesFollow(int k, QWidget* words) const {
    ASSERT_NE(words, nullptr) << "problem " << k;
    const int first = zh::bank(k).firstBox, last = zh::bank(k).lastBox;
    EXPECT_GT(rectOf(this->box(first)).left(), rectOf(words).right()) << first;
    const QRect button = this->at(sheettest::element("CmdT2", k)), inside = rectOf(frame(k));
    for (int i = first; i <= last; ++i) {
      EXPECT_LT(rectOf(this->box(i)).right(), button.left()) << i;
      EXPECT_TRUE(inside.contains(rectOf(this->box(i)))) << i;
      EXPECT_TRUE(this->box(i)->isVisibleTo(this->f)) << i;
    }
  }
  // Presses CmdT2(k): the solution window of bank problem k shows, told that
  // it explains a comprehensive paper and captioned with the running number
  // the paper gives the problem (LabBT(k - 1), "n."). nullptr, a failure,
  // where none shows.
  shell::SolutionFrame* openSolution(int k) {
    this->click(sheettest::element("CmdT2", k));
    const QString name = QString::fromLatin1(zh::bank(k).window);
    auto* w = vb::forms::find<shell::SolutionFrame>(name);
    if (!w) {
      ADD_FAILURE() << "CmdT2(" << k << ") shows no " << name.toStdString();
      return nullptr;
    }
    EXPECT_TRUE(w->isVisible()) << k;
    EXPECT_EQ(w->source(), shell::Source::Comprehensive) << k;
    QString number = label("LabBT", k - 1);
    EXPECT_EQ(this->text(sheettest::element("LabBT", k - 1)), number) << k;
    EXPECT_TRUE(number.endsWith(QLatin1Char('.'))) << number.toStdString();
    number.chop(1);
    EXPECT_EQ(w->caption(), QStringLiteral("综合测试题第%1题解答").arg(number)) << k;
    return w;
  }
};

}  // namespace zhtest
