// Generators of the chapter-1 paper. Draw order matters: a whole paper follows
// from the seed, so every draw below takes a fresh U in the order the problem
// lists them, including the redraw loops.
#include <algorithm>
#include <cstdlib>

#include "chapter1/paper/ch1paper.h"
#include "platform/core/rng.h"

namespace ch1 {
namespace {

// Rule of Sarrus, over (1..3, 1..3) of any row-indexable matrix.
template <class M>
long long det3(const M& a) {
    // The cast on the first factor widens each whole product to long long before it can overflow
    // int. Only rows and columns 1 to 3 are read, so a fourth column, as in the augmented matrix
    // of problem 12, has no effect.
    return static_cast<long long>(a[1][1]) * a[2][2] * a[3][3] + static_cast<long long>(a[1][2]) * a[2][3] * a[3][1] +
           static_cast<long long>(a[1][3]) * a[2][1] * a[3][2] - static_cast<long long>(a[1][3]) * a[2][2] * a[3][1] -
           static_cast<long long>(a[1][2]) * a[2][1] * a[3][3] - static_cast<long long>(a[1][1]) * a[2][3] * a[3][2];
}

long long factorialOf(int n) {
    // Starting at 1 gives 1 for n below 2. The result fits long long up to n = 20; set7 asks for 9
    // at the most, 362880.
    long long f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

// Trims blanks at both ends, as the equation texts do.
std::string trimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    // A text of blanks alone has to leave here, since substr would throw on a start of npos.
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string withoutLeadingPlus(std::string s) {
    // Takes off one plus and nothing after it, so "+ y" becomes " y" with its blank kept.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    return s;
}

// The cast drops any fraction, so this suits only captions that hold whole numbers.
long long textValue(const std::string& s) { return static_cast<long long>(alg::val(s).num); }

}  // namespace

// ---------------------------------------------------------------- problems 1-5

void set1(Paper& p) {
    // Zero marks a free slot. Draws run from 1 to 4, so the search below can cover the whole array
    // without an empty slot passing for a repeat.
    p.t1Perm = {};
    for (int slot = 1; slot <= 4; ++slot) {
        for (;;) {
            // rndInt takes how many values there are, then the lowest one. A repeated number is
            // thrown away and drawn again, so the count of draws varies with the seed.
            const int r = static_cast<int>(rnd::rndInt(4, 1));
            if (std::find(p.t1Perm.begin() + 1, p.t1Perm.end(), r) == p.t1Perm.end()) {
                p.t1Perm[slot] = r;
                break;
            }
        }
    }
    std::string text;
    for (int i = 1; i <= 4; ++i) text += blankLed(p.t1Perm[i]);
    p.setCaption("Label16", text);
    // The key is 1 for an even permutation: 2 1 4 3 has the inversions (2,1) and (4,3), two in
    // all, so it gives 1.
    p.Ch1Key[1] = inversions(p.t1Perm, 1, 4) % 2 == 0 ? 1 : 0;
}

void set2(Paper& p) {
    p.t2N = static_cast<int>(rnd::rndInt(8, 2));
    p.setCaption("Label19", blankLed(p.t2N));
    p.Ch1Key[2] = t2Key(p.t2N);
}

// The diagonal rule holds for orders 2 and 3 and fails from order 4 on; the drawn orders run from
// 2 to 9.
int t2Key(int n) { return n <= 3 ? 1 : 0; }

void set3(Paper& p) {
    // Captions are kept in writing order, and this pass writes the six names in an order of its
    // own before their values come.
    for (const char* name : {"Label25", "Label29", "Label31", "Label33", "Label27", "Label35"}) p.setCaption(name, "");
    p.t3R = static_cast<int>(rnd::rndInt(3, 1));
    p.t3S = static_cast<int>(rnd::rndInt(3, 1));
    const std::string r = plain(p.t3R), s = plain(p.t3S);
    // Each caption is a double index made by joining digits, not by adding: row 2 gives "21", "22"
    // and "23".
    p.setCaption("Label25", r + "1");
    p.setCaption("Label27", r + "2");
    p.setCaption("Label33", r + "3");
    p.setCaption("Label29", s + "1");
    p.setCaption("Label31", s + "2");
    p.setCaption("Label35", s + "3");
    p.Ch1Key[3] = t3Key(p.t3R, p.t3S);
}

// A row times its own cofactors sums to D, while a row times the cofactors of a different row sums
// to 0.
int t3Key(int r, int s) { return r == s ? 1 : 0; }

std::string t4Equation(int c1, int c2, int c3) {
    // The right-hand side travels with z, so both tables need it in their third entry; otherwise a
    // zero z coefficient would lose the "= 0". Coefficients 2, -1, 0 give "2x - y  = 0".
    static const char* const var[] = {"", "x", "y", "z = 0"};
    static const char* const none[] = {"", " ", " ", " = 0"};
    const int c[] = {0, c1, c2, c3};
    std::string text;
    for (int j = 1; j <= 3; ++j) {
        std::string coef;
        if (c[j] == 0) coef = " ";
        else if (c[j] == 1) coef = j == 1 ? " " : "+ ";
        else if (c[j] == -1) coef = " - ";
        else if (c[j] > 1) coef = (j == 1 ? "" : "+") + plain(c[j]);
        else coef = plain(c[j]);
        // The coefficient brings its own sign and a zero one leaves blanks, so terms are joined
        // without a separator.
        text += coef + (c[j] == 0 ? none[j] : var[j]);
    }
    // Trimming comes first, because a zero x coefficient leaves blanks that would hide the plus of
    // the next term.
    return withoutLeadingPlus(trimBlanks(text));
}

void set4(Paper& p) {
    p.t4Coef = {};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) p.t4Coef[i][j] = static_cast<int>(rnd::rndInt(19, -9));
    // Makes row 3 a combination of the other two in about half the papers, which forces the
    // determinant to 0. From (1, 0, 2) and (0, 1, -1) it makes (2, -3, 7). Row 3 has been drawn by
    // then, so both branches use the same number of draws.
    if (rnd::U() > 0.5)
        for (int j = 1; j <= 3; ++j) p.t4Coef[3][j] = 2 * p.t4Coef[1][j] - 3 * p.t4Coef[2][j];
    const char* names[] = {"", "Label38", "Label39", "Label40"};
    for (int i = 1; i <= 3; ++i) p.setCaption(names[i], t4Equation(p.t4Coef[i][1], p.t4Coef[i][2], p.t4Coef[i][3]));
    // A homogeneous system has a non-zero solution exactly when its determinant is 0. The test is
    // on the matrix and not on the branch above, since a plain draw may be singular too. Otherwise
    // the key keeps the value it had in the Paper.
    if (t4Determinant(p.t4Coef) == 0) p.Ch1Key[4] = 1;
}

long long t4Determinant(const std::array<std::array<int, 5>, 4>& coef) { return det3(coef); }

void set5(Paper& p) {
    p.t5D = static_cast<int>(rnd::rndInt(19, -9));
    p.t5P = static_cast<int>(rnd::rndInt(4, 1));
    // With a factor of 0 the row operation would change nothing, so it is drawn again.
    do p.t5K = static_cast<int>(rnd::rndInt(19, -9));
    while (p.t5K == 0);
    // The two rows must differ: adding k times a row to itself would multiply D by 1 + k instead
    // of leaving it alone.
    do p.t5Q = static_cast<int>(rnd::rndInt(4, 1));
    while (p.t5Q == p.t5P);
    p.t5U = static_cast<int>(rnd::rndInt(4, 1));
    do p.t5V = static_cast<int>(rnd::rndInt(4, 1));
    while (p.t5V == p.t5U);
    // Adding a multiple of one row to another keeps D and exchanging two columns turns its sign,
    // so -D is the true value and D the false one.
    p.t5E = rnd::U() > 0.5 ? p.t5D : -p.t5D;
    p.setCaption("Label45", plain(p.t5D));
    p.setCaption("Label47", plain(p.t5P));
    p.setCaption("Label49", plain(p.t5K));
    p.setCaption("Label51", plain(p.t5Q));
    p.setCaption("Label55", plain(p.t5U));
    p.setCaption("Label57", plain(p.t5V));
    p.setCaption("Label58", plain(p.t5E));
    // Compares the numbers, not the branch taken: with D = 0 both branches show 0, and the
    // statement is true either way.
    if (p.t5E == -p.t5D) p.Ch1Key[5] = 1;
}

// --------------------------------------------------------------- problems 6-10

void set6(Paper& p) {
    // Orders 5 to 8, which leaves the last slots of the array at 0 for the search below.
    p.t6N = static_cast<int>(rnd::rndInt(4, 5));
    p.t6Perm = {};
    for (int slot = 1; slot <= p.t6N; ++slot) {
        for (;;) {
            // Ten values are drawn whatever the order, and those above t6N are rejected. For order
            // 5, at least half of the possible draws are thrown away.
            const int r = static_cast<int>(rnd::rndInt(10, 0));
            // Slot 9 always holds 0, so a drawn 0 is never taken.
            if (r <= p.t6N && std::find(p.t6Perm.begin() + 1, p.t6Perm.end(), r) == p.t6Perm.end()) {
                p.t6Perm[slot] = r;
                break;
            }
        }
    }
    std::string text;
    for (int i = 1; i <= p.t6N; ++i) text += blankLed(p.t6Perm[i]);
    p.setCaption("Label9", text);
    // The key is the count itself, not its parity: 3 1 2 5 4 has (3,1), (3,2) and (5,4), so 3.
    p.Ch1Key[6] = inversions(p.t6Perm, 1, p.t6N);
}

void set7(Paper& p) {
    p.t7N = static_cast<int>(rnd::rndInt(8, 2));
    p.setCaption("Label62", blankLed(p.t7N));
    p.Ch1Key[7] = t7Key(p.t7N);
}

// The terms of a determinant match the permutations of its columns, so order 4 has 24.
long long t7Key(int n) { return factorialOf(n); }

void set8(Paper& p) {
    auto& q = p.t8Perm;
    q[1] = static_cast<int>(rnd::rndInt(3, 1));
    do q[2] = static_cast<int>(rnd::rndInt(3, 1));
    while (q[2] == q[1]);
    // Only one number is left for the third place, and the loop draws until it turns up. Computing
    // it directly would use fewer draws and change the rest of the paper.
    do q[3] = static_cast<int>(rnd::rndInt(3, 1));
    while (q[3] == q[1] || q[3] == q[2]);
    // The row number is fixed and the drawn column follows it: 2 3 1 shows as "12", "23" and "31".
    p.setCaption("Label66", "1" + plain(q[1]));
    p.setCaption("Label69", "2" + plain(q[2]));
    p.setCaption("Label71", "3" + plain(q[3]));
    // The term has a plus sign when its column order is even; 2 3 1 has two inversions, so the key
    // is 1. For a minus sign nothing is written.
    if (inversions(q, 1, 3) % 2 == 0) p.Ch1Key[8] = 1;
}

void set9(Paper& p) {
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) p.t9Mat[a][b] = static_cast<int>(rnd::rndInt(19, -9));
    // This matrix counts from 0, unlike most others here, and fills Label78(0..8). Problem 10 goes
    // on from element 9.
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) p.setCaption(arrayName("Label78", 3 * a + b), plain(p.t9Mat[a][b]));
    p.t9R = static_cast<int>(rnd::rndInt(3, 1));
    p.t9S = static_cast<int>(rnd::rndInt(3, 1));
    // Row and column joined as one subscript, such as "23"; the element and its cofactor show the
    // same one.
    p.setCaption("Label80", plain(p.t9R) + plain(p.t9S));
    p.setCaption("Label83", p.caption("Label80"));
    p.Ch1Key[9] = t9Key(p.t9Mat, p.t9R, p.t9S);
}

