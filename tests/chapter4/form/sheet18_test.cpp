// Problem 18 on Form40's sheet: only the drawn variant's frame shows, first
// under its heading, with its numbers; the typing checks of the seven lists;
// the proof buttons and the windows they open; what a submission colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>

#include "chapter4/chapter4.h"
#include "platform/form.h"
#include "chapter4/form/form40.h"
#include "platform/formula/formula_view.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"

namespace sheet18test {
namespace {

const QString kIllegal = QStringLiteral("你输入了非法字符，请更正！！");
const QString kRange = QStringLiteral("您输入的语句序号超出范围，请更正！！");

using sheettest::flush;

using sheettest::element;
QString frame(int variant) { return QStringLiteral("FrameCh4T18_%1").arg(variant); }
QString listBox(int variant) { return QStringLiteral("TxtCh4T18_%1").arg(variant); }
QString window(int variant) { return QStringLiteral("Frmch4T18_%1").arg(std::min(variant, 5)); }

class Ch4Sheet18 : public sheettest::SheetTest<ch4::Form40, ch4::registerTestWindow> {
 protected:
  void SetUp() override {
    // The proof windows' stand-ins: the sheet only has to open them.
    for (int v = 1; v <= 5; ++v)
      vb::forms::registerForm(window(v), [v] { return new vb::Form(window(v)); });
    SheetTest::SetUp();
  }

