// Worked solution of problem 11: k1·AB + (k2·C)^T and |2C^T C|, worked out
// from the drawn numbers.
#include <algorithm>

#include "algebra/terms.h"
#include "chapter2/paper/ch2paper.h"
#include "chapter2/solutions/ch2solution.h"
#include "platform/formula/matrix_box.h"
#include "chapter2/solutions/solutions9to11.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch2 {
namespace frm2t11 {
namespace {

using chapters::label1;
using chapters::label2;
using chapters::labels1;
using shell::plainNumber;

constexpr double kLeft = 360;
constexpr double kGap = 100;  // between a matrix and its neighbours
// A full-width bracket carries its blank on the right: an exponent after it
// moves back into that blank.
constexpr double kTuck = -105;

// Keeps the order of the values, so a matrix stored by rows is shown by rows.
QStringList numbers(const std::vector<long long>& v) {
  QStringList out;
  for (long long n : v) out << plainNumber(n);
  return out;
}

// The products the explanation passes through, by rows: AB, C^T and C^T C.
struct Steps {
  // ab and ct hold six numbers each (2x3), ctc holds four (2x2).
  std::vector<long long> ab, ct, ctc;
};

// Repeats the index layout of t11Key but leaves out k1, k2 and the 2, because the window writes
// those factors as separate labels. A change of layout has to be made in both places.
Steps steps(const std::array<int, 26>& a) {
  auto A = [&](int i, int j) -> long long { return a[4 * i + j]; };
  auto B = [&](int i, int j) -> long long { return a[8 + 3 * i + j]; };
  auto C = [&](int i, int j) -> long long { return a[20 + 2 * i + j]; };
  Steps s;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) {
      long long ab = 0;
      for (int t = 0; t < 4; ++t) ab += A(i, t) * B(t, j);
      s.ab.push_back(ab);
      // Pushed in the same 2x3 order as ab: C with rows (1 2), (3 4), (5 6) comes out as 1, 3, 5,
      // 2, 4, 6.
      s.ct.push_back(C(j, i));
    }
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      long long e = 0;
      // Without the factor 2, so t11Key's determinant is four times the determinant of these four
      // numbers.
      for (int t = 0; t < 3; ++t) e += C(t, i) * C(t, j);
      s.ctc.push_back(e);
    }
  return s;
}

