// Worked solutions of the true/false problems 1 to 5: the facts the statement
// rests on, then the verdict on the paper's statement.
#include "algebra/algebra.h"
#include "chapter4/solutions/solutions1to7.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch4 {
namespace frm4t1to5 {
namespace {

using chapters::alpha;
using chapters::labels1;
using namespace t1to7;
using shell::plainNumber;

// Builds five windows that share one pattern: the base class loads first, general facts are laid
// out on numbered rows, the conclusion follows, and fitToContent runs once everything is placed.
// Problems 1, 2 and 4 get their conclusion by passing the paper's statement to a key function,
// where "1" means the statement is true. Problems 3 and 5 work on the paper's numbers instead: 3
// asks t3Key whether two solutions are independent, and 5 computes a determinant itself.
const QString kGroup = QStringLiteral("\\alpha_1, \\alpha_2, \\cdots, \\alpha_m");

// Lines of plain text, one under the other from row `first` on.
void lines(shell::SolutionFrame* f, int first, std::initializer_list<std::pair<double, const char*>> texts) {
  // The row advances once per text, so a caller's next line belongs on row first plus the number
  // of texts. In problem 1, five texts from row 1 fill rows 1 to 5 and the example starts on row
  // 6. Adding a text means moving what follows.
  int i = first;
  // The texts are narrow literals and are decoded as UTF-8, so they have to be stored in that
  // encoding.
  for (const auto& [left, text] : texts) f->text(QString::fromUtf8(text), left, row(i++));
}

// Dependence and the vectors of a group. Also bank problem 8.
class Frm4T1 : public Ch4Solution {
 public:
  Frm4T1() : Ch4Solution(QStringLiteral("Frm4T1"), QStringLiteral("第1题解答"), 9000, 3600, 8) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto l0 = line(kLeft, row(0));
    l0.text(QStringLiteral("向量组 A："));
    l0.formula(kGroup);
    l0.text(QStringLiteral("（m ≥ 2）有以下性质："));
    lines(this, 1,
          {{kLeft, "(1) A 线性相关的充分必要条件是 A 中至少有一个向量能由其余 m − 1 个"},
           {kIndent, "向量线性表示；"},
           {kLeft, "(2) A 线性无关的充分必要条件是 A 中任何一个向量都不能由其余向量线性表示；"},
           {kLeft, "(3) 含有零向量的向量组一定线性相关，所以线性无关的向量组一定不含零向量；"},
           {kLeft, "(4) 线性相关的向量组不一定含有零向量，也不一定每个向量都能由其余向量线性表示。"}});
    auto l6 = line(kIndent, row(6));
    l6.text(QStringLiteral("例如"));
    // An example for fact (4): alpha_2 = 2 alpha_1 makes the group dependent without a zero
    // vector, while alpha_3 has a second component that neither alpha_1 nor alpha_2 can supply.
    l6.formula(QStringLiteral("\\alpha_1=(1,0)^T, \\alpha_2=(2,0)^T, \\alpha_3=(0,1)^T"));
    l6.text(QStringLiteral("线性相关，它不含零向量，而"));
    auto l7 = line(kIndent, row(7));
    l7.formula(alpha(3));
    l7.text(QStringLiteral("不能由"));
    l7.formula(QStringLiteral("\\alpha_1, \\alpha_2"));
    l7.text(QStringLiteral("线性表示。"));
    auto l8 = line(kLeft, row(8) + 120);
    // The two parts of the conclusion get control names; the explanatory texts above are placed
    // without one.
    l8.text(QStringLiteral("Label1(12)"), QStringLiteral("因此，本题的结论是"));
    // The comparison turns the key's text into the truth value that verdict words.
    l8.text(QStringLiteral("Label1(13)"), verdict(t1Key(input<StatementInput>().statement) == "1"));
    fitToContent();
  }
};

// A group of rank r. Also bank problem 9.
class Frm4T2 : public Ch4Solution {
 public:
  Frm4T2() : Ch4Solution(QStringLiteral("Frm4T2"), QStringLiteral("第2题解答"), 9000, 3600, 9) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto l0 = line(kLeft, row(0));
    l0.text(QStringLiteral("设 n 维向量组 A："));
    l0.formula(kGroup);
    l0.text(QStringLiteral("的秩为 r，则有以下结论："));
    lines(this, 1,
          {{kLeft, "(1) A 中任何 r 个线性无关的向量构成的部分组都是 A 的一个最大无关组，"},
           {kIndent, "它与 A 可以互相线性表示；"},
           {kLeft, "(2) A 中至少有一个由 r 个向量构成的部分组线性无关，但不一定所有由 r 个"},
           {kIndent, "向量构成的部分组都线性无关；"},
           {kLeft, "(3) A 中任何 r + 1 个向量构成的部分组（如果有的话）都线性相关；"},
           {kLeft, "(4) 当 r = m 时，向量组 A 线性无关；"},
           {kLeft, "(5) 当 r < m 时，向量组 A 线性相关；"},
           {kLeft, "(6) 因为 r ≤ n，所以当 m > n 时 r < m，向量组 A 一定线性相关。"}});
    // Eight texts from row 1 end on row 8, so the conclusion takes row 9, set off by 120 twips.
    auto l9 = line(kLeft, row(9) + 120);
    l9.text(QStringLiteral("Label1(12)"), QStringLiteral("因此，本题的结论是"));
    l9.text(QStringLiteral("Label1(13)"), verdict(t2Key(input<StatementInput>().statement) == "1"));
    fitToContent();
  }
};

