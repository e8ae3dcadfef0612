// Echelon forms, rank, determinant and the small matrix routines.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "algebra/matrix.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// 1-based matrix from rows.
alg::FracMatrix from(const Rows& rows) {
    // The column count comes from the first row, so rows must not be empty and no later row may be
    // longer.
    alg::FracMatrix M = alg::makeFracMatrix(static_cast<int>(rows.size()),
                                            static_cast<int>(rows[0].size()));
    // Row 0 and column 0 stay unused: rows[0][0] lands in M[1][1], where the routines with 1-based
    // indexes expect it.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) M[i + 1][j + 1] = rows[i][j];
    return M;
}

Rows rowsOf(const alg::FracMatrix& M, int a, int b) {
    Rows out(a, std::vector<std::string>(b));
    for (int i = 1; i <= a; ++i)
        for (int j = 1; j <= b; ++j) out[i - 1][j - 1] = M[i][j];
    return out;
}

// 0-based square matrix for detFrac.
alg::FracMatrix square(const Rows& rows) { return rows; }

// A matrix before and after an in-place routine.
struct InPlaceCase {
    // Also becomes the suffix of the test's name, so it must be unique within its table and hold
    // just letters, digits and underscores.
    const char* name;
    Rows in, out;
};

void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

class RrefTable : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(RrefTable, ReducedRowEchelonForm) {
    const auto& c = GetParam();
    const int a = static_cast<int>(c.in.size()), b = static_cast<int>(c.in[0].size());
    alg::FracMatrix M = from(c.in);
    alg::rref(M, a, b);
    EXPECT_EQ(rowsOf(M, a, b), c.out);
}