long long t9Key(const std::array<std::array<int, 3>, 3>& mat, int r, int s) {
    // A row or column outside 1..3, which no paper draws, keeps the first two
    // rows or columns.
    long long m[2][2] = {};
    // a and b walk the full matrix while i and j move only past a kept row or column. For r = 2
    // and s = 3 the minor takes rows 0 and 2 and columns 0 and 1.
    for (int i = 0, a = 0; a < 3 && i < 2; ++a) {
        if (a == r - 1) continue;
        for (int j = 0, b = 0; b < 3 && j < 2; ++b) {
            if (b == s - 1) continue;
            m[i][j++] = mat[a][b];
        }
        ++i;
    }
    const long long minor = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // The sign (-1)^(r+s) turns the minor into the cofactor: for element 23 the sum is 5, so the
    // minor is negated.
    return (r + s) % 2 == 0 ? minor : -minor;
}

void set10(Paper& p) {
    p.t10A = static_cast<int>(rnd::rndInt(8, 1));
    p.t10B = static_cast<int>(rnd::rndInt(8, 1));
    // Equal values would make the determinant 0. The number 9 lies outside the range of t10A, so
    // the two differ without another draw.
    if (p.t10B == p.t10A) p.t10B = 9;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            p.setCaption(arrayName("Label78", 9 + 3 * (i - 1) + (j - 1)), blankLed(i == j ? p.t10B : p.t10A));
    p.setCaption("Lab10Jd", plain(t10Key(p.t10A, p.t10B)));
}

