#pragma once
// The chapter-1 paper without its window: the generators of the 18 problems,
// their keys and their scoring. The window seeds the random source and draws
// its token, then calls generate(); it copies Paper::labels() into its label
// captions, shows PictureJHT(Paper::picture), and at submit hands the box
// texts to score(). The scorer reads the same captions the window shows, so
// the sheet and the verdict can never disagree.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "algebra/algebra.h"
#include "answers/answer.h"

namespace ch1 {

// Number texts of the labels ("7", "-3"; " 7", "-3") and array element names
// ("Label78(9)").
using ans::arrayName;
using ans::blankLed;
using ans::plain;

// Number of pairs of positions i < j in first..last with p[i] > p[j].
template <class Seq>
int inversions(const Seq& p, int first, int last) {
    int n = 0;
    for (int i = first; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (p[i] > p[j]) ++n;
    return n;
}

struct Paper : ans::Captions {
    // Drawn parameters, with the index ranges of the shared arrays
    // (element 0 unused where those count from 1).
    std::array<long long, 16> Ch1Key{};                // keys, slots 1..15
    std::array<int, 5> t1Perm{};                       // problem 1, 1..4
    int t2N = 0;                                       // problem 2: order n
    int t3R = 0, t3S = 0;                              // problem 3: rows r, s
    std::array<std::array<int, 5>, 4> t4Coef{};        // problem 4, (1..3, 1..3)
    int t5D = 0, t5P = 0, t5K = 0, t5Q = 0, t5U = 0, t5V = 0, t5E = 0;
    int t6N = 0;                                       // problem 6
    std::array<int, 10> t6Perm{};                      //   1..t6N, rest 0
    int t7N = 0;                                       // problem 7: order n
    std::array<int, 4> t8Perm{};                       // problem 8, 1..3
    std::array<std::array<int, 3>, 3> t9Mat{};         // problem 9, (0..2, 0..2)
    int t9R = 0, t9S = 0;
    int t10A = 0, t10B = 0;                            // problem 10: off-diagonal a, diagonal b
    std::array<int, 16> t11Mat{};                      // problem 11, row i column j at 4i + j
    std::array<std::array<int, 5>, 4> t12Aug{};        // problem 12, (1..3, 1..4)
    std::array<std::string, 4> t12Ans{};               //   x, y, z in 1..3
    std::array<std::array<long long, 5>, 5> t13Coef{}; // problem 13, (1..4, 1..4)
    std::array<std::array<int, 5>, 5> t13Mask{};       //   1 where the entry carries x
    std::array<std::array<int, 5>, 5> t14Mat{};        // problem 14, (1..4, 1..4)
    int t14K = 0;                                      //   the row asked about
    std::array<std::array<long long, 4>, 4> t15A{};    // problem 15, (1..3, 1..3)
    std::array<long long, 4> t15E{};                   //   eigenvalues e1..e3
    int picture = 0;                                   // problem 18: PictureJHT(1..8) shown

    // The captions (ans::Captions) hold label name -> caption in the order
    // the generators write them.

    // Pictures 2 and 6 of problem 18 show a false statement.
    bool falsePicture() const { return picture == 2 || picture == 6; }

    // What a student who knows every key types, by box name.
    std::map<std::string, std::string> keyAnswers() const;
};

// The generators, in the order generate() runs them. Each draws from
// rnd::U() in the order its problem lists the draws and writes its
// parameters, captions and keys into the paper.
void set1(Paper& p);
void set2(Paper& p);
void set3(Paper& p);
void set4(Paper& p);
void set5(Paper& p);
void set6(Paper& p);
void set7(Paper& p);
void set8(Paper& p);
void set9(Paper& p);
void set10(Paper& p);
void set11(Paper& p);
void set12(Paper& p);
void set13(Paper& p);
void set14(Paper& p);
void set15(Paper& p);
void set16(Paper& p);
void set17(Paper& p);
void set18(Paper& p);

// A fresh paper: set1 .. set18. The caller seeds the source and draws the
// token first.
Paper generate();

// Keys and texts that the worked solutions show as the sheet does, from the
// drawn parameters (1-based arrays as in Paper).
int t2Key(int n);                                          // 1: the diagonal rule applies to order n
int t3Key(int r, int s);                                   // 1: rows r and s are the same
long long t4Determinant(const std::array<std::array<int, 5>, 4>& coef);
long long t7Key(int n);                                    // n!
long long t9Key(const std::array<std::array<int, 3>, 3>& m, int r, int s);  // the cofactor of a_rs
long long t10Key(int offDiagonal, int diagonal);
std::array<std::string, 4> t12Key(const std::array<std::array<int, 5>, 4>& aug);  // x, y, z at 1..3; D != 0
std::string t13EntryText(long long coef, bool hasX);       // "7", "5x", "x", "-x"
// The rows of perm4Table() whose terms take an x entry from every row, in
// table order.
std::vector<int> t13Terms(const std::array<std::array<int, 5>, 5>& mask);
std::string t14Key(const std::array<std::array<int, 5>, 5>& m, int k);

// The 24 permutations of 1..4, rows 1..24 with entries 1..4 (row 0 and
// column 0 unused), in the order problem 13 lists its terms: rows 5 and 6
// are 1432 before 1423.
const std::array<std::array<int, 5>, 25>& perm4Table();

// The window's determinant routine of problems 11 and 14 and its minor step:
// the same computation as alg::detFrac / alg::delRowCol (M is destroyed).
inline std::string det(alg::FracMatrix& M) { return alg::detFrac(M); }
inline void yzishi1(alg::FracMatrix& M, int i, int j) { alg::delRowCol(M, i, j); }

// Equation texts as the sheet shows them.
std::string t4Equation(int c1, int c2, int c3);            // problem 4: "2x-3y+ z = 0"
std::string t12Equation(const std::array<int, 5>& row);   // problem 12: row (1..4) with its right-hand side
std::array<std::string, 3> t15Equations(const std::array<std::array<long long, 4>, 4>& A);

// Answer box texts by box name ("Text6", "Txtch1T16(0)"); a missing box is
// empty. A score marks every answer box in scoring order and fills TScore
// slots 1..18 (problems 11, 12, 13, 10 in slots 10..13) and the total.
using ans::Answers;
using ans::Score;

// Scores the whole paper: problems 1 to 14 against their keys, then the
// scorers of problems 15 to 18, the slots and the total.
Score score(const Paper& p, const Answers& a);

// The scorers of problems 15 to 18: the points of the problem; they mark
// their own boxes in s.
int Ch1T15score(const Paper& p, const Answers& a, Score& s);
bool t15fun(long long value, const std::array<long long, 4>& roots);  // roots 1..3
int Ch1T16score(const Paper& p, const Answers& a, Score& s);
int Ch1T17score(const Paper& p, const Answers& a, Score& s);
int Ch1T18score(const Paper& p, const Answers& a, Score& s);

// The determinants of the vectors of problems 16 and 17, read from their
// captions as shown.
long long t16det(const Paper& p);
long long t17det(const Paper& p);

// Every answer box of the sheet, problem by problem (index 1..18).
const std::array<std::vector<std::string>, 19>& answerBoxes();

// The TScore slot of a problem: problems 11, 12, 13 and 10 sit in slots 10,
// 11, 12 and 13, every other problem in its own.
int slotOf(int problem);

}  // namespace ch1
