#pragma once
// Chapter-4 problems 15 to 17: parameters, generators, keys and scoring.
//   15    conditions on a and b for the representations of beta by
//         alpha1, alpha2, alpha3(a); the key is the elimination of
//         (alpha1 alpha2 alpha3 | beta) with the pivots fixed at (1,1), (2,2);
//   16, 17 geometry of vectors and planes from pictures, answered 0 or 1.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "answers/answer.h"

namespace ch4 {

struct Paper;

namespace t15 {
// The augmented matrix as the sheet shows it: e[i][j] is component i + 1 of
// column j + 1 (alpha1, alpha2, alpha3, beta); "a" in e[0][2], "b" in e[1][3].
using Entries = std::array<std::array<std::string, 4>, 3>;
}  // namespace t15

// The parameters of problems 15 to 17 as drawn.
struct Problems15to17 {
    t15::Entries T15{};   // the twelve entries of problem 15
    int T16Picture = 0;   // PictureJHT4T16(1..8) shown; 0 before the draw
    int T16Vector = 0;    // q of Labch4T16, 1..3
    int T17Picture = 0;   // PictureJHT4T17(1..8) shown
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set4T15(Paper& p);
void set4T16(Paper& p);
void set4T17(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T15score(const Paper& p, const ans::Answers& a, ans::Score& s);
int T16score(const Paper& p, const ans::Answers& a, ans::Score& s);
int T17score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 15 to 17 by box name.
void keyAnswers15to17(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problem 15
namespace t15 {

// Label LabT3501(n) of entry (i, j), 1-based: 109 + 3(j - 1) + (i - 1).
int labelIndex(int row, int col);

// The entries from the twelve captions LabT3501(109..120), trimmed.
Entries fromCaptions(const std::array<std::string, 12>& captions);

// Problem 15's entries (also bank problem 46): non-zero entries -3..3 row
// by row, the three corrections of the first two columns' minors, all
// twelve drawn again while a minor is still 0; then "a" and "b".
Entries draw();

// The three 2x2 minors of the first two columns (rows 1-2, 1-3, 2-3) of
// integer entries; a text that is no number counts 0.
std::array<long long, 3> minors(const Entries& e);

// Row 2 and row 3 made zero below the fixed pivots (1,1) and (2,2): rows are
// never exchanged or scaled, row r gets m times row p added, m = -t/s.
struct Elimination {
    Entries after;                     // polyText of every entry
    std::array<std::string, 3> m;      // the multipliers of the three steps; "" when skipped
};
Elimination eliminate(const Entries& e);

// The display text t of a polynomial divided by the coefficient of its
// first term in `letter`, so that it begins with the letter alone:
// ("-12a-24", 'a') gives "a+2", ("-3/2a+1", 'a') "a-2/3".
std::string xishuby(const std::string& t, char letter);

// u: the value of a that makes alpha1, alpha2, alpha3 dependent; v: the value
// of b that then keeps beta a combination of them (canonical FracStr). None
// when the last row has no a or no b: the draw does not pose the problem.
struct Key {
    std::string u, v;
};
std::optional<Key> key(const Entries& e);

// The conditions of parts (1), (2), (3) as the key boxes hold them, and as
// the solution states them ("a = -1 且 b ≠ 4").
std::array<std::string, 3> keyTexts(const Key& k);
std::array<std::string, 3> conditionTexts(const Key& k);

// One typed answer against the conditions of its part: every blank removed,
// the rest split at "且" and "and" into conditions, which must be exactly
// the part's conditions ("a=u", "b<>v", "a<>u", "b=v") in any order.
bool judge(int part, std::string_view typed, const Key& k);

}  // namespace t15

// ------------------------------------------------------------ problems 16, 17
namespace t16 {

inline constexpr int kPictures = 8;

// 0/1 keys by picture (1..8): question 1 (the group is dependent) in
// column 0, question 2 for vector q in column q.
int key(int picture, int question);

}  // namespace t16

namespace t17 {

// Keys by picture (1..8): question 1 (the system has a solution), question
// 2 (exactly one).
int key(int picture, int question);

}  // namespace t17

// A 0/1 box of problems 16 and 17: right when the whole text is the key as
// a whole number ("1", "1.0", "01"); empty and other texts never.
bool rightBit(std::string_view typed, int key);

}  // namespace ch4