long long t10Key(int offDiagonal, int diagonal) {
    const long long a = offDiagonal, b = diagonal;
    // Adding all rows together brings out the factor b + 2a, and subtracting rows leaves b - a
    // twice. With 2 off the diagonal and 5 on it, this is 3 * 3 * 9 = 81.
    return (b - a) * (b - a) * (b + 2 * a);
}

// ------------------------------------------------------------- problems 11, 14

void set11(Paper& p) {
    for (int k = 0; k < 16; ++k) p.t11Mat[k] = static_cast<int>(rnd::rndInt(20, -10));
    int a[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) a[i][j] = p.t11Mat[4 * i + j];
    // No row or column may keep more than one zero, so that the worked
    // solution always finds a row or column to expand along.
    for (int i = 0; i < 4; ++i) {
        // A row with two zeros has its first one set to 1, so 0 5 0 7 becomes 1 5 0 7; with three
        // or four zeros it becomes 1 2 3 4. A single zero stays.
        const int zeros = static_cast<int>(std::count(a[i], a[i] + 4, 0));
        if (zeros >= 3)
            for (int j = 0; j < 4; ++j) a[i][j] = j + 1;
        else if (zeros == 2)
            *std::find(a[i], a[i] + 4, 0) = 1;
    }
    for (int j = 0; j < 4; ++j) {
        // The columns are counted after the rows are mended. This pass writes only non-zero
        // values, so it cannot spoil a row that already passed.
        int zeros = 0;
        for (int i = 0; i < 4; ++i) zeros += a[i][j] == 0;
        if (zeros >= 3) {
            for (int i = 0; i < 4; ++i) a[i][j] = i + 1;
        } else if (zeros == 2) {
            for (int i = 0; i < 4; ++i)
                if (a[i][j] == 0) {
                    a[i][j] = 1;
                    // Stops after one replacement, so the column keeps its other zero.
                    break;
                }
        }
    }
    bool unit = false;
    for (const auto& row : a)
        for (int v : row) unit = unit || v == 1 || v == -1;
    // Ensures that an entry 1 or -1 exists. Each repair above writes a 1, so this applies only
    // when no row or column was changed.
    if (!unit) a[0][0] = 1;

    alg::FracMatrix T11Det(4, std::vector<std::string>(4));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // The mended entry goes back into t11Mat, the caption and the determinant together, so
            // all three describe the same matrix.
            p.t11Mat[4 * i + j] = a[i][j];
            p.setCaption(arrayName("Label7", 4 * i + j), plain(a[i][j]));
            T11Det[i][j] = plain(a[i][j]);
        }
    // Ch1Key is not indexed by problem number from here on: problem 11 uses 10, and problem 13
    // uses 14 and 15.
    p.Ch1Key[10] = alg::val(det(T11Det)).integer;
}

