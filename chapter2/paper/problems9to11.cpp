// Problems 9 to 11 of the chapter-2 paper. Every draw takes a fresh U in the
// order the problem lists it, the redraw of a singular A included, so a seed
// gives the same paper everywhere.
#include "algebra/algebra.h"
#include "chapter2/paper/ch2paper.h"
#include "platform/core/rng.h"

namespace ch2 {
namespace {

// Gives nineteen values starting at -9, so -9 to 9 with zero included; the zero is why singular
// matrices and empty rows need handling below.
int entry() { return static_cast<int>(rnd::rndInt(19, -9)); }

// Takes long long so that int entries are widened before they are multiplied.
long long det2(long long a11, long long a12, long long a21, long long a22) { return a11 * a22 - a12 * a21; }


// Problem 11's result stands in the top-left corner of its 4x4 grid.
constexpr int kT11Boxes[6] = {23, 24, 25, 27, 28, 29};

}  // namespace

// ------------------------------------------------------------ problem 9

std::array<std::string, 4> t9Key(const std::array<long long, 8>& e) {
    // Cramer's rule with integers only: X = adj(A)·B / det A. For A = (2 1; 0 -3) and B = (1 0; 2
    // 4), det is -6 and the numerators are -5, -4, 4, 8; after the sign change X is 5/6, 2/3,
    // -2/3, -4/3.
    long long det = det2(e[0], e[1], e[2], e[3]);
    // adj(A)·B, row by row.
    long long n[4] = {e[3] * e[4] - e[1] * e[6], e[3] * e[5] - e[1] * e[7], e[0] * e[6] - e[2] * e[4],
                      e[0] * e[7] - e[2] * e[5]};
    // The sign goes into the numerators.
    if (det < 0) {
        // The key is compared as text, so the denominator must be positive: "-2/3" and never
        // "2/-3".
        det = -det;
        for (long long& v : n) v = -v;
    }
    std::array<std::string, 4> x;
    for (int i = 0; i < 4; ++i) x[i] = n[i] == 0 ? "0" : alg::fracReduce(plain(n[i]) + "/" + plain(det));
    return x;
}

bool t9BoxRight(std::string_view typed, const std::string& key) {
    const std::string t = ans::boxText(typed);
    return ans::rational(t).has_value() && ans::fraction(t) == key;
}

namespace {
// The caption writer and the scorer both get the key here, so what is shown and what is marked
// agree.
std::array<std::string, 4> t9KeyOf(const Paper& p) {
    std::array<long long, 8> e;
    for (int i = 0; i < 8; ++i) e[i] = p.t9[i];
    return t9Key(e);
}
}  // namespace

int t9Points(int wrong) { return ans::pointsByWrong(wrong, {5, 4, 3, 2, 0}); }

std::array<int, 8> drawT9() {
    std::array<int, 8> e{};
    for (int& v : e) v = entry();
    // Only A is redrawn and B keeps its first values. Each round takes four more draws, so the
    // number of draws depends on the seed. A = (2 4; 1 2) gives 2·2 - 4·1 = 0 and goes round
    // again.
    while (det2(e[0], e[1], e[2], e[3]) == 0)
        for (int i = 0; i < 4; ++i) e[i] = entry();
    return e;
}

void setT9(Paper& p) {
    p.t9 = drawT9();
    for (int i = 0; i < 8; ++i) p.setCaption(arrayName("LabT2902", i), plain(p.t9[i]));
    const auto key = t9KeyOf(p);
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("LabT9Jd", i), key[i]);
}

int scoreT9(const Paper& p, const Answers& a, Score& s) {
    const auto key = t9KeyOf(p);
    int wrong = 0;
    // Boxes 13 to 16 hold X by rows, in the order of the key.
    for (int i = 0; i < 4; ++i) {
        const bool right = t9BoxRight(ans::answer(a, answerBox(13 + i)), key[i]);
        s.mark(answerBox(13 + i), right);
        wrong += !right;
    }
    return t9Points(wrong);
}

// ------------------------------------------------------------ problem 10

std::string t10Equation(char variable, const std::array<int, 3>& row) {
    return std::string(1, variable) + " = " +
           alg::combination({{plain(row[0]), "a"}, {plain(row[1]), "b"}, {plain(row[2]), "c"}});
}

// Six boxes but five table entries: with five or six wrong the count runs past the table and the
// problem earns nothing.
int t10Points(int wrong) { return ans::pointsByWrong(wrong, {5, 4, 3, 2, 1}); }

// An all-zero row is mended without a further draw, and before the captions are written, so
// equations, key and scoring see the same coefficients.
void setT10(Paper& p) {
    for (auto& row : p.t10)
        for (int& c : row) c = entry();
    // No equation is left empty.
    for (auto& row : p.t10)
        if (row[0] == 0 && row[1] == 0 && row[2] == 0) row[0] = 2;
    p.setCaption("LabT21002", t10Equation('x', p.t10[0]));
    p.setCaption("LabT21003", t10Equation('y', p.t10[1]));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) p.setCaption(arrayName("LabT10Jd", 3 * i + j), plain(p.t10[i][j]));
}

