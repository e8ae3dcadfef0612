// Frm2T13: the matrix equation AB - B = A solved as A = E + (B - E)^-1.
// Also bank problem 32.
#include "algebra/algebra.h"
#include "chapter2/paper/ch2paper.h"
#include "platform/formula/formula_view.h"
#include "chapter2/solutions/solutions12to15.h"
#include "platform/twips.h"

namespace ch2::sol12 {
namespace {

QString label1(int i) { return vb::arrayName(QStringLiteral("Label1"), i); }
QString label2(int i) { return vb::arrayName(QStringLiteral("Label2"), i); }

QStringList labels1(int first, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << label1(first + i);
  return out;
}

QStringList unit() {
  return {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"),
          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
}

QStringList texts(const std::array<std::string, 9>& m) {
  QStringList out;
  for (const std::string& s : m) out << QString::fromStdString(s);
  return out;
}

class Frm2T13 : public Ch2Solution {
 public:
  Frm2T13() : Ch2Solution(QStringLiteral("Frm2T13"), QStringLiteral("第13题解答"), 13320, 5520, 32) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    // T = B - E as texts, N its integer values.
    std::array<std::string, 9> t;
    Matrix3 n{};
    for (int k = 0; k < 9; ++k) {
      t[k] = ans::trim(shared().T13[k + 1]);
      if (k % 4 == 0) t[k] = alg::fracAddMul(t[k], "1", "-1");
      n[k] = alg::nearest(alg::val(t[k]).num);
    }
    // (B - E)^-1 = adj / det, then A = E + (B - E)^-1.
    const long long d = det3(n);
    std::array<std::string, 9> v, x;
    if (d != 0) {
      const std::string f = d > 0 ? "1/" + std::to_string(d) : "-1/" + std::to_string(-d);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          // adj(i, j) = the cofactor of (j, i).
          const int r0 = j == 0 ? 1 : 0, r1 = j == 2 ? 1 : 2, c0 = i == 0 ? 1 : 0, c1 = i == 2 ? 1 : 2;
          long long c = n[3 * r0 + c0] * n[3 * r1 + c1] - n[3 * r0 + c1] * n[3 * r1 + c0];
          if ((i + j) % 2 == 1) c = -c;
          v[3 * i + j] = alg::fracReduce(alg::fracMul(std::to_string(c), f));
        }
    }
    for (int k = 0; k < 9; ++k) x[k] = k % 4 == 0 ? alg::fracAddMul(v[k], "1", "1") : v[k];

    // The derivation.
    text(label1(0), QStringLiteral("AB－B＝A 是一个关于 A 的矩阵方程，可用似类于初等代数中的解一元一次方程的方法求解。原方程变"),
         kLeft, 300);
    auto l1 = line(kLeft, 780);
    l1.text(label1(1), QStringLiteral("形为"));
    l1.formula(QStringLiteral("AB-AE=B，即 A(B-E)=B。"));
    l1.gap(120);
    l1.text(label1(2), QStringLiteral("若　B－E　可逆，则有"));
    l1.formula(QStringLiteral("A=B(B-E)^{-1}，"));
    l1.text(label1(3), QStringLiteral("此式"));
    l1.text(label1(4), QStringLiteral("可进一步地变形为"));
    auto l2 = line(kLeft, 1260);
    l2.formula(QStringLiteral("A=[(B-E)+E](B-E)^{-1}=(B-E)(B-E)^{-1}+E(B-E)^{-1}=E+(B-E)^{-1}"));
    l2.text(label1(5), QStringLiteral("。"));

    // The numbers of this paper.
    auto l3 = line(kLeft, 2400);
    l3.text(label1(8), QStringLiteral("所以"));
    l3.text(label1(9), QStringLiteral("A＝E＋（B－E）"));
    l3.script(label2(0), QStringLiteral("－1"), -90);
    l3.gap(60).text(label1(10), QStringLiteral("＝"));
    l3.gap(60).matrix(labels1(11, 9), 3, 3, fx::BracketKind::Round, unit());
    l3.gap(60).text(label1(20), QStringLiteral("＋"));
    l3.gap(60).matrix(labels1(21, 9), 3, 3, fx::BracketKind::Round, texts(t));
    l3.script(label2(1), QStringLiteral("－1"), -420);

    auto l4 = line(1320, 3840);
    l4.text(label1(30), QStringLiteral("＝"));
    l4.gap(60).matrix(labels1(31, 9), 3, 3, fx::BracketKind::Round, unit());
    l4.gap(60).text(label1(40), QStringLiteral("＋"));
    l4.gap(60).matrix(labels1(41, 9), 3, 3, fx::BracketKind::Round, texts(v));
    l4.gap(60).text(label1(50), QStringLiteral("＝"));
    l4.gap(60).matrix(labels1(52, 9), 3, 3, fx::BracketKind::Round, texts(x));
    setNextIndex(61);
  }
};

}  // namespace

void registerFrm2T13() { vb::registerFormClass<Frm2T13>(QStringLiteral("Frm2T13")); }

}  // namespace ch2::sol12