void set14(Paper& p) {
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            p.t14Mat[i][j] = static_cast<int>(rnd::rndInt(11, -5));
            // Label7 is shared: elements 0 to 15 belong to problem 11, 16 to 31 to problem 13, and
            // 32 to 47 to this matrix.
            p.setCaption(arrayName("Label7", 32 + 4 * (i - 1) + (j - 1)), blankLed(p.t14Mat[i][j]));
        }
    p.t14K = static_cast<int>(rnd::rndInt(4, 1));
    p.setCaption(arrayName("Label92", 3), plain(p.t14K));
    p.setCaption("Lab14Jd", t14Key(p.t14Mat, p.t14K));
}

std::string t14Key(const std::array<std::array<int, 5>, 5>& m, int k) {
    // Row k replaced by the signs (-1)^(k+j): expanding along it sums the
    // minors of row k of the shown matrix.
    alg::FracMatrix T14Det(4, std::vector<std::string>(4));
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) T14Det[i - 1][j - 1] = i == k ? ((k + j) % 2 == 0 ? "1" : "-1") : plain(m[i][j]);
    return det(T14Det);
}

// ------------------------------------------------------------------ problem 12

std::string t12Equation(const std::array<int, 5>& row) {
    // Takes the coefficients from row[1..3] and the right-hand side from row[4]. The later
    // assignments overwrite the earlier ones, so the zero cases must stay last. The row 1, -1, 0,
    // 5 gives " x - y  = 5".
    std::string s[4], v[4] = {"", "x", "y", "z = 0"};
    for (int j = 1; j <= 3; ++j) {
        s[j] = plain(row[j]);
        if (row[j] > 0) s[j] = "+" + s[j];
        if (row[j] == 1) s[j] = j == 1 ? " " : "+ ";
        if (row[j] == -1) s[j] = " - ";
    }
    s[1] = withoutLeadingPlus(s[1]);
    for (int j = 1; j <= 3; ++j)
        if (row[j] == 0) v[j] = " ";
    // The loop above has just blanked v[3] too; this puts back the equals sign and the final "0"
    // that pop_back() counts on.
    if (row[3] == 0) v[3] = " = 0";
    for (int j = 1; j <= 3; ++j)
        if (row[j] == 0) s[j] = " ";
    std::string text = s[1] + v[1] + s[2] + v[2] + s[3] + v[3];
    text.pop_back();  // the "0" of "= 0" gives way to the right-hand side
    return text + plain(row[4]);
}