// Two solutions as the general solution.
class Frm4T3 : public Ch4Solution {
 public:
  Frm4T3() : Ch4Solution(QStringLiteral("Frm4T3"), QStringLiteral("第3题解答"), 9000, 3600) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("设 n 元齐次线性方程组 Ax = 0 的系数矩阵的秩 R(A) = r < n，则它的基础解系"), kLeft, row(0));
    auto l1 = line(kLeft, row(1));
    l1.text(QStringLiteral("含 n − r 个线性无关的解向量"));
    l1.formula(QStringLiteral("\\xi_1, \\xi_2, \\cdots, \\xi_{n-r}"));
    l1.text(QStringLiteral("，它的通解为"));
    formula(QStringLiteral("x=k_1\\xi_1+k_2\\xi_2+\\cdots+k_{n-r}\\xi_{n-r}\\quad(k_1, k_2, \\cdots, k_{n-r}\\ 为任意常数)"),
            kIndent + 480, row(2) + 60);
    // The 4 and the 2 are written into the sentence, not read from the input. They match the input
    // below, which holds two vectors of four components.
    text(QStringLiteral("本题中 n = 4，R(A) = 2，基础解系含 4 − 2 = 2 个解向量，所以 Ax = 0 的任意"), kLeft,
         row(3) + 120);
    text(QStringLiteral("两个线性无关的解都构成它的基础解系，两个线性相关的解则不能。"), kLeft, row(4) + 120);

    const T3Input& in = input<T3Input>();
    QStringList xi1, xi2;
    // xi holds both solutions end to end: indices 0 to 3 are the first, 4 to 7 the second.
    for (int i = 0; i < 4; ++i) xi1 << plainNumber(in.xi[i]);
    for (int i = 4; i < 8; ++i) xi2 << plainNumber(in.xi[i]);
    // Asked once and used for both texts below, so the reason and the conclusion cannot contradict
    // each other. Proportional solutions such as (1,2,0,1) and (2,4,0,2) are dependent and give
    // the verdict that the statement is wrong.
    const bool independent = t3Key(in.xi) == "1";
    // Columns are centred on their line, so half of kColumnLine is left above it. The closing text
    // adds the full kColumnLine to its row and so clears the lower half too.
    auto l5 = line(kLeft, row(5) + 120 + kColumnLine / 2);
    l5.text(QStringLiteral("Label1(11)"), QStringLiteral("在本题中，"));
    l5.formula(QStringLiteral("\\xi_1="));
    // The first solution uses LabT3302(3) to (6) and the second continues with (7) to (10).
    l5.matrix(vb::arrayNames(QStringLiteral("LabT3302"), 3, 4), 4, 1, fx::BracketKind::Round, xi1);
    l5.text(QStringLiteral("，"));
    l5.formula(QStringLiteral("\\xi_2="));
    l5.matrix(vb::arrayNames(QStringLiteral("LabT3302"), 7, 4), 4, 1, fx::BracketKind::Round, xi2);
    l5.gap(60);
    l5.text(QStringLiteral("Label1(12)"), independent ? QStringLiteral("线性无关") : QStringLiteral("线性相关"));
    l5.text(QStringLiteral("Label1(13)"), QStringLiteral("，所以"));
    l5.formula(QStringLiteral("k_1\\xi_1+k_2\\xi_2"));
    text(QStringLiteral("Label1(14)"),
         independent ? QStringLiteral("是通解，结论是正确的。") : QStringLiteral("不是通解，结论是错误的。"), kLeft,
         row(6) + 120 + kColumnLine);
    fitToContent();
  }
};

