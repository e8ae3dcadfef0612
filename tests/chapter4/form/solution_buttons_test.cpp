// Every "解　答" button of Form40's submitted papers opens its window on that
// paper: the table says which control of each window shows what of it.
#include <gtest/gtest.h>

#include "chapter4/chapter4.h"
#include "chapter4/form/form40.h"
#include "chapter4/paper/inputs.h"
#include "tests/tools/sheet_fixture.h"
#include "tests/tools/solution_buttons.h"

namespace ch4buttons {

using E = solutionbuttons::Expect<ch4::Paper>;

// The verdict on the true/false problem keyed by `key`.
E::Text verdict(const char* key) {
  return [k = std::string(key)](const ch4::Paper& p) {
    return p.caption(k) == "1" ? QStringLiteral("正确的。") : QStringLiteral("错误的。");
  };
}

const E::Table& table() {
  static const E::Table t = {
      {"Frm4T1", {E::text("Label1(13)", verdict("LabT1Jd"))}},
      {"Frm4T2", {E::text("Label1(13)", verdict("LabT2Jd(0)"))}},
      {"Frm4T3", {E::caption("LabT3302(3)", "LabT3302(3)"), E::caption("LabT3302(7)", "LabT3302(7)")}},
      {"Frm4T4", {E::text("Label1(9)", verdict("LabT4Jd"))}},
      {"Frm4T5", {E::caption("LabT3501(1)", "LabT3501(1)"), E::caption("LabT3501(9)", "LabT3501(9)"),
                  E::text("Label1(17)", verdict("LabT5Jd"))}},
      {"Frm4T6", {E::caption("LabT3501(16)", "LabT3501(16)"), E::caption("Label3(0)", "LabT3501(27)"),
                  E::caption("Label4(4)", "LabT3501(20)")}},
      {"Frm4T7", {E::caption("LabT3501(32)", "LabT3501(32)"), E::caption("Label1(14)", "LabT3501(39)"),
                  E::caption("Label1(20)", "LabT7Jd")}},
      {"Frm4T8", {E::caption("LabT3501(46)", "LabT3501(46)"), E::caption("LabT3501(54)", "LabT3501(54)"),
                  E::caption("Label1(7)", "LabT8Jd(0)")}},
      {"Frm4T9", {E::caption("Label1(8)", "LabT3904")}},
      {"Frm4T10", {E::caption("Label1(9)", "LabT31002"), E::caption("Label1(11)", "LabT31004")}},
      {"Frm4T11", {E::caption("LabT21202(0)", "LabT21202(0)"), E::caption("LabT21202(10)", "LabT21202(10)"),
                   E::caption("LabT21202(15)", "LabT21202(15)")}},
      {"Frm4T12", {E::caption("Label1(8)", "LabT21201(1)"), E::caption("Label1(15)", "LabT11Jd(4)"),
                   E::caption("Label1(31)", "LabT11Jd(28)")}},
      {"Frm4T13", {E::caption("LabT3501(62)", "LabT3501(62)"), E::caption("Label1(17)", "LabT3501(68)"),
                   E::caption("Label1(24)", "LabT3501(67)")}},
      {"Frm4T14", {E::caption("LabT3501(83)", "LabT3501(83)"), E::caption("Label1(21)", "LabT3501(90)"),
                   E::caption("Label1(40)", "LabT14Jd(3)")}},
      {"Frm4T15", {E::caption("LabT3501(109)", "LabT3501(109)"), E::caption("LabT3501(114)", "LabT3501(114)"),
                   E::caption("LabT415(7)", "LabT3501(116)")}},
  };
  return t;
}

class Ch4SolutionButtons : public sheettest::SheetTest<ch4::Form40, ch4::registerForms> {};

// Frame 11 holds problem 12 and frame 12 problem 11: each button still opens
// its own problem's window.
TEST_F(Ch4SolutionButtons, EachOpensItsWindowOnTheSubmittedPaper) {
  solutionbuttons::expectEveryButtonExplainsItsPaper(f, {1, 2, 3, 4, 5, 6}, table());
}

// Each window opened without its input, or with another window's, fails.
TEST_F(Ch4SolutionButtons, WithoutItsOwnInputNoWindowOpens) {
  const ch4::Paper p = paperwin::drawPaper(ch4::generate, 9);
  solutionbuttons::expectEveryWindowRefusesAWrongInput(
      table(), [&p](const QString& w) { return ch4::solutionInput(p, w.toStdString()); });
}

}  // namespace ch4buttons