void set12(Paper& p) {
    auto& a = p.t12Aug;
    // The zero matrix has determinant 0, so the loop below runs at least once.
    a = {};
    // A singular system would have no unique answer: the whole coefficient
    // matrix is drawn again until D is not 0.
    while (det3(a) == 0)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) a[i][j] = static_cast<int>(rnd::rndInt(19, -9));
    // The right-hand side is drawn once, after the coefficients are settled, so redraws do not
    // touch it.
    for (int i = 1; i <= 3; ++i) a[i][4] = static_cast<int>(rnd::rndInt(19, -9));
    p.setCaption(arrayName("Label91", 0), t12Equation(a[1]));
    p.setCaption(arrayName("Label90", 0), t12Equation(a[2]));
    p.setCaption(arrayName("Label89", 0), t12Equation(a[3]));

    p.t12Ans = t12Key(a);
}

std::array<std::string, 4> t12Key(const std::array<std::array<int, 5>, 4>& a) {
    std::array<std::string, 4> x{};
    const long long D = det3(a);
    // Needs D other than 0, which set12 ensures. The sign goes to the numerator and keeps the
    // denominator positive: D = -6 gives "-1/6".
    const std::string r = D > 0 ? "1/" + plain(D) : "-1/" + plain(-D);
    for (int c = 1; c <= 3; ++c) {
        // Each unknown starts from a fresh copy, so only its own column is replaced by the
        // right-hand side. With D = -6 and a replaced determinant of 4, the unknown is 4 * (-1/6)
        // = -2/3.
        auto m = a;
        for (int i = 1; i <= 3; ++i) m[i][c] = a[i][4];
        x[c] = alg::fracMul(plain(det3(m)), r);
    }
    return x;
}

// ------------------------------------------------------------------ problem 13

