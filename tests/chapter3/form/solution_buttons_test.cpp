// Every "解　答" button of Form30's submitted papers opens its window on that
// paper: the table says which control of each window shows what of it.
#include <gtest/gtest.h>

#include "chapter3/chapter3.h"
#include "chapter3/form/form30.h"
#include "chapter3/paper/inputs.h"
#include "tests/tools/sheet_fixture.h"
#include "tests/tools/solution_buttons.h"

namespace ch3buttons {

using E = solutionbuttons::Expect<ch3::Paper>;

// The verdict on the true/false problem keyed by `key`, as the window words
// it with "的" or without.
E::Text verdict(const char* key, bool withDe) {
  // The returned function runs later, once there is a paper, so it keeps its own copy of the key
  // name and refers to nothing in this call. Just the caption "1" counts as right; any other text,
  // an empty one included, gives the wording for wrong.
  return [k = std::string(key), withDe](const ch3::Paper& p) {
    const bool right = p.caption(k) == "1";
    // The two wordings differ in more than "的": wrong is "错误的。" with it, but "不正确。" without it.
    if (withDe) return right ? QStringLiteral("正确的。") : QStringLiteral("错误的。");
    return right ? QStringLiteral("正确。") : QStringLiteral("不正确。");
  };
}

// Each row names a window and the controls to read in it. E::caption expects a control to show one
// of the paper's captions unchanged, E::text expects what a function makes of the paper. Matrices
// are checked by a few cells: in Frm3T11, Label1(47), (52) and (57) stand for cells 0, 5 and 10 of
// LabT21102, which all fit 47 + k.
const E::Table& table() {
  // Built on the first call and then shared by both tests, which is why a reference can be
  // returned.
  static const E::Table t = {
      {"Frm3T1", {E::text("Label1(10)", verdict("LabT1Jd", true))}},
      {"Frm3T2", {E::text("Label1(3)", verdict("LabT2Jd(3)", true))}},
      {"Frm3T3", {E::text("Label1(41)", verdict("LabT3Jd", true))}},
      {"Frm3T4", {E::caption("Label1(9)", "LabT3402"), E::caption("Label1(13)", "LabT3405"),
                  E::text("Label1(12)", verdict("LabT4Jd", false))}},
      {"Frm3T5", {E::text("Label1(4)", verdict("LabT5Jd", false))}},
      {"Frm3T6", {E::text("Label1(4)", [](const ch3::Paper& p) {
         // The window sets the rank into a sentence, so a caption of "3" is expected as "= 3.".
         return "= " + QString::fromStdString(p.caption("LabT3611")) + ".";
       })}},
      {"Frm3T7", {E::caption("Label1(8)", "LabT7Jd")}},
      {"Frm3T8", {E::caption("Label1(1)", "LabT2802(0)"), E::caption("Label1(7)", "LabT2802(6)"),
                  E::caption("Label1(15)", "LabT2802(4)"), E::caption("Label1(26)", "LabT8Jd(0)")}},
      {"Frm3T9", {E::caption("Label1(18)", "LabT3902"), E::caption("Label1(20)", "LabT3904"),
                  E::caption("Label1(22)", "LabT3906"), E::caption("Label1(23)", "LabT9Jd(0)")}},
      {"Frm3T10", {E::caption("Label1(12)", "LabT31002"), E::caption("Label1(14)", "LabT31004"),
                   E::caption("Label1(23)", "LabT10Jd(0)")}},
      {"Frm3T11", {E::caption("Label1(47)", "LabT21102(0)"), E::caption("Label1(52)", "LabT21102(5)"),
                   E::caption("Label1(57)", "LabT21102(10)"), E::caption("Label1(72)", "LabT11Jd(3)")}},
      {"Frm3T12", {E::caption("Label1(5)", "LabT21202(0)"), E::caption("Label1(22)", "LabT21202(17)"),
                   E::caption("Label1(13)", "LabTJd(3)")}},
      {"Frm3T13", {E::caption("Label1(38)", "LabT21205(1)"), E::caption("Label1(72)", "LabT13Jd(0)")}},
      {"Frm3T14", {E::caption("Label1(44)", "LabT1401(0)"), E::caption("Label1(56)", "LabT1401(10)"),
                   E::caption("Label1(83)", "LabT14Jd(0)")}},
      {"Frm3T15", {E::caption("Label1(14)", "LabT21501(16)"), E::caption("Label1(24)", "LabT21501(26)"),
                   E::caption("Label1(35)", "LabT15Jd(8)")}},
  };
  return t;
}

// The tests here open the solution windows as well as Form30, so the fixture takes registerForms
// where the sheet tests take registerTestWindow.
class Ch3SolutionButtons : public sheettest::SheetTest<ch3::Form30, ch3::registerForms> {};

TEST_F(Ch3SolutionButtons, EachOpensItsWindowOnTheSubmittedPaper) {
  solutionbuttons::expectEveryButtonExplainsItsPaper(f, {1, 2, 3, 4, 5, 6}, table());
}

// Each window opened without its input, or with another window's, fails.
TEST_F(Ch3SolutionButtons, WithoutItsOwnInputNoWindowOpens) {
  // One drawn paper serves for all the windows. The lambda returns the real input of whichever
  // window it is asked for, which lets the helper offer one window the input of another. It holds
  // the paper by reference, so p has to outlive the call.
  const ch3::Paper p = paperwin::drawPaper(ch3::generate, 9);
  solutionbuttons::expectEveryWindowRefusesAWrongInput(
      table(), [&p](const QString& w) { return ch3::solutionInput(p, w.toStdString()); });
}

}  // namespace ch3buttons
