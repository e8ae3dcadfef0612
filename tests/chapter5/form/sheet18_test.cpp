// Problem 18 on Form50's sheet: only the drawn variant's frame shows, first
// under its heading, with its numbers and its statement; the boxes take any
// typing; the proof buttons open their windows; a submission colours the
// drawn variant's box alone.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "chapter5/chapter5.h"
#include "platform/form.h"
#include "chapter5/form/form50.h"
#include "platform/formula/formula_view.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"

namespace ch5sheet18test {
namespace {

using sheettest::flush;

using sheettest::element;
QString frame(int variant) { return QStringLiteral("FrameCh5T18_%1").arg(variant); }
QString listBox(int variant) { return QStringLiteral("TxtCh5T18_%1").arg(variant); }
QString window(int variant) { return QStringLiteral("Frmch5T18_%1").arg(variant); }

class Ch5Sheet18 : public sheettest::SheetTest<ch5::Form50, ch5::registerTestWindow> {
 protected:
  void SetUp() override {
    // Stand-ins for the proof windows: the sheet only has to open them.
    for (int v = 1; v <= 5; ++v)
      vb::forms::registerForm(window(v), [v] { return new vb::Form(window(v)); });
    SheetTest::SetUp();
  }

  // A paper of the variant (and statement, where it has several): the first
  // seed that draws it.
  void generate(int variant, int statement = -1) {
    for (unsigned seed = 1; seed < 600; ++seed) {
      rnd::setNextSeed(seed);
      f->generate();
      flush();
      if (f->paper()->T18Variant == variant && (statement < 0 || f->paper()->T18Statement == statement)) break;
    }
    ASSERT_EQ(f->paper()->T18Variant, variant);
    if (statement >= 0) { ASSERT_EQ(f->paper()->T18Statement, statement); }
    msg::clearShown();
  }
  QLineEdit* list(int variant) const { return c<QLineEdit>(listBox(variant)); }
  bool shown(const QString& name) const { return c(name)->isVisible(); }
};

TEST_F(Ch5Sheet18, OnlyTheDrawnVariantShowsFirstUnderTheHeadingWithItsNumbers) {
  EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("五、证明题（5分）"));
  const struct {
    int variant;
    const char* base;
    int labels;
    int shownLabels;
  } rows[] = {{2, "Lab5T18_2", 12, 9}, {1, "Lab5T18_1", 12, 9}, {4, "Lab5T18_4", 4, 0}, {3, nullptr, 0, 0},
              {5, "Lab5T18_5", 3, 0}};
  for (const auto& r : rows) {
    generate(r.variant);
    const QRect head = at(QStringLiteral("Label13"));
    for (int v = 1; v <= 5; ++v) EXPECT_EQ(shown(frame(v)), v == r.variant) << r.variant << " " << v;
    const QRect drawn = at(frame(r.variant));
    EXPECT_GT(drawn.top(), head.bottom()) << r.variant;
    EXPECT_LT(drawn.top() - head.bottom(), 40) << r.variant;  // no hidden frame between
    EXPECT_EQ(c<QPushButton>(QStringLiteral("CmdCh5ZMT%1").arg(r.variant))->text(), QStringLiteral("证明题操作区"));
    EXPECT_TRUE(list(r.variant)->isVisible());
    EXPECT_EQ(list(r.variant)->text(), QString());
    for (int i = 0; i < r.labels; ++i) {
      const QString name = element(r.base, i);
      EXPECT_EQ(text(name).toStdString(), f->paper()->caption(name.toStdString())) << r.variant << " " << i;
      EXPECT_EQ(shown(name), i < r.shownLabels) << name.toStdString();
    }
    // The key labels hold the proof windows' table and are never shown.
    for (const std::string& label : ch5::t18::keyLabels())
      if (label.rfind("ch5T18_" + std::to_string(r.variant), 0) == 0) {
        EXPECT_EQ(text(QString::fromStdString(label)).toStdString(), f->paper()->caption(label));
        EXPECT_FALSE(text(QString::fromStdString(label)).isEmpty());
        EXPECT_TRUE(c(QString::fromStdString(label))->isHidden());
      }
  }
}

// Variants 3 and 5 show the drawn statement alone; the first of variant 5
// carries 2r, r^2 - 1 and r, variant 4's statement -(a + b) and ab, written
// as a textbook writes them.
TEST_F(Ch5Sheet18, TheDrawnStatementIsTheOneShown) {
  for (int t = 0; t < 3; ++t) {
    generate(3, t);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(shown(element("OLECh5T18_3", k)), k == t) << t << " " << k;
    EXPECT_GT(c(element("OLECh5T18_3", t))->width(), c<fx::FormulaView>(element("OLECh5T18_3", t))->sizeHint().width() - 1);
  }
  generate(5, 0);
  EXPECT_TRUE(shown(element("OLECh5T18_5", 0)));
  EXPECT_FALSE(shown(element("OLECh5T18_5", 1)));
  EXPECT_EQ(f->paper()->T18R, -2);
  EXPECT_EQ(c<fx::FormulaView>(element("OLECh5T18_5", 0))->markup(),
            QStringLiteral("18．设 n 阶矩阵 A 满足 A^T = A，A^2 - 4A + 3E = O，证明 A - 2E 是正交矩阵。"));
  EXPECT_EQ(text(element("Lab5T18_5", 0)), QStringLiteral("-4"));  // for the proof window
  // Seed 105 draws variant 4 with a + b = 1: "- A", not "-1A".
  rnd::setNextSeed(105);
  f->generate();
  flush();
  ASSERT_EQ(f->paper()->T18Variant, 4);
  EXPECT_EQ(c<fx::FormulaView>(QStringLiteral("OLECh5T18_4"))->markup(),
            QStringLiteral("18．设 n 阶矩阵 A 满足 A^2 - A - 42E = O，证明A必能相似于对角矩阵。"));
  EXPECT_EQ(text(element("Lab5T18_4", 0)), QStringLiteral("-1"));
  generate(5, 1);
  EXPECT_FALSE(shown(element("OLECh5T18_5", 0)));
  EXPECT_TRUE(shown(element("OLECh5T18_5", 1)));
  // Never narrower than its text, though it takes the first statement's place.
  auto* adjugate = c<fx::FormulaView>(element("OLECh5T18_5", 1));
  EXPECT_GE(adjugate->width(), adjugate->sizeHint().width());
}

// Chapter 5's boxes check nothing while typing.
TEST_F(Ch5Sheet18, TheBoxesTakeAnyTypingWithoutAMessage) {
  generate(2);
  for (const char* typed : {"3,99,", "5a", "1 2", "-1", "0,"}) {
    list(2)->clear();
    QTest::keyClicks(list(2), QString::fromLatin1(typed));
    QTest::keyClick(list(2), Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList()) << typed;
    EXPECT_EQ(list(2)->text(), QString::fromLatin1(typed));
  }
}

TEST_F(Ch5Sheet18, ProofButtonsOpenTheirWindowsAndGenerateUnloadsThem) {
  for (int v = 1; v <= 5; ++v) {
    generate(v);
    click(QStringLiteral("CmdCh5ZMT%1").arg(v));
    vb::Form* w = vb::forms::find(window(v));
    ASSERT_NE(w, nullptr) << v;
    EXPECT_TRUE(w->isVisible());
    generate(v);
    EXPECT_FALSE(vb::forms::isLoaded(window(v))) << v;
  }
}

TEST_F(Ch5Sheet18, SubmittingColoursTheDrawnVariantsBoxAlone) {
  const QColor green(0, 255, 0), red(255, 0, 0), white(255, 255, 255);
  for (const bool right : {true, false}) {
    generate(4);
    list(3)->setText(QStringLiteral("1,2,3,4"));
    std::map<std::string, std::string> keys;
    ch5::keyAnswers18(*f->paper(), keys);
    const QString key = QString::fromStdString(keys.at("TxtCh5T18_4"));
    list(4)->setText(right ? key : key + QStringLiteral(","));
    submit();
    EXPECT_EQ(submitted().TScore[18], right ? 5 : 0);
    EXPECT_EQ(submitted().ZsdScore[7], right ? 5 : 0);
    EXPECT_EQ(vb::backColor(list(4)), right ? green : red);
    EXPECT_EQ(vb::backColor(list(3)), white);
  }
}

}  // namespace
}  // namespace ch5sheet18test