std::string t13EntryText(long long coef, bool hasX) {
    if (!hasX) return plain(coef);
    // A coefficient of 1 or -1 is written without its digit. Zero would come out as "0x", so set13
    // removes zeros from the x entries before calling this.
    if (coef == 1) return "x";
    if (coef == -1) return "-x";
    return plain(coef) + "x";
}

const std::array<std::array<int, 5>, 25>& perm4Table() {
    // Built once, on the first call. Row 0 stays zero so that the permutations are numbered from
    // 1, as t13Terms returns them.
    static const std::array<std::array<int, 5>, 25> table = [] {
        static constexpr int kRows[24] = {1234, 1243, 1324, 1342, 1432, 1423, 2134, 2143,
                                          2314, 2341, 2413, 2431, 3124, 3142, 3214, 3241,
                                          3412, 3421, 4123, 4132, 4213, 4231, 4312, 4321};
        std::array<std::array<int, 5>, 25> t{};
        for (int k = 1; k <= 24; ++k)
            for (int j = 4, v = kRows[k - 1]; j >= 1; --j, v /= 10) t[k][j] = v % 10;
        return t;
    }();
    return table;
}

std::vector<int> t13Terms(const std::array<std::array<int, 5>, 5>& mask) {
    std::vector<int> terms;
    for (int k = 1; k <= 24; ++k) {
        bool allX = true;
        // Permutation k picks column perm[r] in row r; one picked entry without x lowers the
        // degree of the term, so all four must have it.
        for (int r = 1; r <= 4; ++r) allX = allX && mask[r][perm4Table()[k][r]] != 0;
        if (allX) terms.push_back(k);
    }
    return terms;
}

void set13(Paper& p) {
    auto& coef = p.t13Coef;
    auto& mask = p.t13Mask;
    auto draw4 = [] { return static_cast<int>(rnd::rndInt(4, 1)); };
    long long lead = 0;
    do {
        // Counts the x entries of each column and starts afresh with each attempt. Rows 1 to 3
        // take two x entries each, and no column may take more than two.
        int cnt[5] = {};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c) {
                mask[r][c] = 0;
                coef[r][c] = rnd::rndInt(19, -9);
            }
        const int c1 = draw4();
        mask[1][c1] = 1;
        ++cnt[c1];
        int c2;
        do c2 = draw4();
        while (c2 == c1);
        mask[1][c2] = 1;
        ++cnt[c2];
        for (int r = 2; r <= 3; ++r) {
            int b, d;
            // Draws until it finds a column with room; the second loop also refuses the column
            // just used, so the row gets two different ones.
            do b = draw4();
            while (cnt[b] > 1);
            mask[r][b] = 1;
            ++cnt[b];
            do d = draw4();
            while (d == b || cnt[d] >= 2);
            mask[r][d] = 1;
            ++cnt[d];
        }
        for (int c = 1; c <= 4; ++c) {
            int used = 0;
            for (int r = 1; r <= 3; ++r) used += mask[r][c];
            // Row 4 fills the columns still short of two. If rows 1 to 3 use columns {1,2}, {1,3}
            // and {2,4}, the counts are 2, 2, 1, 1 and row 4 gets x in columns 3 and 4.
            if (used != 2) mask[4][c] = 1;
        }
        // An x entry must not vanish, so a zero coefficient there becomes r + c, for example 5 in
        // row 2, column 3. Entries without x may stay 0.
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                if (mask[r][c] == 1 && coef[r][c] == 0) coef[r][c] = r + c;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                p.setCaption(arrayName("Label7", 16 + 4 * (r - 1) + (c - 1)), t13EntryText(coef[r][c], mask[r][c] == 1));

        // x^4 arises only from the terms that take an x entry in every row.
        lead = 0;
        // Adds the signed products of the all-x terms. They may cancel, and then the whole matrix
        // is drawn again and its captions are overwritten.
        for (int k : t13Terms(mask)) {
            const auto& perm = perm4Table()[k];
            long long product = 1;
            for (int r = 1; r <= 4; ++r) product *= coef[r][perm[r]];
            lead += inversions(perm, 1, 4) % 2 == 0 ? product : -product;
        }
    } while (lead == 0);
    // The loop ends only with a non-zero coefficient of x^4, so the degree is certain to be 4.
    p.Ch1Key[14] = 4;
    p.Ch1Key[15] = lead;
}

