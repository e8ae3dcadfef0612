/*
 * Eliminates, ranks and expands matrices whose entries are fraction texts. rref parses the whole
 * matrix once, works on the parsed cells and prints at the end, while echelon45 and detFrac
 * rewrite texts step by step; templates let rref and echelon45 share the zero-row and pivot steps.
 * The usual order is to clamp the shape, refuse unreadable entries, and then for each row move
 * zero rows down, pick a pivot and add multiples of its row to others. A failed flag, once set,
 * stays set through a call and ends in kNoValue.
 */
#include "algebra/matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "algebra/src/frac_core.h"

namespace alg {

namespace {

// Lives as long as the program because at returns a reference to it for a missing entry.
const std::string kEmpty;
using core::kZero;

const std::string& at(const FracMatrix& M, int i, int j) {
    if (i < 0 || j < 0 || static_cast<size_t>(i) >= M.size() ||
        static_cast<size_t>(j) >= M[i].size())
        return kEmpty;
    return M[i][j];
}

void put(FracMatrix& M, int i, int j, std::string v) {
    if (i < 0 || j < 0 || static_cast<size_t>(i) >= M.size() ||
        static_cast<size_t>(j) >= M[i].size())
        return;
    M[i][j] = std::move(v);
}

using core::valueOf;

// Rows 1..a and columns 1..b that exist in M.
void clampShape(const FracMatrix& M, int& a, int& b) {
    // The shortest of the addressed rows limits b, so later loops can index M directly. Callers
    // still have to test for a or b below 1.
    a = std::min<long long>(a, static_cast<long long>(M.size()) - 1);
    for (int i = 1; i <= a; ++i)
        b = std::min<long long>(b, static_cast<long long>(M[i].size()) - 1);
}

// True when an entry cannot be read as a fraction. The start indexes let it serve matrices counted
// from 0 and from 1.
bool anyOutside(const FracMatrix& M, int i0, int a, int j0, int b) {
    for (int i = i0; i <= a; ++i)
        for (int j = j0; j <= b; ++j)
            if (core::readParts(M[i][j]).bad) return true;
    return false;
}

void fillNoValue(FracMatrix& M, int i0, int a, int j0, int b) {
    for (int i = i0; i <= a; ++i)
        for (int j = j0; j <= b; ++j) M[i][j] = kNoValue;
}

// Parsed matrix entries for rref.
using Cell = core::Frac;
using CellMatrix = std::vector<std::vector<Cell>>;

// Takes the numerator alone, just as valueOf stops at the "/" of a text: 3/4 counts as 3. That is
// enough for tests against zero.
double cellValue(const Cell& x) { return static_cast<double>(x.n.n) / static_cast<double>(x.n.d); }

core::Parts partsOf(const Cell& x) {
    core::Parts p;
    p.bad = x.bad;
    p.slash = !(x.d == core::whole(1));
    p.n = x.n;
    p.d = x.d;
    return p;
}

// fracReduce of the printed result, as the text routines would read it back.
Cell reread(const core::Frac& f) {
    // Whole parts survive printing and reading unchanged, so the detour through text is spared for
    // them.
    if (f.bad || (f.n.whole() && f.d.whole())) return f;
    const core::Parts p = core::readParts(fracReduce(core::toText(f)));
    return {p.bad, p.n, p.d};
}

// The factor that clears E with the pivot P: -E / P built from the rounded
// numerators and denominators. A pivot that rounds to 0 gives "0".
Cell cellFactor(const Cell& P, const Cell& E, bool& failed) {
    // For P = 2/3 and E = 5/4 the top is 3 * 5 = 15 and the bottom 2 * 4 = 8, so the factor is
    // -15/8, and 5/4 - (2/3)(15/8) = 0. The products are formed in 128 bits and tested before
    // narrowing.
    const __int128 x1 = core::nearestQ(E.n), x2 = core::nearestQ(E.d);
    const __int128 x3 = core::nearestQ(P.n), x4 = core::nearestQ(P.d);
    __int128 top = x4 * x1, bottom = x3 * x2;
    if (top < 0) top = -top;
    if (bottom < 0) bottom = -bottom;
    constexpr __int128 kMax = std::numeric_limits<long long>::max();
    if (top > kMax || bottom > kMax) {
        failed = true;
        return Cell{};
    }
    if (top == 0 || bottom == 0) return Cell{};
    const long long t = static_cast<long long>(top);
    // top and bottom have lost their signs by now, so the sign comes from the numerators: equal
    // signs need a negative factor to cancel.
    const bool sameSign = cellValue(P) * cellValue(E) > 0;
    return core::reduceParts(core::whole(sameSign ? -t : t), core::whole(static_cast<long long>(bottom)));
}

// The text form of cellFactor. The "0" returned on failure is only a filler, so the caller has to
// look at failed.
std::string elimFactor(const std::string& P, const std::string& E, bool& failed) {
    const core::Parts p = core::readParts(P), e = core::readParts(E);
    if (p.bad || e.bad) {
        failed = true;
        return "0";
    }
    return core::toText(cellFactor({false, p.n, p.d}, {false, e.n, e.d}, failed));
}

// M(i, j) = fracReduce(fracAddMul(M(i, j), M(r, j), factor)) over j0..b.
void updateRow(FracMatrix& M, int i, int r, int j0, int b, const std::string& factor,
               bool& failed) {
    const core::Parts k = core::readParts(factor);
    for (int j = j0; j <= b; ++j) {
        std::string t = core::reducedText(
            core::addMulParts(core::readParts(M[i][j]), core::readParts(M[r][j]), k));
        // A failure is recorded but the row is still finished; the callers replace or discard the
        // matrix afterwards.
        if (isNoValue(t)) failed = true;
        M[i][j] = std::move(t);
    }
}

// Rows of M(1..a, 1..b) whose absolute values, summed left to right with
// rounding to whole numbers, give 0 move to the bottom; the row that moved up
// into place i is not tested again.
template <class Grid, class ValueFn, class Entry>
void zeroRowsDownIn(Grid& M, int a, int b, ValueFn value, const Entry& zero) {
    for (int i = 1; i <= a; ++i) {
        double s = 0;
        // Rounding after each addition lets small values vanish: a row of 0.5 and 0.5 sums to 0 at
        // both steps and counts as zero. A fraction such as 1/3 counts by its numerator 1.
        for (int j = 1; j <= b; ++j) s = std::nearbyint(std::fabs(value(M[i][j])) + s);
        if (s == 0) {
            for (int k = i + 1; k <= a; ++k)
                for (int j = 1; j <= b; ++j) M[k - 1][j] = M[k][j];
            for (int j = 1; j <= b; ++j) M[a][j] = zero;
        }
    }
}

// Pivot of row r: from column r rightwards, row r's own entry or else the first
// lower row with a non-zero entry there, swapped up. Returns its column; when
// there is none, b (r - 1 when r > b), where row r holds a zero, so the
// elimination that follows only rewrites entries in canonical form.
template <class Grid, class IsZero>
int pivotColumn(Grid& M, int r, int a, int b, IsZero isZero) {
    for (int c = r; c <= b; ++c) {
        if (!isZero(M[r][c])) return c;
        for (int k = r + 1; k <= a; ++k) {
            if (!isZero(M[k][c])) {
                // The swap covers all columns from 1, so entries left of the pivot move with their
                // rows.
                for (int j = 1; j <= b; ++j) std::swap(M[r][j], M[k][j]);
                return c;
            }
        }
    }
    // With b = 3, row 2 without a pivot gives 3, row 4 gives 3 as well, and row 5 gives 4, which
    // the callers recognise as beyond b and skip.
    return b + 1 > r ? b : r - 1;
}

}  // namespace

// Negative sizes count as 0, so the result has at least the entry at (0, 0).
FracMatrix makeFracMatrix(int rows, int cols, const std::string& fill) {
    return FracMatrix(static_cast<size_t>(std::max(rows, 0)) + 1,
                      std::vector<std::string>(static_cast<size_t>(std::max(cols, 0)) + 1, fill));
}

void zeroRowsDown(FracMatrix& M, int a, int b) {
    clampShape(M, a, b);
    zeroRowsDownIn(M, a, b, valueOf, kZero);
}

// Works in two passes: the first clears each pivot column above and below the pivot without
// scaling, the second divides each row by its leading entry. M is not written before the outcome
// is known, so it receives either the full result or kNoValue throughout.
void rref(FracMatrix& M, int a, int b) {
    clampShape(M, a, b);
    if (a < 1 || b < 1) return;
    // Worked on parsed entries: for the whole-number parts of every text the
    // program builds, printing and reading back changes nothing, so only the
    // result is printed.
    CellMatrix C(static_cast<size_t>(a) + 1, std::vector<Cell>(static_cast<size_t>(b) + 1));
    for (int i = 1; i <= a; ++i)
        for (int j = 1; j <= b; ++j) {
            const core::Parts p = core::readParts(M[i][j]);
            if (p.bad) {
                fillNoValue(M, 1, a, 1, b);
                return;
            }
            C[i][j] = {false, p.n, p.d};
        }
    bool failed = false;
    for (int r = 1; r <= a && !failed; ++r) {
        zeroRowsDownIn(C, a, b, cellValue, Cell{});
        const int pc = pivotColumn(C, r, a, b, [](const Cell& x) { return x.n.zero(); });
        if (pc > b) continue;
        for (int i = 1; i <= a && !failed; ++i) {
            if (i == r || C[i][pc].n.zero()) continue;
            // The factor is taken before the row changes, because the loop below overwrites
            // C[i][pc], from which it is computed.
            const core::Parts k = partsOf(cellFactor(C[r][pc], C[i][pc], failed));
            for (int j = 1; j <= b && !failed; ++j) {
                C[i][j] = reread(core::addMulParts(partsOf(C[i][j]), partsOf(C[r][j]), k));
                failed = C[i][j].bad;
            }
        }
    }
    for (int r = 1; r <= a && !failed; ++r) {
        int c = 1;
        while (c <= b && C[r][c].n.zero()) ++c;
        if (c > b) {
            // Resets the denominators too; an entry read from "0/5" would otherwise be printed in
            // that form.
            for (int j = 1; j <= b; ++j) C[r][j] = Cell{};
            continue;
        }
        // The reciprocal of the leading entry: its denominator over its
        // numerator, read as whole numbers.
        const long long num = core::nearestQ(C[r][c].n), den = core::nearestQ(C[r][c].d);
        // A leading entry -2/3 gives f = -3/2, with the sign on the numerator; the product is 6/6,
        // which reduces to 1. f is built before the loop because the loop overwrites the leading
        // entry.
        core::Parts f;
        f.slash = true;
        f.n = core::whole(C[r][c].n.n < 0 ? -den : den);
        f.d = core::whole(num < 0 ? -num : num);
        if (f.d.zero()) {
            failed = true;
            break;
        }
        for (int j = 1; j <= b && !failed; ++j) {
            C[r][j] = reread(core::mulParts(partsOf(C[r][j]), f));
            failed = C[r][j].bad;
        }
    }
    if (failed) {
        fillNoValue(M, 1, a, 1, b);
        return;
    }
    for (int i = 1; i <= a; ++i)
        for (int j = 1; j <= b; ++j) M[i][j] = core::toText(C[i][j]);
}

void echelon45(FracMatrix& M) {
    int a = 4, b = 5;
    clampShape(M, a, b);
    if (a < 1 || b < 1) return;
    if (anyOutside(M, 1, a, 1, b)) {
        fillNoValue(M, 1, a, 1, b);
        return;
    }
    bool failed = false;
    for (int r = 1; r <= a && !failed; ++r) {
        zeroRowsDown(M, a, b);
        // The test is on the text, so an entry such as "0/5" may be taken as a pivot; cellFactor
        // then returns 0 for it and the rows below are only rewritten.
        const int pc = pivotColumn(M, r, a, b, [](const std::string& t) { return t == "0"; });
        if (pc > b) continue;
        for (int i = r + 1; i <= a && !failed; ++i) {
            if (M[i][pc] == "0") continue;
            const std::string factor = elimFactor(M[r][pc], M[i][pc], failed);
            updateRow(M, i, r, 1, b, factor, failed);
        }
    }
    if (failed) fillNoValue(M, 1, a, 1, b);
}

// Reduces a copy and counts the rows with a non-zero entry, each once because of the break.
// Without a usable row or column the rank is 0.
int matRank(const FracMatrix& M, int a, int b) {
    clampShape(M, a, b);
    if (a < 1 || b < 1) return 0;
    FracMatrix T = makeFracMatrix(a, b);
    for (int i = 1; i <= a; ++i)
        for (int j = 1; j <= b; ++j) T[i][j] = M[i][j];
    rref(T, a, b);
    int rank = 0;
    for (int i = 1; i <= a; ++i) {
        for (int j = 1; j <= b; ++j) {
            if (isNoValue(T[i][j])) return -1;
        }
        for (int j = 1; j <= b; ++j) {
            if (valueOf(T[i][j]) != 0) {
                ++rank;
                break;
            }
        }
    }
    return rank;
}

void delRowCol(FracMatrix& M, int r, int c) {
    const int u = static_cast<int>(M.size()) - 1;
    if (u < 1) return;
    // The result is gathered in T first, since writing into M directly would overwrite entries
    // still to be read.
    FracMatrix T(u, std::vector<std::string>(u));
    for (int i = 0; i <= u; ++i) {
        if (i == r) continue;
        const int ti = i < r ? i : i - 1;
        // An r beyond u matches no row, and this test then leaves out row u so that T is not
        // overrun.
        if (ti < 0 || ti >= u) continue;
        for (int j = 0; j <= u; ++j) {
            if (j == c) continue;
            const int tj = j < c ? j : j - 1;
            if (tj < 0 || tj >= u) continue;
            T[ti][tj] = at(M, i, j);
        }
    }
    for (int i = 0; i < u; ++i)
        for (int j = 0; j < u; ++j) put(M, i, j, T[i][j]);
}

// Each round clears column p below row 0, multiplies q by the pivot and drops row 0 and column p,
// until a 2 x 2 block is left. For the rows (0, 2, 1), (1, 3, 0), (4, 0, 5) the pivot is 2 in
// column 1, so q becomes -2; the block (1, -3/2), (4, 5) has determinant 11, and the result is
// -22.
std::string detFrac(FracMatrix& M) {
    const int n = static_cast<int>(M.size());
    if (n < 1) return kNoValue;
    for (const auto& row : M)
        if (static_cast<int>(row.size()) < n) return kNoValue;
    if (anyOutside(M, 0, n - 1, 0, n - 1)) return kNoValue;
    if (n == 1) return fracReduce(M[0][0]);
    // Last index of the block still to be expanded. M keeps its size, so entries beyond k are
    // leftovers and must not be read.
    int k = n - 1;
    std::string q = "1";
    bool failed = false;
    for (;;) {
        if (k == 1) {
            const std::string d2 = fracReduce(
                fracAddMul(fracMul(M[0][0], M[1][1]), fracMul(M[0][1], M[1][0]), "-1"));
            q = core::mulReduced(q, d2);
            break;
        }
        for (int i = 0; i <= k; ++i) {
            double s = 0;
            for (int j = 0; j <= k; ++j) s += std::fabs(valueOf(M[i][j]));
            if (s == 0) return "0";
        }
        int p = 0;
        while (p <= k && M[0][p] == "0") ++p;
        if (p > k) return "0";
        for (int i = 1; i <= k && !failed; ++i) {
            const std::string factor =
                M[i][p] == "0" ? std::string("0") : elimFactor(M[0][p], M[i][p], failed);
            for (int j = 0; j <= k; ++j) {
                // Runs even with the factor "0", which brings the row to canonical form for the
                // text tests of the next round.
                M[i][j] = core::addMulReduced(M[i][j], M[0][j], factor);
                if (isNoValue(M[i][j])) failed = true;
            }
        }
        if (failed) return kNoValue;
        q = core::mulReduced(q, M[0][p]);
        // A pivot in an odd column carries a minus sign in the expansion. q is canonical and not
        // zero here, so the sign can be changed on the text: "3/4" becomes "-3/4", and "-2"
        // becomes "2".
        if (p % 2 == 1) {
            if (valueOf(q) > 0) q = "-" + q;
            else if (!q.empty()) q.erase(0, 1);
        }
        --k;
        // Must follow the multiplication above, which still needs the pivot in row 0.
        delRowCol(M, 0, p);
    }
    const std::string result = fracReduce(q);
    return isNoValue(result) ? std::string(kNoValue) : result;
}

void minor3(const FracMatrix& A, int r, int c, IntMatrix2& B) {
    long long T[4][4] = {};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            const core::Reading v = core::readValue(at(A, i, j));
            // Only the numerator of a fraction text is read, so "3/4" enters as 3, and a missing
            // entry as 0.
            T[i][j] = v.exact ? core::nearestQ(v.q) : nearest(v.num);
        }
    // Rows below r move up one place. For r = 3 nothing moves, since row 3 is not copied to B
    // anyway; an r below 1 acts as 1. The columns follow the same scheme.
    for (int i = std::max(r, 1); i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) T[i][j] = T[i + 1][j];
    for (int j = std::max(c, 1); j <= 2; ++j)
        for (int i = 1; i <= 3; ++i) T[i][j] = T[i][j + 1];
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) B[i][j] = T[i][j];
}

long long factorial(int n) {
    long long r = 1;
    for (int i = 1; i <= n; ++i) {
        // On overflow r holds a wrapped value, so the limit is returned at once and r is not used
        // again.
        if (__builtin_mul_overflow(r, static_cast<long long>(i), &r))
            return std::numeric_limits<long long>::max();
    }
    return r;
}

}  // namespace alg
