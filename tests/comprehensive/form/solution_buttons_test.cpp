// Every "解　答" button of Frmzonghe's submitted papers opens the window of
// its bank problem on that paper, under the problem's running number: the
// table says which control of each window shows what of the paper. The
// papers are the first to draw each bank problem.
#include <gtest/gtest.h>

#include <set>

#include "chapter1/chapter1.h"
#include "chapter2/chapter2.h"
#include "chapter3/chapter3.h"
#include "chapter4/chapter4.h"
#include "chapter5/chapter5.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "tests/comprehensive/zh_seeds.h"
#include "tests/tools/sheet_fixture.h"
#include "tests/tools/solution_buttons.h"

namespace zhbuttons {

using E = solutionbuttons::Expect<zh::Paper>;

// Goes through `fromStdString`, which decodes the paper's `std::string` as UTF-8, so Chinese
// captions compare correctly with the window's text.
QString captionOf(const zh::Paper& p, const std::string& name) { return QString::fromStdString(p.caption(name)); }

// The paper's caption `name` decides between the two texts.
E::Text keyed(const char* name, const char* right, const char* wrong) {
  // The returned function is stored in a table and called long after `keyed` has returned. `name`
  // is therefore copied into a `std::string`, but `right` and `wrong` are kept as bare pointers,
  // so callers must pass string literals or other text that lives as long as the table.
  return [n = std::string(name), right, wrong](const zh::Paper& p) {
    return QString::fromUtf8(p.caption(n) == "1" ? right : wrong);
  };
}
// The verdict of true/false bank problem k, from the key of its box.
E::Text verdict(int k) {
  // The key is looked up when the check runs, so one entry serves each paper that drew problem k.
  // `at` needs the key of box k to be there: a k whose box has no key on the paper ends in an
  // exception, not in "错误的。". The table uses it for problems 8 to 16.
  return [k](const zh::Paper& p) {
    return p.keyAnswers().at(zh::boxName(k)) == "1" ? QStringLiteral("正确的。") : QStringLiteral("错误的。");
  };
}
// Problem 4's orders of A and B.
E::Text order(int i) {
  // The window wraps the caption in fixed text, so `E::caption` would not match here: the leading
  // blank and the trailing " 矩阵，" are part of what is compared.
  return [i](const zh::Paper& p) { return captionOf(p, ans::arrayName("LabzhT4", i)) + " 矩阵，"; };
}

// Where Frm5T8 shows the eigenvalue and the key, by the variant drawn.
constexpr int kEigenvalueLabel[] = {0, 36, 46}, kKeyLabel[] = {14, 15, 48};

// Entries are keyed by window name and stand in the order of the bank problems, 1 to 46.
// `E::caption` pairs a control with a caption of the paper taken as it is, and `E::text` pairs it
// with a text worked out from the paper. Frm5T8 spells out both functions because the control
// itself depends on the paper: variant 2 looks at index 36 of LabT2802 and index 15 of Label2. The
// variant must be 1 to 3, as both index arrays hold three entries.
const E::Table& table() {
  // Built once, on the first call, and shared by reference afterwards. No paper exists for it to
  // read at that point, which is why the entries hold functions of the paper and not finished
  // strings.
  static const E::Table t = {
      {"Form3", {E::text("Label1(2)", [](const zh::Paper& p) {
         // Only the first character of each caption is used, so both indices must be one digit
         // wide. The conclusion is appended by calling the function `keyed` returns at once:
         // captions beginning with 3 and 2 and a key other than "1" give "i=3,j=2,i<>j,所以结果不正确。".
         return QStringLiteral("i=%1,j=%2,").arg(captionOf(p, "LabzhT1(0)").left(1), captionOf(p, "LabzhT1(1)").left(1)) +
                keyed("LabzhT1Jd", "i=j,所以结果正确。", "i<>j,所以结果不正确。")(p);
       })}},
      {"Form4", {E::text("Label2(0)", [](const zh::Paper& p) { return QString::number(p.t2Coef[1][1]); }),
                 E::text("Label2(8)", [](const zh::Paper& p) { return QString::number(p.t2Coef[3][3]); }),
                 E::text("Label1(5)", keyed("LabzhT2Jd", "所以方程组有非零解。", "所以方程组没有非零解，只有零解。"))}},
      {"Frm2T3", {E::text("Label1(10)", keyed("LabzhT3Jd", "正确.", "不正确."))}},
      {"Frm2T4", {E::text("Label1(5)", order(0)), E::text("Label1(7)", order(1))}},
      {"Frm3T2", {E::text("Label1(3)", keyed("LabzhT5Jd(0)", "正确的。", "错误的。"))}},
      {"Frm3T4", {E::caption("Label1(9)", "LabzhT6(0)"), E::caption("Label1(13)", "LabzhT6(1)")}},
      {"Frm3T5", {E::text("Label1(4)", keyed("LabzhT7Jd", "正确。", "不正确。"))}},
      {"Frm4T1", {E::text("Label1(13)", verdict(8))}},
      {"Frm4T2", {E::text("Label1(13)", verdict(9))}},
      {"Frm4T4", {E::text("Label1(9)", verdict(10))}},
      {"Frm4T5", {E::caption("LabT3501(1)", "LabzhT11(1)"), E::caption("LabT3501(7)", "LabzhT11(7)"),
                  E::text("Label1(17)", verdict(11))}},
      {"Frm5T1", {E::text("Label1(9)", verdict(12))}},
      {"Frm5T2", {E::text("Label1(12)", verdict(13))}},
      {"Frm5T3", {E::text("Label1(10)", verdict(14))}},
      {"Frm5T4", {E::text("Label1(14)", verdict(15))}},
      {"Frm5T5", {E::text("Label1(11)", verdict(16))}},
      {"Form6", {E::caption("Label9", "LabzhT17")}},
      {"Form8", {E::text("Label1(9)", [](const zh::Paper& p) { return zh::t18Key(p) == "+" ? " + 。" : " - 。"; })}},
      {"Frm1T10", {E::caption("Label1(8)", "LabzhT19(0)"), E::caption("Label1(10)", "LabzhT19(1)"),
                   E::caption("Label1(13)", "LabzhT19Jd")}},
      {"Frm2T7", {E::caption("Label2(4)", "LabzhT20(3)"), E::caption("Label2(5)", "LabzhT20(0)")}},
      {"Frm2T9", {E::caption("Label1(6)", "LabzhT21(0)"), E::caption("Label1(17)", "LabzhT21(1)"),
                  E::caption("Label1(30)", "LabzhT21(6)")}},
      {"Frm3T6", {E::text("Label1(4)", [](const zh::Paper& p) { return "= " + captionOf(p, "LabzhT22(0)") + "."; })}},
      {"Frm3T7", {E::caption("Label1(8)", "LabzhT23Jd")}},
      {"Frm3T9", {E::caption("Label1(18)", "LabzhT24(0)"), E::caption("Label1(20)", "LabzhT24(1)"),
                  E::caption("Label1(22)", "LabzhT24(2)")}},
      {"Frm4T7", {E::caption("LabT3501(32)", "LabzhT25(0)"), E::caption("LabT3501(39)", "LabzhT25(7)")}},
      {"Frm4T8", {E::caption("LabT3501(46)", "LabzhT26(0)"), E::caption("LabT3501(55)", "LabzhT26(9)"),
                  E::caption("Label1(11)", "LabzhT26Jd(4)")}},
      {"Frm4T9", {E::caption("Label1(8)", "LabzhT27(1)")}},
      {"Frm5T8", {{[](const zh::Paper& p) { return QString::fromStdString(ans::arrayName("LabT2802", kEigenvalueLabel[p.zhT28.variant - 1])); },
                   [](const zh::Paper& p) { return captionOf(p, "LabzhT28(0)"); }},
                  {[](const zh::Paper& p) { return QString::fromStdString(ans::arrayName("Label2", kKeyLabel[p.zhT28.variant - 1])); },
                   [](const zh::Paper& p) { return captionOf(p, "LabzhT28Jd(0)"); }}}},
      {"Frm5T10", {E::caption("LabT2902(31)", "LabzhT29(0)"), E::caption("Label1(5)", "LabzhT29Jd(1)"),
                   E::caption("Label1(9)", "LabzhT29Jd(5)")}},
      {"Form10", {E::caption("Label7(0)", "LabzhT30(0)"), E::caption("Label7(5)", "LabzhT30(5)"),
                  E::caption("Label7(10)", "LabzhT30(10)")}},
      {"Frm2T12", {E::caption("Label1(7)", "LabzhT31(0)"), E::caption("Label1(27)", "LabzhT31(4)"),
                   E::caption("Label1(45)", "LabzhT31(5)")}},
      {"Frm2T13", {E::caption("Label1(22)", "LabzhT32(2)"), E::caption("Label1(43)", "LabzhT32Jd(2)")}},
      {"Frm2T14", {E::caption("Label1(2)", "LabzhT33(0)")}},
      {"Frm3T11", {E::caption("Label1(47)", "LabzhT34(0)"), E::caption("Label1(53)", "LabzhT34(6)"),
                   E::caption("Label1(70)", "LabzhT34Jd(1)")}},
      {"Frm3T12", {E::caption("Label1(5)", "LabzhT35(0)"), E::caption("Label1(16)", "LabzhT35(11)"),
                   E::caption("Label1(30)", "LabzhT35Jd(3)")}},
      {"Frm3T14", {E::caption("Label1(44)", "LabzhT36(0)"), E::caption("Label1(60)", "LabzhT36(14)"),
                   E::caption("Label1(77)", "LabzhT36(13)")}},
      {"Frm3T15", {E::caption("Label1(14)", "LabzhT37Jd(12)"), E::caption("Label1(21)", "LabzhT37Jd(19)"),
                   E::caption("Label1(28)", "LabzhT37Jd(26)")}},
      {"Frm4T11", {E::caption("LabT21202(0)", "LabzhT38(0)"), E::caption("LabT21202(9)", "LabzhT38(9)"),
                   E::caption("LabT21202(18)", "LabzhT38(18)")}},
      {"Frm4T12", {E::caption("Label1(8)", "LabzhT39(0)"), E::caption("Label1(17)", "LabzhT39Jd(6)"),
                   E::caption("Label1(25)", "LabzhT39Jd(14)")}},
      {"Frm4T13", {E::caption("LabT3501(62)", "LabzhT40(0)"), E::caption("LabT3501(75)", "LabzhT40(10)"),
                   E::caption("Label1(23)", "LabzhT40(2)")}},
      {"Frm5T11", {E::caption("Label1(11)", "LabzhT41(0)"), E::caption("Label1(33)", "LabzhT41Jd(0)"),
                   E::caption("Label1(73)", "LabzhT41(5)")}},
      {"Frm5T12", {E::caption("Label1(3)", "LabzhT42(0)"), E::caption("Label1(7)", "LabzhT42(4)"),
                   E::caption("Label1(12)", "LabzhT42(9)")}},
      {"Frm5T13", {E::caption("Label1(20)", "LabzhT43(0)"), E::caption("Label1(53)", "LabzhT43Jd(3)"),
                   E::caption("Label1(95)", "LabzhT43(5)")}},
      {"Frm5T14", {E::caption("Label1(18)", "LabzhT44Jd(3)"), E::caption("Label1(42)", "LabzhT44Jd(1)"),
                   E::caption("Label1(60)", "LabzhT44Jd(9)")}},
      {"Frm5T15", {E::caption("Label1(9)", "LabzhT45(0)"), E::caption("Label1(16)", "LabzhT45Jd(5)"),
                   E::caption("Label1(31)", "LabzhT45Jd(2)")}},
      {"Frmzht46", {E::caption("LabT3501(109)", "LabzhT46(0)"), E::caption("LabT3501(117)", "LabzhT46(8)"),
                    E::caption("LabT415(6)", "LabzhT46(4)")}},
  };
  return t;
}

// Each window's caption names its problem's running number on the paper,
// LabBT(k - 1) "n."; Frmzht46 keeps its own (problem 46 is always the 15th).
E::Table withRunningNumbers(E::Table t) {
  // `t` is a copy, so the entries added here never reach the static table. The bound is strict to
  // leave problem 46 out. `operator[]` appends to the window's existing checks, which requires the
  // table to spell its names exactly as the bank does; a differing name would silently start a
  // separate entry.
  for (int k = 1; k < zh::kProblems; ++k)
    t[QString::fromLatin1(zh::bank(k).window)].push_back(E::text("", [k](const zh::Paper& p) {
      // `chopped(1)` drops the dot after the number, so a label "7." gives "综合测试题第7题解答"; the label
      // must not be empty. `k` is captured by value because the function runs after the loop has
      // moved on. The number belongs to the paper, not to the bank: the same problem can stand at
      // another place on another paper.
      return QStringLiteral("综合测试题第%1题解答").arg(captionOf(p, ans::arrayName("LabBT", k - 1)).chopped(1));
    }));
  return t;
}

// The comprehensive window and every window its buttons open.
void registerWindows() {
  // The chapters are registered too because bank problems are explained in the chapters' own
  // windows: Form10, for one, takes chapter 1's input type and Frm2T12 chapter 2's.
  ch1::registerForms();
  ch2::registerForms();
  ch3::registerForms();
  ch4::registerForms();
  ch5::registerForms();
  zh::registerForms();
}

// The registration function is a template argument, so it has to be declared before this class.
// The fixture adds nothing of its own; the window `f` used in the test comes from the base.
class ZhSolutionButtons : public sheettest::SheetTest<zh::Frmzonghe, registerWindows> {};

// A paper carries only 15 of the 46 bank problems, so a single one cannot reach each window. The
// test gathers one seed per problem and checks the papers of those seeds.
TEST_F(ZhSolutionButtons, EachOpensItsBankProblemsWindowOnTheSubmittedPaper) {
  // One paper can be the first to draw several problems; the set keeps its seed once, so that the
  // same paper is not gone through again.
  std::set<std::uint64_t> seeds;
  // Unlike the loop that adds the running numbers, this one includes the last problem, whose
  // window has table entries as well.
  for (int k = 1; k <= zh::kProblems; ++k) seeds.insert(zhtest::seedDrawing(k));
  solutionbuttons::expectEveryButtonExplainsItsPaper(f, {seeds.begin(), seeds.end()}, withRunningNumbers(table()));
}

}  // namespace zhbuttons