class Frm2T11 : public Ch2Solution {
 public:
  Frm2T11() : Ch2Solution(QStringLiteral("Frm2T11"), QStringLiteral("第11题解答"), 9600, 5760) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T11Input& in = input<T11Input>();
    QStringList shown;
    // All 26 numbers in the order A, B, C; the lines below cut them out again as mid(0, 8), mid(8,
    // 12) and mid(20, 6).
    for (int x : in.a) shown << shell::blankLedNumber(x);
    // The results come from the function that also scores the paper, so the explanation ends in
    // the same numbers as the key.
    const T11Key key = t11Key(in.a, in.k1, in.k2);
    const Steps between = steps(in.a);
    const QString k1Shown = plainNumber(in.k1);
    // This form stands directly after a matrix with no separate plus label, so it has to bring the
    // joining sign itself. Inside the brackets of (k2·C) the plain number is used instead.
    const QString k2Shown = chapters::qText(alg::coefficient(in.k2, false, true, {.spaced = true}));
    sum(shown, k1Shown, k2Shown, in.k2);
    sumWorkedOut(between, key, k1Shown, k2Shown);
    determinant(shown);
    determinantWorkedOut(between.ctc, key.det);
  }

 private:
  // k1·AB + (k2·C)^T = k1·A·B + k2·C^T
  void sum(const QStringList& shown, const QString& k1Shown, const QString& k2Shown, long long k2) {
    const double t1 = 1140;
    auto l1 = line(kLeft, t1);
    l1.text(label1(0), k1Shown);
    l1.text(label1(1), QStringLiteral("AB"));
    l1.text(label1(2), QStringLiteral("＋（"));
    l1.text(label1(3), plainNumber(k2));
    l1.text(label1(4), QStringLiteral("C）"));
    l1.gap(kTuck);
    l1.script(label2(0), QStringLiteral("T"), -120);
    l1.gap(kGap);
    l1.text(label1(5), QStringLiteral("＝"));
    l1.text(label1(14), k1Shown);
    l1.matrix(labels1(6, 8), 2, 4, fx::BracketKind::Round, shown.mid(0, 8));
    l1.gap(kGap / 2);
    l1.matrix(labels1(15, 12), 4, 3, fx::BracketKind::Round, shown.mid(8, 12));
    l1.gap(kGap);
    l1.text(label1(27), k2Shown);
    // C goes in by its own rows with a T at the corner; the turned numbers first appear in the
    // next line.
    transposed(l1, labels1(28, 6), shown.mid(20, 6), label2(1), t1);
  }

  // = k1·AB + k2·C^T = M
  void sumWorkedOut(const Steps& between, const T11Key& key, const QString& k1Shown, const QString& k2Shown) {
    // The key is a fixed array and numbers() takes a vector, hence the copy.
    const std::vector<long long> m(key.m.begin(), key.m.end());
    const double t2 = 2520;
    auto l2 = line(kLeft + 600, t2);
    l2.text(label1(34), QStringLiteral("＝"));
    l2.text(label1(35), k1Shown);
    l2.matrix(labels1(36, 6), 2, 3, fx::BracketKind::Round, numbers(between.ab));
    l2.gap(kGap);
    l2.text(label1(42), k2Shown);
    l2.matrix(labels1(43, 6), 2, 3, fx::BracketKind::Round, numbers(between.ct));
    l2.gap(kGap);
    l2.text(label1(49), QStringLiteral("＝"));
    l2.matrix(labels1(50, 6), 2, 3, fx::BracketKind::Round, numbers(m));
  }

  // |2C^T C| = |2·C^T·C|
  void determinant(const QStringList& shown) {
    const double t3 = 3780;
    auto l3 = line(kLeft, t3);
    l3.text(label1(56), QStringLiteral("｜2C"));
    l3.script(label2(2), QStringLiteral("T"), -120);
    l3.text(label1(57), QStringLiteral("C｜＝"));
    // The cursor is noted before the gap of 2·kGap, so the left bar, one kGap further on, stands
    // in the middle of that gap.
    const double open3 = l3.cursor();
    l3.gap(2 * kGap);
    l3.text(label1(58), QStringLiteral("2"));
    transposed(l3, labels1(59, 6), shown.mid(20, 6), label2(3), t3);
    fx::MatrixBox* c = l3.matrix(labels1(65, 6), 3, 2, fx::BracketKind::Round, shown.mid(20, 6));
    // The bars come last because their height is taken from a matrix that is already placed.
    bars(open3 + kGap, l3.cursor() + kGap, c);
  }

  // = |2·E| = 2^2·|E| = value, E = C^T C
  void determinantWorkedOut(const std::vector<long long>& e, long long value) {
    // Taking the 2 out of a 2x2 determinant squares it, one factor for each row. With E = (2 1; 1
    // 2), |E| = 3 and the value is 4·3 = 12.
    const double t4 = 4980;
    auto l4 = line(kLeft + 600, t4);
    l4.text(label1(71), QStringLiteral("＝"));
    const double open4 = l4.cursor();
    l4.gap(2 * kGap);
    l4.text(label1(72), QStringLiteral("2"));
    fx::MatrixBox* eBox = l4.matrix(labels1(73, 4), 2, 2, fx::BracketKind::Round, numbers(e));
    bars(open4 + kGap, l4.cursor() + kGap, eBox);
    // The right bar stands one kGap past the cursor, which drawing it does not move; three gaps
    // leave two free after the bar.
    l4.gap(3 * kGap);
    l4.text(label1(77), QStringLiteral("＝（"));
    l4.text(label1(78), QStringLiteral("2）"));
    l4.gap(kTuck);
    l4.script(label2(4), QStringLiteral("2"), -120);
    l4.gap(kGap);
    l4.matrix(labels1(79, 4), 2, 2, fx::BracketKind::Bars, numbers(e));
    l4.text(label1(83), QStringLiteral(" = ") + plainNumber(value));
  }

  // C between round brackets with the transpose's "T" at its top right.
  void transposed(shell::TextLine& l, const QStringList& names, const QStringList& values, const QString& t,
                  double top) {
    fx::MatrixBox* m = l.matrix(names, 3, 2, fx::BracketKind::Round, values);
    // The script's offset counts from the top of the line, the matrix's top from the window. A
    // matrix at 700 on a line at 1140 gives 700 - 1140 - 60 = -500, which puts the T 60 above the
    // matrix.
    l.script(t, QStringLiteral("T"), twips::top(m) - top - 60);
    l.gap(kGap / 2);
  }
  // Determinant bars drawn around everything from `left` to `right`, as high
  // as the tallest matrix between them.
  void bars(double left, double right, const QWidget* tallest) {
    // The bars reach 40 beyond the matrix at both ends: top 3500 and height 900 give 3460 to 4440.
    const double top = twips::top(tallest) - 40, bottom = twips::top(tallest) + twips::height(tallest) + 40;
    vline(left, top, bottom);
    vline(right, top, bottom);
  }
};

}  // namespace
}  // namespace frm2t11

void registerFrm2T11() { vb::registerFormClass<frm2t11::Frm2T11>(QStringLiteral("Frm2T11")); }

}  // namespace ch2
