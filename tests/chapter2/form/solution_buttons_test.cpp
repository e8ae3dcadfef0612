// Every "解　答" button of Form20's submitted papers opens its window on that
// paper: the table says which control of each window shows what of it.
#include <gtest/gtest.h>

#include "chapter2/chapter2.h"
#include "chapter2/form/form20.h"
#include "chapter2/paper/inputs.h"
#include "tests/tools/sheet_fixture.h"
#include "tests/tools/solution_buttons.h"

namespace ch2buttons {

using E = solutionbuttons::Expect<ch2::Paper>;

// "A" plus how a matrix's order reads in problem 4's working.
E::Text order(const char* caption) {
  // The label name is copied into the closure as a std::string, so the closure does not depend on
  // the caller's pointer. The caption is looked up only when the closure runs, on the paper passed
  // to it, so one table entry serves different papers.
  return [n = std::string(caption)](const ch2::Paper& p) { return QString::fromStdString(p.caption(n)) + " 矩阵，"; };
}

// A row names a window and the controls to look at in it. E::caption pairs a control with the
// label of the paper whose text it must show. E::text works the expected string out from the
// paper, as for Frm2T3, where it hangs on the flag t3BFirst and not on a label.
const E::Table& table() {
  // Built on the first call and then shared by both tests; being static, it outlives the reference
  // returned below.
  static const E::Table t = {
      {"Frm2T1", {E::caption("Label1(5)", "LabT2102"), E::caption("Label1(7)", "LabT2105")}},
      {"Frm2T2", {E::caption("Label2(0)", "LabT2202"), E::caption("Label2(2)", "LabT2204")}},
      {"Frm2T3", {E::text("Label1(10)", [](const ch2::Paper& p) { return p.t3BFirst ? "正确." : "不正确."; })}},
      {"Frm2T4", {E::text("Label1(5)", order("LabT2402")), E::text("Label1(7)", order("LabT2405"))}},
      {"Frm2t5", {E::caption("Label1(21)", "LabT2502")}},
      {"Frm2T6", {E::caption("Label6(0)", "LabT2602(0)"), E::caption("Label6(3)", "LabT2602(3)"),
                  E::caption("Label6(6)", "LabT2602(6)"), E::caption("Label6(9)", "LabT2602(9)")}},
      {"Frm2T7", {E::caption("Label1(13)", "LabT2706"), E::caption("Label2(4)", "LabT2708"),
                  E::caption("Label2(5)", "LabT2702")}},
      {"Frm2T8", {E::caption("Label1(2)", "LabT2802(0)"), E::caption("Label1(5)", "LabT2802(3)"),
                  E::caption("Label1(9)", "LabT2802(6)"), E::caption("Label1(23)", "LabT8Jd(1)")}},
      {"Frm2T9", {E::caption("Label1(6)", "LabT2902(0)"), E::caption("Label1(14)", "LabT2902(7)"),
                  E::caption("Label1(42)", "LabT9Jd(0)")}},
      {"Frm2T10", {E::caption("Label1(11)", "LabT10Jd(0)"), E::caption("Label1(14)", "LabT10Jd(3)")}},
      {"Frm2T11", {E::caption("Label1(0)", "LabT21129"), E::caption("Label1(17)", "LabT21102(10)"),
                   E::caption("Label1(31)", "LabT21102(23)"), E::caption("Label1(53)", "LabT11Jd(3)")}},
      {"Frm2T12", {E::caption("Label1(7)", "LabT21202(0)"), E::caption("Label1(10)", "LabT21202(3)"),
                   E::caption("Label1(74)", "LabT12Jd(7)")}},
      {"Frm2T13", {E::caption("Label1(22)", "LabT21205(2)"), E::caption("Label1(28)", "LabT21205(8)"),
                   E::caption("Label1(55)", "LabT13Jd(3)")}},
      {"Frm2T14", {E::caption("Label1(2)", "LabT21403")}},
      {"Frm2T15", {E::caption("Label1(2)", "LabT21502(0)"), E::caption("Label1(12)", "LabT21502(10)"),
                   E::caption("Label1(58)", "LabT15Jd"), E::caption("Label2(0)", "LabT21504")}},
  };
  return t;
}

// Ties the shared sheet fixture to Form20 and to the chapter's form registration; the f used in
// the first test is inherited from it.
class Ch2SolutionButtons : public sheettest::SheetTest<ch2::Form20, ch2::registerForms> {};

TEST_F(Ch2SolutionButtons, EachOpensItsWindowOnTheSubmittedPaper) {
  solutionbuttons::expectEveryButtonExplainsItsPaper(f, {1, 2, 3, 4, 5, 6}, table());
}

// Each window opened without its input, or with another window's, fails.
TEST_F(Ch2SolutionButtons, WithoutItsOwnInputNoWindowOpens) {
  const ch2::Paper p = paperwin::drawPaper(ch2::generate, 9);
  // The lambda holds p by reference, which is enough because p lives until the end of the test.
  // Window names arrive as QString, while solutionInput takes a std::string.
  solutionbuttons::expectEveryWindowRefusesAWrongInput(
      table(), [&p](const QString& w) { return ch2::solutionInput(p, w.toStdString()); });
}

}  // namespace ch2buttons