  // A paper of the variant: the first seed that draws it.
  void generate(int variant) {
    for (unsigned seed = 1; seed < 400; ++seed) {
      rnd::setNextSeed(seed);
      f->generate();
      flush();
      if (f->paper()->T18Variant == variant) break;
    }
    ASSERT_EQ(f->paper()->T18Variant, variant);
    msg::clearShown();
  }
  QLineEdit* list(int variant) const { return c<QLineEdit>(listBox(variant)); }
  void submit() {
    msg::queueAnswer(msg::Result::Yes);
    click(QStringLiteral("Command4"));
  }
};

TEST_F(Ch4Sheet18, OnlyTheDrawnVariantShowsWithItsNumbersFirstUnderTheHeading) {
  EXPECT_EQ(text(QStringLiteral("Label4")), QStringLiteral("五、证明题（5分）"));
  // The labels the proof windows read; variant 4's are shown, those of
  // variants 1 and 5 stand in statements the term writer writes.
  const struct {
    int variant;
    const char* base;
    int count;
    bool shown;
  } rows[] = {{1, "Lab4T18_1", 9, false}, {4, "Labch4T18_3", 5, true}, {5, "Labch4T18_5", 4, false},
              {7, nullptr, 0, false},     {2, nullptr, 0, false},      {6, nullptr, 0, false},
              {3, nullptr, 0, false}};
  for (const auto& r : rows) {
    generate(r.variant);
    const QRect head = at(QStringLiteral("Label4"));
    for (int v = 1; v <= 7; ++v) EXPECT_EQ(c(frame(v))->isVisible(), v == r.variant) << r.variant << " " << v;
    const QRect shown = at(frame(r.variant));
    EXPECT_GT(shown.top(), head.bottom()) << r.variant;
    EXPECT_LT(shown.top() - head.bottom(), 40) << r.variant;  // no hidden frame between
    EXPECT_TRUE(c<fx::FormulaView>(QStringLiteral("OLECh4T18_%1").arg(r.variant))->markup().startsWith("18. "));
    EXPECT_EQ(c<QPushButton>(QStringLiteral("CmdCh4ZMT%1").arg(r.variant))->text(), QStringLiteral("证明题操作区"));
    EXPECT_TRUE(list(r.variant)->isVisible());
    for (int i = 0; i < r.count; ++i) {
      const QString name = element(r.base, i);
      EXPECT_EQ(text(name).toStdString(), f->paper()->caption(name.toStdString())) << r.variant << " " << i;
      EXPECT_EQ(c(name)->isVisible(), r.shown) << name.toStdString();
    }
    // The key labels hold the proof windows' table and are never shown.
    for (const std::string& label : ch4::t18::keyLabels()) {
      EXPECT_EQ(text(QString::fromStdString(label)).toStdString(), ch4::t18::keyCaption(label));
      EXPECT_TRUE(c(QString::fromStdString(label))->isHidden());
    }
  }
}

// The numbers of variants 1 and 5 as a textbook writes them: no
// coefficient 1, no zero term, no "+" in front, a leading minus kept on its
// term. The first papers of the variants: the relation matrix (3, -3, -1;
// 0, -4, 0; 8, -8, -6), and a = 7, b = -1.
TEST_F(Ch4Sheet18, StatementsWriteTheirNumbersAsATextbookDoes) {
  generate(1);
  ASSERT_EQ(f->paper()->T18Matrix, (std::array<long long, 9>{3, -3, -1, 0, -4, 0, 8, -8, -6}));
  const char* relations[] = {"\\beta_1 = 3\\alpha_1 - 3\\alpha_2 - \\alpha_3", "\\beta_2 = {-4\\alpha_2}",
                             "\\beta_3 = 8\\alpha_1 - 8\\alpha_2 - 6\\alpha_3"};
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(c<fx::FormulaView>(element("OLECh4T18_1", r + 1))->markup(), QString::fromUtf8(relations[r]));
  // The numbers stay in their labels for the proof window.
  EXPECT_EQ(text(element("Lab4T18_1", 3)), QStringLiteral("+0"));
  generate(5);
  ASSERT_EQ(f->paper()->T18A, 7);
  ASSERT_EQ(f->paper()->T18B, -1);
  EXPECT_EQ(c<fx::FormulaView>(QStringLiteral("OLECh4T18_5"))->markup(),
            QStringLiteral("18. 设 n 阶矩阵 A 满足 A^2 - 8A + 7E = O，试证：R(7E - A) + R({-E} + A) = n。"));
  EXPECT_EQ(text(element("Labch4T18_5", 3)), QStringLiteral("-1"));
}

TEST_F(Ch4Sheet18, TypingWarnsButNeverChangesTheText) {
  generate(4);
  const struct {
    int variant;
    const char* typed;
    QStringList messages;
  } cases[] = {
      {1, "3,20,", {kRange}},  // N = 19
      {4, "3,20,", {}},        // N = 20
      {4, "3,21,", {kRange}},
      {2, "25,", {}},
      {2, "26,", {kRange}},
      {5, "0,", {kRange}},
      {6, "1,,", {kRange}},
      {7, "19,18", {}},
      {3, "5a", {kIllegal}},
      {3, "1 2", {kIllegal}},
      {7, "-1", {kIllegal}},
  };
  for (const auto& t : cases) {
    QLineEdit* b = list(t.variant);
    b->clear();
    msg::clearShown();
    QTest::keyClicks(b, QString::fromLatin1(t.typed));
    EXPECT_EQ(shownTexts(), t.messages) << t.variant << " " << t.typed;
    EXPECT_EQ(b->text(), QString::fromLatin1(t.typed));
  }
  // Enter is no legal key here; it warns and leaves the list as it was.
  QLineEdit* b = list(1);
  b->setText(QStringLiteral("1,2"));
  msg::clearShown();
  QTest::keyClick(b, Qt::Key_Return);
  EXPECT_EQ(shownTexts(), QStringList{kIllegal});
  EXPECT_EQ(b->text(), QStringLiteral("1,2"));
}

TEST_F(Ch4Sheet18, ProofButtonsOpenTheirWindowsAndGenerateUnloadsThem) {
  for (int v = 1; v <= 7; ++v) {
    generate(v);
    click(QStringLiteral("CmdCh4ZMT%1").arg(v));
    vb::Form* w = vb::forms::find(window(v));
    ASSERT_NE(w, nullptr) << v;
    EXPECT_TRUE(w->isVisible());
    generate(v);
    EXPECT_FALSE(vb::forms::isLoaded(window(v))) << v;
  }
}

TEST_F(Ch4Sheet18, SubmittingColoursTheDrawnVariantsBoxAlone) {
  const QColor green(0, 255, 0), red(255, 0, 0), white(255, 255, 255);
  for (const bool right : {true, false}) {
    generate(6);
    list(5)->setText(QStringLiteral("1,2,3,4,5"));
    std::map<std::string, std::string> keys;
    ch4::keyAnswers18(*f->paper(), keys);
    const QString key = QString::fromStdString(keys.at("TxtCh4T18_6"));
    list(6)->setText(right ? key : key + QStringLiteral(","));
    submit();
    EXPECT_EQ(submitted().TScore[18], right ? 5 : 0);
    EXPECT_EQ(vb::backColor(list(6)), right ? green : red);
    EXPECT_EQ(vb::backColor(list(5)), white);
  }
}

}  // namespace
}  // namespace sheet18test