// Ax = 0 and Ax = b. Also bank problem 10.
class Frm4T4 : public Ch4Solution {
 public:
  Frm4T4() : Ch4Solution(QStringLiteral("Frm4T4"), QStringLiteral("第4题解答"), 9000, 3600, 10) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    lines(this, 0,
          {{kLeft, "设 A 为 m × n 矩阵，Ax = 0 是非齐次线性方程组 Ax = b 所对应的齐次线性方程组，则"},
           {kLeft, "(1) Ax = 0 只有零解 ⇔ R(A) = n；Ax = 0 有非零解 ⇔ R(A) < n；"},
           {kLeft, "(2) Ax = b 有惟一解 ⇔ R(A) = R(A,b) = n；有无穷多个解 ⇔ R(A) = R(A,b) < n；"},
           {kIndent, "无解 ⇔ R(A) < R(A,b)；"},
           {kLeft, "(3) 若 u，v 是 Ax = b 的解，则 u − v 是 Ax = 0 的解；若 u 是 Ax = 0 的通解，"},
           {kIndent, "v 是 Ax = b 的一个特解，则 u + v 是 Ax = b 的通解。"},
           {kLeft, "由 Ax = 0 只有零解或有非零解只能知道 R(A) = n 或 R(A) < n，不能保证"},
           {kLeft, "R(A) = R(A,b)，所以不能断定 Ax = b 有解。"}});
    // Eight texts from row 0 end on row 7. The conclusion here is named Label1(8) and Label1(9),
    // not 12 and 13 as in problems 1 and 2.
    auto l8 = line(kLeft, row(8) + 120);
    l8.text(QStringLiteral("Label1(8)"), QStringLiteral("由此可知，本题的说法是"));
    l8.text(QStringLiteral("Label1(9)"), verdict(t4Key(input<StatementInput>().statement) == "1"));
    fitToContent();
  }
};

// A basis of R^3, judged by the determinant. Also bank problem 11.
class Frm4T5 : public Ch4Solution {
 public:
  Frm4T5() : Ch4Solution(QStringLiteral("Frm4T5"), QStringLiteral("第5题解答"), 9000, 3600, 11) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    // Used by four formulas below, so the definition speaks of the same r vectors throughout.
    const QString group = QStringLiteral("\\alpha_1, \\alpha_2, \\cdots, \\alpha_r");
    auto l0 = line(kLeft, row(0));
    l0.text(QStringLiteral("设 V 为向量空间，如果 r 个向量"));
    l0.formula(group + QStringLiteral("\\in V"));
    l0.text(QStringLiteral("，且满足"));
    auto l1 = line(kIndent, row(1));
    l1.text(QStringLiteral("(i)"));
    l1.formula(group);
    l1.text(QStringLiteral("线性无关；"));
    auto l2 = line(kIndent, row(2));
    l2.text(QStringLiteral("(ii) V 中任一向量都可由"));
    l2.formula(group);
    l2.text(QStringLiteral("线性表示，"));
    auto l3 = line(kLeft, row(3));
    l3.text(QStringLiteral("那么，向量组"));
    l3.formula(group);
    l3.text(QStringLiteral("就称为向量空间 V 的一个基。"));
    auto l4 = line(kLeft, row(4));
    l4.text(QStringLiteral("3 维向量空间"));
    l4.formula(QStringLiteral("R^3"));
    l4.text(QStringLiteral("中任意 3 个线性无关的向量都是它的一个基；而 3 个 3 维"));
    text(QStringLiteral("向量线性无关的充分必要条件是以它们为列的行列式不等于 0。"), kLeft, row(5));