// ------------------------------------------------------------------ problem 15

std::array<std::string, 3> t15Equations(const std::array<std::array<long long, 4>, 4>& A) {
    std::array<std::string, 3> out;
    for (int i = 1; i <= 3; ++i) {
        std::string c[4], t[4], v[4] = {"", "x", "y", "z = 0"};
        for (int j = 1; j <= 3; ++j) {
            // The diagonal entry carries the unknown a in brackets, and the skip below keeps it so
            // even when the number is 0 or 1. Row 1 with 3, 0, -1 gives "(3-a)x   - z = 0".
            t[j] = j == i ? "+(" + plain(A[i][j]) + "-a)" : plain(A[i][j]);
            c[j] = t[j];
            if (j == i) continue;
            if (A[i][j] > 0) c[j] = "+" + c[j];
            if (A[i][j] == 1) c[j] = j == 1 ? " " : "+ ";
            if (A[i][j] == -1) c[j] = " - ";
        }
        c[1] = withoutLeadingPlus(c[1]);
        for (int j = 1; j <= 2; ++j)
            if (j != i && A[i][j] == 0) v[j] = " ";
        // Testing the text rather than the number leaves out the diagonal case, where a zero reads
        // "+(0-a)" and z has to stay.
        if (t[3] == "0") v[3] = " = 0";
        for (int j = 1; j <= 3; ++j)
            if (j != i && A[i][j] == 0) c[j] = " ";
        out[i - 1] = withoutLeadingPlus(trimBlanks(c[1] + v[1] + c[2] + v[2] + c[3] + v[3]));
    }
    return out;
}

void set15(Paper& p) {
    std::string e[4];
    for (int i = 1; i <= 3; ++i) e[i] = plain(rnd::rndInt(3, 1));
    const int m = static_cast<int>(rnd::rndInt(3, 1));
    // The magnitudes are 1 to 3; this makes one, two or all three of the values negative, so at
    // least one is.
    if (m == 1) {
        const int k = static_cast<int>(rnd::rndInt(3, 1));
        e[k] = alg::fracMul(e[k], "-1");
    } else if (m == 2) {
        const int k = static_cast<int>(rnd::rndInt(3, 1));
        for (int i = 1; i <= 3; ++i)
            if (i != k) e[i] = alg::fracMul(e[i], "-1");
    } else {
        for (int i = 1; i <= 3; ++i) e[i] = alg::fracMul(e[i], "-1");
    }
    // The three values of a must be distinct for the key to list three.
    if (e[1] == e[2] && e[2] != e[3]) e[2] = "4";
    // These tests run in order and see each other's changes. The value 4 lies outside the drawn
    // range, so mending one pair cannot create another.
    if (e[2] == e[3] && e[1] != e[2]) e[2] = "4";
    if (e[1] == e[3] && e[2] != e[3]) e[3] = "4";
    if (e[1] == e[2] && e[2] == e[3]) {
        // Three equal values need two replacements: -2, -2, -2 becomes -2, -1, 4, and -1, -1, -1
        // becomes -1, 1, 4.
        e[2] = e[2] == "-1" ? "1" : "-1";
        e[3] = "4";
    }
    alg::FracMatrix D = alg::makeFracMatrix(3, 3);
    for (int i = 1; i <= 3; ++i) D[i][i] = e[i];

    // P with an integral inverse, so that A = P D P^-1 is an integer matrix.
    alg::FracMatrix P = alg::makeFracMatrix(3, 3), W, Q = alg::makeFracMatrix(3, 3);
    // Draws P until its inverse has no fractions, which for an integer matrix means a determinant
    // of 1 or -1. The rank test comes first because the elimination yields an inverse only for a
    // regular P.
    for (bool integral = false; !integral;) {
        do {
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j) P[i][j] = plain(rnd::rndInt(7, -3));
        } while (alg::matRank(P, 3, 3) != 3);
        W = alg::makeFracMatrix(3, 6);
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j) W[i][j] = P[i][j];
            // The identity stands to the right of P; once the left half is reduced to the
            // identity, columns 4 to 6 hold the inverse.
            W[i][i + 3] = "1";
        }
        alg::rref(W, 3, 6);
        integral = true;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                Q[i][j] = W[i][j + 3];
                if (Q[i][j].find('/') != std::string::npos) integral = false;
            }
    }
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            // W now serves for P times D, and each entry is cleared first because it still holds
            // the result of the elimination.
            W[i][j] = "";
            for (int k = 1; k <= 3; ++k) W[i][j] = alg::fracAddMul(W[i][j], alg::fracMul(P[i][k], D[k][j]), "1");
        }
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            std::string a;
            // Completes P D P^-1. This matrix has the values e as its eigenvalues, so the system
            // with a subtracted on the diagonal has non-zero solutions exactly for those three.
            for (int k = 1; k <= 3; ++k) a = alg::fracAddMul(a, alg::fracMul(W[i][k], Q[k][j]), "1");
            p.setCaption(arrayName("Lab15Jd", 3 * (i - 1) + j - 1), a);
            p.t15A[i][j] = alg::val(a).integer;
        }
        p.t15E[i] = alg::val(e[i]).integer;
        // Elements 0 to 8 hold the matrix by rows, 9 to 11 the single values and 12 their list,
        // such as "-2,-1,4".
        p.setCaption(arrayName("Lab15Jd", 8 + i), e[i]);
    }
    p.setCaption(arrayName("Lab15Jd", 12), e[1] + "," + e[2] + "," + e[3]);
    const auto eq = t15Equations(p.t15A);
    p.setCaption(arrayName("Label94", 1), eq[0]);
    p.setCaption(arrayName("Label95", 1), eq[1]);
    p.setCaption(arrayName("Label96", 1), eq[2]);
}

