#pragma once
// Chapter-4 problems 8 to 11: parameters, generators, keys and scoring.
//   8     a basis of the solutions and the general solution from three
//         solutions;
//   9, 10 the dimension of a solution space and of a span;
//   11    rank, a maximal independent set and the other columns expressed.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "answers/answer.h"

namespace ch4 {

struct Paper;

// A typed number at its exact value as a canonical fraction text: an
// integer, n/d or an exact decimal ("-0.2" is "-1/5"), whole-text; none for
// an empty box, a word, a zero divisor or a number past 64 bits. The
// vectors and coefficients of problems 8, 11 and 12 are read so.
std::optional<std::string> exactNumberText(std::string_view typed);

// The parameters of problems 8 to 11 as drawn.
struct Problems8to11 {
    // eta1, eta2, eta3 one after another (entry i of eta j at 4(j - 1) + i - 1),
    // independent: the order of the labels LabT3501(46..57).
    std::array<int, 12> t8{};
    int t9M = 2, t9N = 3, t9R = 2;   // the shape m*n and R(A)
    int t10M = 3, t10N = 3, t10R = 2;
    std::array<int, 20> t11{};       // A (4x5) by rows, rank 2 to 4
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set4T8(Paper& p);
void set4T9(Paper& p);
void set4T10(Paper& p);
void set4T11(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T8score(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT9(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT10(const Paper& p, const ans::Answers& a, ans::Score& s);
int T11score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 8 to 11 by box name (the boxes the rank leaves
// unused are left out).
void keyAnswers8to11(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problem 8
// eta1 - eta2, eta2 - eta3 and eta3, each four entries: a basis of the
// homogeneous solutions and a particular solution.
std::array<std::string, 12> t8Key(const std::array<int, 12>& eta);
// Which of the typed groups (xi1, xi2, eta; four entry texts each) are right:
// a xi group is a non-zero vector of numbers in span(eta1 - eta2, eta2 - eta3),
// xi2 also independent of xi1 when xi1 is right; eta lies in
// eta3 + that span. Points 2, 2 and 1.
std::array<bool, 3> t8Groups(const std::array<int, 12>& eta, const std::array<std::string, 12>& typed);
int t8Points(const std::array<bool, 3>& groups);
// The three solutions (also bank problem 26): entries -4..4, entry i of eta j
// drawn in the order i, then j, redrawn until the three are independent.
std::array<int, 12> drawT8();

// ------------------------------------------------------------ problems 9, 10
// n - r and m - r; the key captions carry a blank for the sign.
int t9Key(int n, int r);
int t10Key(int m, int r);
// Both boxes are compared with their key captions as exact texts.
bool keyTextRight(std::string_view typed, const std::string& keyCaption);
// Problem 9's draw (also bank problem 27): m in 2..9, n in 3..9, then the
// rank from 2 to min(m, n) - 1 (2 when m = 2).
struct T9Draw {
    int m = 2, n = 3, r = 2;
};
T9Draw drawT9();

// ------------------------------------------------------------ problem 11
struct T11Key {
    int rank = 0;
    std::vector<int> pivots;           // the columns (1..5) of the leading entries
    std::array<std::string, 20> rref;  // the reduced row echelon form by rows
};
T11Key t11Key(const std::array<int, 20>& a);

// The answer boxes 24..55 by offset from box 24.
inline constexpr int kT11First = 24;
inline constexpr int kT11Boxes = 32;
// Where each answer of problem 11 sits among those boxes, for the sheet, the
// scorer and the keys alike: the rank; the set's places 1..4; for each of
// the expressions 1..3 the column it expresses, then terms 1..4, each a
// coefficient box followed by a column box.
struct T11Boxes {
    static constexpr int kRank = 24;
    static constexpr int kLast = 55;
    static constexpr int setPlace(int t) { return kRank + t; }
    static constexpr int expressed(int e) { return 29 + 9 * (e - 1); }
    static constexpr int coefficient(int e, int t) { return expressed(e) + 2 * t - 1; }
    static constexpr int column(int e, int t) { return expressed(e) + 2 * t; }
};
static_assert(T11Boxes::column(3, 4) == T11Boxes::kLast && T11Boxes::kLast == kT11First + kT11Boxes - 1);
// The boxes (24..55) a typed rank makes unnecessary: the rank is the text's
// leading number rounded halves to even; ranks other than 2, 3, 4 grey none.
std::vector<int> t11GreyedBoxes(std::string_view rankText);
std::vector<int> t11GreyedForRank(long long rank);

// A box's verdict: right, wrong, or left as it is (a greyed box).
enum class BoxMark { Right, Wrong, Untouched };
struct T11Verdict {
    int points = 0;
    std::array<BoxMark, kT11Boxes> marks{};
};
// Points and box verdicts of problem 11 on matrix a, typed texts of boxes
// 24..55 in order: 2 for the rank, 2 for the set, 6 for the expressions.
T11Verdict t11Verdict(const std::array<int, 20>& a, const std::array<std::string, kT11Boxes>& typed);
// The same at the chapter's 9 points: a full 10 counts 9.
T11Verdict t11Score(const std::array<int, 20>& a, const std::array<std::string, kT11Boxes>& typed);
// The answers of problem 11 that earn every point, by box (24..55): the
// rank, the pivot columns, and each other column by them; the boxes the rank
// leaves unused are left out.
std::vector<std::pair<int, std::string>> t11KeyAnswers(const std::array<int, 20>& a);
// Problem 11's matrix (also bank problem 38): entries -3..4 by rows until the
// rank is at least 2, then rows 3 and 4 made combinations for a rank of 2 or
// 3 or left for 4; both steps again while the final rank is below 2.
std::array<int, 20> drawT11();

}  // namespace ch4