// Entries need not be reduced on input: 2/4 is a valid pivot, and the empty text and abc count as
// 0. In inverse_3x6 the right half starts as the identity and ends as the inverse of the left
// half. A single entry without a value turns the whole matrix into NaN, so no half-finished form
// can pass for a result.
INSTANTIATE_TEST_SUITE_P(
    Table, RrefTable,
    ::testing::Values(
        InPlaceCase{"swap_first", {{"0", "2", "4"}, {"1", "1", "1"}}, {{"1", "0", "-1"}, {"0", "1", "2"}}},
        InPlaceCase{"zero_first_row", {{"0", "0", "0"}, {"1", "2", "3"}}, {{"1", "2", "3"}, {"0", "0", "0"}}},
        InPlaceCase{"zero_matrix", {{"0", "0"}, {"0", "0"}}, {{"0", "0"}, {"0", "0"}}},
        InPlaceCase{"more_rows",
                 {{"1", "2", "3"}, {"2", "5", "3"}, {"1", "0", "8"}, {"3", "7", "6"}},
                 {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}, {"0", "0", "0"}}},
        InPlaceCase{"fractions",
                 {{"2", "1", "1"}, {"1", "3", "2"}},
                 {{"1", "0", "1/5"}, {"0", "1", "3/5"}}},
        InPlaceCase{"non_canonical_entries",
                 {{"2/4", "", "abc"}, {"0", "3/6", "-2/-4"}},
                 {{"1", "0", "0"}, {"0", "1", "1"}}},
        InPlaceCase{"inverse_3x6",
                 {{"2", "1", "0", "1", "0", "0"}, {"1", "1", "0", "0", "1", "0"}, {"0", "0", "3", "0", "0", "1"}},
                 {{"1", "0", "0", "1", "-1", "0"}, {"0", "1", "0", "-1", "2", "0"}, {"0", "0", "1", "0", "0", "1/3"}}},
        InPlaceCase{"typed_zero_denominator", {{"1", "5/0"}, {"1", "1"}}, {{"NaN", "NaN"}, {"NaN", "NaN"}}},
        InPlaceCase{"typed_huge", {{"1", "1e400"}, {"1", "1"}}, {{"NaN", "NaN"}, {"NaN", "NaN"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The pass goes on to row 2 once row 1 has been handled, so the second zero row, now in row 1,
// stays on top. One call therefore does not gather every zero row at the bottom.
TEST(ZeroRowsDown, RowMovedUpIsNotTestedAgain) {
    alg::FracMatrix M = from({{"0", "0"}, {"0", "0"}, {"1", "1"}});
    alg::zeroRowsDown(M, 3, 2);
    EXPECT_EQ(rowsOf(M, 3, 2), (Rows{{"0", "0"}, {"1", "1"}, {"0", "0"}}));
}

TEST(ZeroRowsDown, CountsByRoundedValue) {
    // The entry 1/3 counts by its leading number 1; its quotient 0.33 would round to 0 and send
    // the row down.
    alg::FracMatrix third = from({{"0", "1/3"}, {"2", "2"}});
    alg::zeroRowsDown(third, 2, 2);
    EXPECT_EQ(third[1][2], "1/3");  // value 1: not a zero row
    // Here 0.3 rounds to 0, so the row counts as zero. It comes back as plain zeros, and the 0.3
    // is gone.
    alg::FracMatrix decimal = from({{"0", "0.3"}, {"2", "2"}});
    alg::zeroRowsDown(decimal, 2, 2);
    EXPECT_EQ(rowsOf(decimal, 2, 2), (Rows{{"2", "2"}, {"0", "0"}}));
}

TEST(MatRank, CountsRowsAndKeepsTheMatrix) {
    const alg::FracMatrix M = from({{"1", "2"}, {"2", "4"}});
    const alg::FracMatrix before = M;
    EXPECT_EQ(alg::matRank(M, 2, 2), 1);
    EXPECT_EQ(M, before);
    EXPECT_EQ(alg::matRank(from({{"0", "0"}, {"0", "0"}}), 2, 2), 0);
    // With 10 instead of 9 in the corner the determinant is -3 rather than 0, so the rank is full.
    EXPECT_EQ(alg::matRank(from({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}}), 3, 3), 3);
    // An entry without a value gives -1, which keeps this case apart from rank 0 of a zero matrix.
    EXPECT_EQ(alg::matRank(from({{"1", "3/0"}, {"0", "1"}}), 2, 2), -1);
}

TEST(Rref, IndexesBeyondTheMatrixAreNotTouched) {
    alg::FracMatrix M = from({{"1", "2"}, {"3", "4"}});
    // The sizes passed exceed the 2 by 2 matrix; they are limited to what is stored, and the
    // result is the same as for rref(M, 2, 2).
    alg::rref(M, 5, 9);
    EXPECT_EQ(rowsOf(M, 2, 2), (Rows{{"1", "0"}, {"0", "1"}}));
    alg::FracMatrix empty;
    alg::rref(empty, 3, 3);
    EXPECT_EQ(alg::matRank(empty, 3, 3), 0);
}

class Echelon45Table : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(Echelon45Table, ForwardEliminationOnly) {
    alg::FracMatrix M = from(GetParam().in);
    // The routine takes no sizes, so the matrix has to be 4 by 5, stored from index 1.
    alg::echelon45(M);
    EXPECT_EQ(rowsOf(M, 4, 5), GetParam().out);
}

// Elimination runs downwards only. In pivots_not_scaled, row 2 minus twice row 1 gives 0 1 0 1 0,
// row 3 loses rows 1 and 2 and becomes 0 0 2 0 1, and row 4 vanishes; the pivot 2 and the 4 above
// the second pivot remain, where rref would clear them. In fractions_below, row 2 loses a third of
// row 1, so its second entry is 1 - 1/3 = 2/3.
INSTANTIATE_TEST_SUITE_P(
    Table, Echelon45Table,
    ::testing::Values(
        InPlaceCase{"last_column_row_moves_down",
                    {{"1", "0", "0", "0", "0"}, {"0", "0", "0", "0", "5"}, {"0", "1", "0", "0", "0"}, {"0", "0", "1", "0", "0"}},
                    {{"1", "0", "0", "0", "0"}, {"0", "1", "0", "0", "0"}, {"0", "0", "1", "0", "0"}, {"0", "0", "0", "0", "5"}}},
        // Pivots keep their values and the entries above them stay.
        InPlaceCase{"pivots_not_scaled",
                    {{"2", "4", "1", "0", "3"}, {"4", "9", "2", "1", "6"}, {"2", "5", "3", "1", "4"}, {"6", "13", "3", "1", "9"}},
                    {{"2", "4", "1", "0", "3"}, {"0", "1", "0", "1", "0"}, {"0", "0", "2", "0", "1"}, {"0", "0", "0", "0", "0"}}},
        InPlaceCase{"fractions_below",
                    {{"3", "1", "0", "0", "1"}, {"1", "1", "0", "0", "0"}, {"0", "0", "0", "0", "0"}, {"0", "0", "0", "2", "0"}},
                    {{"3", "1", "0", "0", "1"}, {"0", "2/3", "0", "0", "-1/3"}, {"0", "0", "0", "2", "0"}, {"0", "0", "0", "0", "0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DetCase {
    const char* name;
    Rows in;
    std::string det;
};

void PrintTo(const DetCase& c, std::ostream* os) { *os << c.name; }

class DetFracTable : public ::testing::TestWithParam<DetCase> {};

TEST_P(DetFracTable, Determinant) {
    alg::FracMatrix M = square(GetParam().in);
    EXPECT_EQ(alg::detFrac(M), GetParam().det);
}

// In pivot_in_column_3 the first row holds just a 2, at column 3 counted from 0; its cofactor sign
// is negative, so the result is 2 * -1 * 1 = -2. In fractions, expanding the first row gives 1/2 *
// 1 + 1/3 * 2 = 7/6. A 1 by 1 matrix still gets its entry reduced, and a row that is too short
// yields NaN.
INSTANTIATE_TEST_SUITE_P(
    Table, DetFracTable,
    ::testing::Values(
        DetCase{"two_by_two", {{"1", "2"}, {"3", "4"}}, "-2"},
        DetCase{"pivot_in_column_1", {{"0", "1", "2"}, {"1", "0", "3"}, {"4", "-3", "8"}}, "-2"},
        DetCase{"fractions", {{"1/2", "1/3", "0"}, {"0", "1", "1"}, {"2", "0", "1"}}, "7/6"},
        DetCase{"zero_row", {{"1", "2", "3", "4"}, {"0", "0", "0", "0"}, {"5", "6", "7", "8"}, {"1", "0", "1", "0"}}, "0"},
        DetCase{"four_by_four", {{"1", "-2", "3", "0"}, {"2", "1", "0", "-1"}, {"0", "3", "1", "2"}, {"-1", "0", "2", "1"}}, "-20"},
        DetCase{"pivot_in_column_3", {{"0", "0", "0", "2"}, {"1", "0", "0", "0"}, {"0", "1", "0", "0"}, {"0", "0", "1", "0"}}, "-2"},
        DetCase{"one_by_one", {{"6/4"}}, "3/2"},
        DetCase{"zero_denominator", {{"1", "2"}, {"3", "4/0"}}, "NaN"},
        DetCase{"ragged", {{"1", "2"}, {"3"}}, "NaN"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DetFrac, DestroysItsArgument) {
    alg::FracMatrix M = square({{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "4"}});
    // The copy is needed because detFrac works in the matrix it is given; a caller that still
    // needs the entries afterwards has to copy them as well.
    const alg::FracMatrix before = M;
    EXPECT_EQ(alg::detFrac(M), "18");
    EXPECT_NE(M, before);
}

TEST(DelRowCol, MinorIntoTopLeftBlock) {
    alg::FracMatrix M = square({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    // Row and column are counted from 0 here, unlike in minor3: this strikes 1 2 3 and the column
    // 2 5 8. The matrix keeps its size, so only the top left 2 by 2 block is the minor.
    alg::delRowCol(M, 0, 1);
    EXPECT_EQ(M[0][0], "4");
    EXPECT_EQ(M[0][1], "6");
    EXPECT_EQ(M[1][0], "7");
    EXPECT_EQ(M[1][1], "9");
    EXPECT_EQ(M[2][2], "9");  // last row and column keep old contents
    EXPECT_EQ(M[0][2], "3");
}

TEST(Minor3, StrikesRowAndColumn) {
    const alg::FracMatrix A = from({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    // Indexes 1 and 2 hold the minor; row 0 and column 0 go unused.
    alg::IntMatrix2 B{};
    alg::minor3(A, 2, 3, B);
    EXPECT_EQ(B[1][1], 1);
    EXPECT_EQ(B[1][2], 2);
    EXPECT_EQ(B[2][1], 7);
    EXPECT_EQ(B[2][2], 8);
    // B still holds the previous minor, so the call must overwrite all four entries.
    alg::minor3(A, 3, 3, B);
    EXPECT_EQ(B[1][1], 1);
    EXPECT_EQ(B[1][2], 2);
    EXPECT_EQ(B[2][1], 4);
    EXPECT_EQ(B[2][2], 5);
    alg::minor3(A, 1, 1, B);
    EXPECT_EQ(B[1][1], 5);
    EXPECT_EQ(B[2][2], 9);
}

TEST(Factorial, SmallAndWide) {
    EXPECT_EQ(alg::factorial(0), 1);
    // A negative argument gives the empty product, the same as 0.
    EXPECT_EQ(alg::factorial(-3), 1);
    EXPECT_EQ(alg::factorial(5), 120);
    EXPECT_EQ(alg::factorial(7), 5040);
    EXPECT_EQ(alg::factorial(8), 40320);
    EXPECT_EQ(alg::factorial(20), 2432902008176640000LL);
    // 20! is the last factorial that fits a signed 64-bit integer; from 21 on the result is
    // clamped to the maximum instead of wrapping.
    EXPECT_EQ(alg::factorial(21), std::numeric_limits<long long>::max());
}

}  // namespace