// ------------------------------------------------------------ problems 16-18

void set16(Paper& p) {
    long long v[4];
    for (int n = 0; n < 4; ++n) {
        v[n] = rnd::rndInt(19, -9);
        p.setCaption(arrayName("Labch1t16", n), blankLed(v[n]));
    }
    // In about four papers of ten the second vector becomes k times the first, which makes them
    // collinear: (2, -3) with k = 4 gives (8, -12). The captions are overwritten and v keeps the
    // old draws, so later code has to read the captions.
    if (rnd::U() < 0.4) {
        const long long k = rnd::rndInt(5, 1);
        p.setCaption(arrayName("Labch1t16", 2), plain(k * textValue(p.caption("Labch1t16(0)"))));
        p.setCaption(arrayName("Labch1t16", 3), plain(k * textValue(p.caption("Labch1t16(1)"))));
    }
}

void set17(Paper& p) {
    for (int n = 0; n < 9; ++n) p.setCaption(arrayName("Labch1t17", n), blankLed(rnd::rndInt(19, -9)));
    // Makes the third vector k times the first plus m times the second, so the three are coplanar.
    // With (1, 2, 0), (0, 1, 3), k = 2 and m = -1 it is (2, 3, -3).
    if (rnd::U() < 0.4) {
        const long long k = rnd::rndInt(5, 1);
        const long long m = -rnd::rndInt(5, 1);
        for (int c = 0; c < 3; ++c)
            p.setCaption(arrayName("Labch1t17", 6 + c), plain(k * textValue(p.caption(arrayName("Labch1t17", c))) +
                                                            m * textValue(p.caption(arrayName("Labch1t17", 3 + c)))));
    }
}

// Picks 1 to 8; picture 0 is the blank one and is not drawn for a paper.
void set18(Paper& p) { p.picture = static_cast<int>(rnd::rndInt(8, 1)); }

Paper generate() {
    Paper p;
    // The setters share one random stream, so one draw more or less in any of them shifts the
    // later problems of the same seed. They also need the new Paper above, as some write their key
    // only when it is 1.
    for (auto* set : {set1, set2, set3, set4, set5, set6, set7, set8, set9, set10, set11, set12, set13, set14, set15,
                      set16, set17, set18})
        set(p);
    return p;
}

}  // namespace ch1
