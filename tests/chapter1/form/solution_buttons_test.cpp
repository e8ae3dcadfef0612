// Every "解　答" button of Form0's submitted papers opens its window on that
// paper: the table says which control of each window shows what of it.
#include <gtest/gtest.h>

#include "chapter1/chapter1.h"
#include "chapter1/form/form0.h"
#include "chapter1/paper/inputs.h"
#include "shell/solutionframe.h"
#include "tests/tools/sheet_fixture.h"
#include "tests/tools/solution_buttons.h"

namespace ch1buttons {

using E = solutionbuttons::Expect<ch1::Paper>;

// The long long parameter takes the int and the wider values of the paper through one conversion,
// giving plain decimal digits with no padding.
QString number(long long n) { return QString::number(n); }

// Rows are keyed by window name. A caption entry pairs a control of the window with a caption of
// the paper; a text entry works out the expected string from the paper's parameters. The table is
// built on the first call and shared by both tests, and its lambdas capture nothing, so it can
// serve any number of papers.
const E::Table& table() {
  static const E::Table t = {
      {"Form1", {E::caption("Label1(3)", "Label16"), E::caption("Label1(7)", "Label16")}},
      {"Form2", {E::text("Label1(4)", [](const ch1::Paper& p) { return number(p.t2N) + (p.t2N <= 3 ? "<=3" : ">3"); })}},
      {"Form3", {E::text("Label1(2)", [](const ch1::Paper& p) {
         // With t3R = 1 and t3S = 2 this gives "i=1,j=2," followed by the "i<>j" ending. The
         // conditional needs its parentheses because + binds tighter than ?:.
         return QStringLiteral("i=%1,j=%2,").arg(p.t3R).arg(p.t3S) +
                (p.t3R == p.t3S ? "i=j,所以结果正确。" : "i<>j,所以结果不正确。");
       })}},
      {"Form4", {E::text("Label2(0)", [](const ch1::Paper& p) { return number(p.t4Coef[1][1]); }),
                 E::text("Label2(4)", [](const ch1::Paper& p) { return number(p.t4Coef[2][2]); }),
                 E::text("Label2(8)", [](const ch1::Paper& p) { return number(p.t4Coef[3][3]); })}},
      {"Form5", {E::text("Label1(3)", [](const ch1::Paper& p) { return "D = " + number(p.t5D); })}},
      {"Form6", {E::caption("Label9", "Label9")}},
      {"Form7", {E::text("Label1(3)", [](const ch1::Paper& p) { return "n = " + number(p.t7N); })}},
      {"Form8", {E::text("Label1(5)", [](const ch1::Paper& p) {
         // Index 0 of the permutation is unused, so {0, 2, 1, 3} must show as "2 1 3".
         return QStringLiteral("%1 %2 %3").arg(p.t8Perm[1]).arg(p.t8Perm[2]).arg(p.t8Perm[3]);
       })}},
      {"Form9", {E::caption("Label2(0)", "Label78(0)"), E::caption("Label2(3)", "Label78(3)"),
                 E::caption("Label2(6)", "Label78(6)"), E::caption("Label3(0)", "Label80")}},
      {"Frm1T10", {E::caption("Label1(8)", "Label78(9)"), E::caption("Label1(10)", "Label78(11)")}},
      {"Form10", {E::caption("Label7(0)", "Label7(0)"), E::caption("Label7(4)", "Label7(4)"),
                  E::caption("Label7(8)", "Label7(8)"), E::caption("Label7(12)", "Label7(12)")}},
      {"Form11", {E::text("Label2(0)", [](const ch1::Paper& p) { return number(p.t12Aug[1][1]); }),
                  E::text("Label2(4)", [](const ch1::Paper& p) { return number(p.t12Aug[2][2]); }),
                  E::text("Label2(9)", [](const ch1::Paper& p) { return number(p.t12Aug[1][4]); })}},
      {"Form12", {E::caption("Label1(0)", "Label7(16)"), E::caption("Label1(4)", "Label7(20)"),
                  E::caption("Label1(8)", "Label7(24)"), E::caption("Label1(12)", "Label7(28)")}},
      {"Frm1T14", {E::caption("Label1(8)", "Label92(3)"), E::caption("Label1(15)", "Label7(37)"),
                   E::caption("Label1(18)", "Label7(40)")}},
      {"Frm1T15", {E::caption("Label94(1)", "Label94(1)"), E::caption("Label96(1)", "Label96(1)"),
                   E::caption("Label1(7)", "Lab15Jd(2)"), E::caption("Label1(10)", "Lab15Jd(5)")}},
  };
  return t;
}

// The base class gets the sheet and the function that registers the chapter's windows as template
// arguments; it also supplies f, used below.
class Ch1SolutionButtons : public sheettest::SheetTest<ch1::Form0, ch1::registerForms> {};

TEST_F(Ch1SolutionButtons, EachOpensItsWindowOnTheSubmittedPaper) {
  solutionbuttons::expectEveryButtonExplainsItsPaper(f, {1, 2, 3, 4, 5, 6}, table());
}

// Each window opened without its input, or with another window's, fails.
TEST_F(Ch1SolutionButtons, WithoutItsOwnInputNoWindowOpens) {
  // Drawn once and kept in a local that outlives the call below, which is why the lambda may hold
  // it by reference.
  const ch1::Paper p = paperwin::drawPaper(ch1::generate, 9, true);
  // The lambda builds the input for whichever window name it is asked for, so the helper can
  // obtain one window's input and offer it to another.
  solutionbuttons::expectEveryWindowRefusesAWrongInput(
      table(), [&p](const QString& w) { return ch1::solutionInput(p, w.toStdString()); });
}

}  // namespace ch1buttons