    const T5Input& in = input<T5Input>();
    QStringList v;
    std::array<long long, 9> d{};  // column j holds vector j
    for (int k = 0; k < 9; ++k) {
      v << plainNumber(in.v[k]);
      // The input runs vector by vector and d row by row. For k = 5, the third component of the
      // second vector, the index is 3 * 2 + 1 = 7: third row, second column. The list v keeps the
      // input order for the column display.
      d[3 * (k % 3) + k / 3] = in.v[k];
    }
    // This one value drives the determinant's text, the reason and the verdict. It is an integer,
    // so the tests against 0 need no tolerance.
    const long long det = alg::det3(d);

    // The remaining lines are placed relative to this height, so moving it moves the whole worked
    // part together.
    const double vectors = row(6) + kColumnLine / 2;
    auto l6 = line(kLeft, vectors);
    l6.text(QStringLiteral("Label1(12)"), QStringLiteral("在本题中，"));
    threeVectors(l6, 1, v, QStringLiteral("Label2(0)"), QStringLiteral("Label2(1)"));
    l6.text(QStringLiteral("Label1(13)"), QStringLiteral("，因为"));

    auto l7 = line(kIndent, vectors + kColumnLine);
    l7.formula(QStringLiteral("|\\alpha_1, \\alpha_2, \\alpha_3|="));
    QStringList rows;
    // Taken from d and not from v, because the matrix is filled row by row and the vectors must
    // stand as columns.
    for (long long x : d) rows << plainNumber(x);
    l7.matrix(labels1(18, 9), 3, 3, fx::BracketKind::Bars, rows);
    l7.gap(60);
    // A determinant of 6 reads " = 6 ≠ 0", while a zero one reads " = 0" without the inequality.
    l7.text(QStringLiteral("Label1(27)"),
            det == 0 ? QStringLiteral(" = 0") : QStringLiteral(" = ") + plainNumber(det) + QStringLiteral(" ≠ 0"));

    auto l8 = line(kLeft, vectors + kColumnLine + kColumnLine / 2 + 360);
    l8.text(QStringLiteral("Label1(14)"), QStringLiteral("所以"));
    l8.formula(QStringLiteral("\\alpha_1, \\alpha_2, \\alpha_3"));
    l8.text(QStringLiteral("Label1(15)"),
            det == 0 ? QStringLiteral("线性相关，因此它不是，") : QStringLiteral("线性无关，因此它是，"));
    l8.formula(QStringLiteral("R^3"));
    l8.text(QStringLiteral("Label1(16)"), QStringLiteral("的基，本题结论是"));
    // The verdict follows from the determinant just shown, without a call to a key function.
    l8.text(QStringLiteral("Label1(17)"), verdict(det != 0));
    fitToContent();
  }
};

}  // namespace
}  // namespace frm4t1to5

// The window classes have internal linkage, so this function is how code outside this source file
// gets them registered. Each name repeats the one its constructor passes on.
void registerTrueFalseSolutions() {
  vb::registerFormClass<frm4t1to5::Frm4T1>(QStringLiteral("Frm4T1"));
  vb::registerFormClass<frm4t1to5::Frm4T2>(QStringLiteral("Frm4T2"));
  vb::registerFormClass<frm4t1to5::Frm4T3>(QStringLiteral("Frm4T3"));
  vb::registerFormClass<frm4t1to5::Frm4T4>(QStringLiteral("Frm4T4"));
  vb::registerFormClass<frm4t1to5::Frm4T5>(QStringLiteral("Frm4T5"));
}

}  // namespace ch4
