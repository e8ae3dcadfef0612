// Every "解　答" button of Form50's submitted papers opens its window on that
// paper: the table says which control of each window shows what of it.
#include <gtest/gtest.h>

#include "chapter5/chapter5.h"
#include "chapter5/form/form50.h"
#include "chapter5/paper/inputs.h"
#include "tests/tools/sheet_fixture.h"
#include "tests/tools/solution_buttons.h"

namespace ch5buttons {

using E = solutionbuttons::Expect<ch5::Paper>;

// The verdict on true/false problem k, from its key.
E::Text verdict(int k) {
  return [k](const ch5::Paper& p) {
    return p.caption(ch5::tfKeyLabel(k)) == "1" ? QStringLiteral("正确的。") : QStringLiteral("错误的。");
  };
}

// Where Frm5T8 writes the key, in the frame of each variant.
constexpr int kKeyLabel[] = {14, 15, 48};

const E::Table& table() {
  static const E::Table t = {
      {"Frm5T1", {E::text("Label1(9)", verdict(1))}},
      {"Frm5T2", {E::text("Label1(12)", verdict(2))}},
      {"Frm5T3", {E::text("Label1(10)", verdict(3))}},
      {"Frm5T4", {E::text("Label1(14)", verdict(4))}},
      {"Frm5T5", {E::text("Label1(11)", verdict(5))}},
      {"Frm5T6", {E::caption("LabT2602(0)", "LabT2602(0)"), E::caption("LabT2602(3)", "LabT2602(3)")}},
      {"Frm5T7", {E::caption("Label1(3)", "LabT2702"), E::caption("Label1(8)", "LabT7Jd")}},
      // The key in the frame of the variant drawn.
      {"Frm5T8", {{[](const ch5::Paper& p) { return vb::arrayName(QStringLiteral("Label2"), kKeyLabel[p.t8.variant - 1]); },
                   [](const ch5::Paper& p) { return QString::fromStdString(p.caption("LabT8Jd(0)")); }}}},
      {"Frm5T9", {E::caption("LabT2902(0)", "LabT2902(0)"), E::caption("LabT2902(13)", "LabT2902(13)"),
                  E::caption("Label1(9)", "LabT9Jd(16)")}},
      {"Frm5T10", {E::caption("LabT2902(17)", "LabT2902(17)"), E::caption("Label1(27)", "LabT10Jd(0)"),
                   E::caption("Label1(10)", "LabT10Jd(6)")}},
      {"Frm5T11", {E::caption("Label1(11)", "LabT21102(0)"), E::caption("Label1(24)", "LabT21102(4)"),
                   E::caption("Label1(64)", "LabT11Jd(6)")}},
      {"Frm5T12", {E::caption("Label1(3)", "LabT21202(0)"), E::caption("Label1(12)", "LabT21202(9)")}},
      {"Frm5T13", {E::caption("Label1(20)", "LabT21205(1)"), E::caption("Label1(73)", "LabT21205(6)"),
                   E::caption("Label1(86)", "LabT13Jd(5)")}},
      {"Frm5T14", {E::caption("Label1(18)", "LabT14Jd(3)"), E::caption("Label1(35)", "LabT14Jd(7)"),
                   E::caption("Label1(74)", "LabT14Jd(17)")}},
      {"Frm5T15", {E::caption("Label1(9)", "LabT15Jd(0)"), E::caption("Label1(14)", "LabT15Jd(7)"),
                   E::caption("Label1(36)", "LabT15Jd(5)")}},
  };
  return t;
}

class Ch5SolutionButtons : public sheettest::SheetTest<ch5::Form50, ch5::registerForms> {};

TEST_F(Ch5SolutionButtons, EachOpensItsWindowOnTheSubmittedPaper) {
  solutionbuttons::expectEveryButtonExplainsItsPaper(f, {1, 2, 3, 4, 5, 6}, table());
}

// Each window opened without its input, or with another window's, fails.
TEST_F(Ch5SolutionButtons, WithoutItsOwnInputNoWindowOpens) {
  const ch5::Paper p = paperwin::drawPaper(ch5::generate, 9);
  solutionbuttons::expectEveryWindowRefusesAWrongInput(
      table(), [&p](const QString& w) { return ch5::solutionInput(p, w.toStdString()); });
}

}  // namespace ch5buttons
