// The chapter-5 proof windows opened from Form50: each shows the statement
// the sheet shows and the paper's numbers, and every answer its premise
// tables allow picked in it and handed back earns the 5 points; the same
// with its conclusion moved to the top earns nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "chapter5/chapter5.h"
#include "chapter5/form/form50.h"
#include "platform/formula/formula_view.h"
#include "proof/model/terms.h"
#include "proof/model/variants.h"
#include "proof/window/proofwindow.h"
#include "tests/proof/valid_orders.h"
#include "tests/tools/sheet_fixture.h"

namespace {

using proof::ProofWindow;
using sheettest::flush;

class Ch5ProofWindowTest : public sheettest::DesignScreenTest {
 protected:
  void SetUp() override {
    DesignScreenTest::SetUp();
    ch5::registerTestWindow();
    proof::registerForms();
  }

  // A Form50 paper of the variant and statement: the first seed that draws it.
  static ch5::Form50* paper(int variant, int statement) {
    auto* f = dynamic_cast<ch5::Form50*>(vb::forms::show(QStringLiteral("Form50")));
    for (std::uint64_t seed = 1; seed < 600; ++seed) {
      rnd::setNextSeed(seed);
      f->generate();
      flush();
      // The student has scrolled down to the proof.
      f->buildWaiting();
      if (f->paper()->T18Variant == variant && ch5::statementOf(*f->paper()) == statement) return f;
    }
    return nullptr;
  }
  static QString documentText(ProofWindow* w, const QString& name) {
    QString out;
    for (auto* v : w->ctl(name)->findChildren<fx::FormulaView*>()) out += v->markup() + QLatin1Char('\n');
    return out;
  }
  static int scored(ch5::Form50* f) {
    ans::Score s;
    return ch5::T18score(*f->paper(), f->answers(), s);
  }

};

TEST_F(Ch5ProofWindowTest, EveryValidOrderPickedInItsWindowScores) {
  const struct {
    int variant;
    int statement;
    const char* claim;  // in the window's statement
  } rows[] = {{1, 0, "可对角化"}, {1, 1, "可对角化"},   {2, 0, "正定矩阵"}, {3, 0, "且A可逆"},
              {3, 1, "有相同的特征值"}, {3, 2, "同一个对角矩阵"}, {4, 0, "相似于对角矩阵"},
              {5, 0, "A^T = A"}, {5, 1, "伴随矩阵"}};
  for (const auto& r : rows) {
    ch5::Form50* f = paper(r.variant, r.statement);
    ASSERT_NE(f, nullptr) << r.variant << " " << r.statement;
    const char* window = ch5::t18::window(r.variant);
    const auto orders = prooftest::ordersToPick(*proof::content(window),
                                                proof::variant(5, r.variant).statement + r.statement, 40, 10);
    ASSERT_FALSE(orders.empty());
    for (const std::vector<int>& steps : orders) {
      vb::forms::unload(QString::fromLatin1(window));
      flush();
      // Each order from an empty box: the window starts from what it holds.
      f->findChild<QLineEdit*>(QString::fromStdString(ch5::t18::listBox(r.variant)))->clear();
      f->findChild<QPushButton*>(QStringLiteral("CmdCh5ZMT%1").arg(r.variant))->click();
      flush();
      auto* w = vb::forms::find<ProofWindow>(QString::fromLatin1(window));
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(documentText(w, QStringLiteral("OLE2")).contains(QString::fromUtf8(r.claim)))
          << window << " " << documentText(w, QStringLiteral("OLE2")).toStdString();
      for (int s : steps) {
        w->Frame2_Click(s - 1);
        w->Command1_Click();
      }
      w->Command5_Click();
      flush();
      const QString box = f->findChild<QLineEdit*>(QString::fromStdString(ch5::t18::listBox(r.variant)))->text();
      EXPECT_EQ(scored(f), 5) << r.variant << " " << r.statement << " " << box.toStdString();
      // The conclusion moved up to the top, before what it uses, earns nothing.
      w->Frame2_Click(proof::mirror(w->descriptor(), steps.back() - 1));
      for (std::size_t k = 1; k < steps.size(); ++k) w->Command2_Click();
      w->Command5_Click();
      EXPECT_EQ(scored(f), 0) << r.variant << " " << r.statement;
    }
  }
}

// The window shows the sheet's numbers in its documents.
TEST_F(Ch5ProofWindowTest, WindowsShowThePapersNumbers) {
  ch5::Form50* f = paper(1, 1);
  ASSERT_NE(f, nullptr);
  f->findChild<QPushButton*>(QStringLiteral("CmdCh5ZMT1"))->click();
  flush();
  auto* w = vb::forms::find<ProofWindow>(QStringLiteral("Frmch5T18_1"));
  const ch5::Paper& p = *f->paper();
  // The captions' numbers, a negative one kept with its sign.
  const auto shown = [&p](int i) {
    return QString::fromStdString(proof::number(std::stoll(p.caption(ans::arrayName("Lab5T18_1", i)))));
  };
  QString matrix;
  for (int i = 0; i < 9; ++i) matrix += shown(i) + (i % 3 == 2 ? "\\\\" : "&");
  matrix.chop(2);
  EXPECT_TRUE(documentText(w, QStringLiteral("OLE2")).contains(matrix)) << matrix.toStdString();
  const QString eigen =
      QStringLiteral("\\lambda_1 = %1，\\lambda_2 = %2，\\lambda_3 = %3").arg(shown(9), shown(10), shown(11));
  EXPECT_TRUE(documentText(w, QStringLiteral("OLE1(2)")).contains(eigen)) << eigen.toStdString();

  f = paper(4, 0);
  ASSERT_NE(f, nullptr);
  f->findChild<QPushButton*>(QStringLiteral("CmdCh5ZMT4"))->click();
  flush();
  w = vb::forms::find<ProofWindow>(QStringLiteral("Frmch5T18_4"));
  const ch5::Paper& q = *f->paper();
  const std::string condition = proof::combination({{1, "A^2"},
                                                    {std::stoll(q.caption("Lab5T18_4(0)")), "A"},
                                                    {std::stoll(q.caption("Lab5T18_4(1)")), "E"}}) +
                                " = O";
  EXPECT_TRUE(documentText(w, QStringLiteral("OLE2")).contains(QString::fromStdString(condition))) << condition;
}

TEST_F(Ch5ProofWindowTest, AreasCarryTheirDesignCaptions) {
  const struct {
    int variant;
    const char* selection;
    const char* preview;
  } cases[] = {{1, "", ""}, {3, "", "证明题操作区"}, {4, "证明题选择区", "证明题选择区"}, {5, "证明题选择区", "证明题选择区"}};
  for (const auto& c : cases) {
    ch5::Form50* f = paper(c.variant, c.variant == 1 ? 1 : 0);
    ASSERT_NE(f, nullptr) << c.variant;
    f->findChild<QPushButton*>(QStringLiteral("CmdCh5ZMT%1").arg(c.variant))->click();
    flush();
    auto* w = vb::forms::find<ProofWindow>(QStringLiteral("Frmch5T18_%1").arg(c.variant));
    ASSERT_NE(w, nullptr) << c.variant;
    EXPECT_EQ(vb::caption(w->ctl(QStringLiteral("Frame1(0)"))), QString::fromUtf8(c.selection)) << c.variant;
    EXPECT_EQ(vb::caption(w->ctl(QStringLiteral("Frame1(1)"))), QString::fromUtf8(c.preview)) << c.variant;
    vb::forms::unload(QStringLiteral("Frmch5T18_%1").arg(c.variant));
    flush();
  }
}

}  // namespace