int scoreT10(const Paper& p, const Answers& a, Score& s) {
    int wrong = 0;
    for (int i = 0; i < 6; ++i) {
        // Box 17 + i stands for row i / 3, column i % 3: box 21 has i = 4, the coefficient of b in
        // y.
        const bool right = ans::sameText(ans::answer(a, answerBox(17 + i)), plain(p.t10[i / 3][i % 3]));
        s.mark(answerBox(17 + i), right);
        wrong += !right;
    }
    return t10Points(wrong);
}

// ------------------------------------------------------------ problem 11

T11Key t11Key(const std::array<int, 26>& a, int k1, int k2) {
    // A lies at 0..7, B at 8..19 and C at 20..25, each by rows. Returning long long keeps the sums
    // below out of int.
    auto A = [&](int i, int j) -> long long { return a[4 * i + j]; };
    auto B = [&](int i, int j) -> long long { return a[8 + 3 * i + j]; };
    auto C = [&](int i, int j) -> long long { return a[20 + 2 * i + j]; };
    T11Key key;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            long long ab = 0;
            for (int t = 0; t < 4; ++t) ab += A(i, t) * B(t, j);
            // C is read with its indices swapped, which is the transpose; (k2·C)^T equals k2·C^T.
            key.m[3 * i + j] = k1 * ab + k2 * C(j, i);
        }
    // g is 2C^T C with the 2 already in each entry, so its determinant is four times |C^T C|. C
    // with rows (1 0), (0 1), (1 1) gives g = (4 2; 2 4) and 16 - 4 = 12.
    long long g[2][2] = {};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int t = 0; t < 3; ++t) g[i][j] += 2 * C(t, i) * C(t, j);
    key.det = det2(g[0][0], g[0][1], g[1][0], g[1][1]);
    return key;
}

int t11MatrixPoints(int wrong) { return ans::pointsByWrong(wrong, {5, 4, 3, 2, 1}); }

void setT11(Paper& p) {
    for (int& v : p.t11) v = entry();
    p.t11K1 = static_cast<int>(rnd::rndInt(8, 2));
    p.t11K2 = static_cast<int>(rnd::rndInt(8, 2));
    for (int k = 0; k < 26; ++k) p.setCaption(arrayName("LabT21102", k), blankLed(p.t11[k]));
    p.setCaption("LabT21129", plain(p.t11K1));
    // The sign takes its own draw after both sizes, and k1 stays positive. It must be settled
    // before k2's caption and the key are made.
    if (rnd::U() > 0.5) p.t11K2 = -p.t11K2;
    p.setCaption("LabT21131", plain(p.t11K2));
    const T11Key key = t11Key(p.t11, p.t11K1, p.t11K2);
    for (int i = 0; i < 6; ++i) p.setCaption(arrayName("LabT11Jd", i), plain(key.m[i]));
    p.setCaption("LabT11Jd(6)", plain(key.det));
}

int scoreT11(const Paper& p, const Answers& a, Score& s) {
    const T11Key key = t11Key(p.t11, p.t11K1, p.t11K2);
    int wrong = 0;
    // The matrix fills three of the grid's four columns, so m[3], the start of its second row, is
    // box 27 and not 26.
    for (int i = 0; i < 6; ++i) {
        const bool right = ans::sameText(ans::answer(a, answerBox(kT11Boxes[i])), plain(key.m[i]));
        s.mark(answerBox(kT11Boxes[i]), right);
        wrong += !right;
    }
    const bool det = ans::sameText(ans::answer(a, answerBox(39)), plain(key.det));
    s.mark(answerBox(39), det);
    // The determinant earns its 4 points whatever the matrix earned, up to 9 in all.
    return t11MatrixPoints(wrong) + (det ? 4 : 0);
}

// ------------------------------------------------------------ keys

void keyAnswers9to11(const Paper& p, std::map<std::string, std::string>& out) {
    // The keys are read back from the captions, so setT9, setT10 and setT11 must have run on this
    // paper.
    for (int i = 0; i < 4; ++i) out[answerBox(13 + i)] = p.caption(arrayName("LabT9Jd", i));
    for (int i = 0; i < 6; ++i) out[answerBox(17 + i)] = p.caption(arrayName("LabT10Jd", i));
    // The whole grid is emptied first and the six used cells are filled next; the other order
    // would wipe the keys.
    for (int i = 23; i <= 38; ++i) out[answerBox(i)] = "";
    for (int i = 0; i < 6; ++i) out[answerBox(kT11Boxes[i])] = p.caption(arrayName("LabT11Jd", i));
    out[answerBox(39)] = p.caption("LabT11Jd(6)");
}

}  // namespace ch2
