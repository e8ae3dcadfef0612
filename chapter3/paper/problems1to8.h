#pragma once
// Chapter-3 problems 1 to 8: parameters, generators, keys and scoring.
//   1..5  true/false statements on elementary transformations and rank,
//         answered "0" or "1".
//   6     the rank after a row and a column operation.
//   7     the solvability condition of Ax = 0 or Ax = b, typed as a formula.
//   8     the elementary matrix P of PA = B or AP = B, nine boxes.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws (bank
// problems 5, 6, 7, 22, 23) through the same rules.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "answers/answer.h"

namespace ch3 {

struct Paper;

// The parameters of problems 1 to 8 as drawn.
struct Problems1to8 {
    int t1Claim = 1;  // 1 both kinds of operation, 2 rows only, 3 columns only
    int t2Kind = 1;   // 1 任意矩阵, 2 满秩矩阵
    int t2Ops = 1;    // 1 单纯的初等行变换, 2 初等变换
    int t2Form = 1;   // 1 行阶梯形, 2 行最简形, 3 标准形
    int t3Kind = 1;   // 1 任意矩阵, 2 可逆矩阵
    int t4M = 4, t4N = 4, t4Rank = 2, t4Order = 2;
    int t5M = 2, t5N = 2;
    int t5Relation = 1;  // 1 " = ", 2 " < ", 3 " > "
    int t6Rank = 2;      // q1
    int t6From = 1;      // q2: the row added
    int t6Factor = 1;    // q3, with its sign
    int t6To = 2;        // q4: the row it is added to
    int t6C1 = 1, t6C2 = 1;      // q5, q6
    bool t6Multiply = true;      // column q5 times q6, else columns q5 and q6 exchanged
    bool t7Homogeneous = true;
    std::array<int, 9> t8A{};    // A by rows, digits 1..9, det A != 0
    int t8Variant = 1;           // E_1, E_2, E_3
    bool t8Left = true;          // PA = B, else AP = B
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set3T1(Paper& p);
void set3T2(Paper& p);
void set3T3(Paper& p);
void set3T4(Paper& p);
void set3T5(Paper& p);
void set3T6(Paper& p);
void set3T7(Paper& p);
void set3T8(Paper& p);

// The draws that bank problems 6 and 7 share with problems 4 and 5.
// 4: the shape m x n (each 4..9), then a rank from 2 to min(m, n) - 1; the
// order of the minors is drawn after it.
struct T4Matrix {
    int m = 4, n = 4, rank = 2;
};
T4Matrix drawT4Matrix();
// 5: the shape m x n (each 2..9), then the relation (1 " = ", 2 " < ", 3 " > ").
struct T5Draw {
    int m = 2, n = 2, relation = 1;
};
T5Draw drawT5();
// The draws that bank problems 22 and 23 share with problems 6 and 7.
// 6: the row p added, its factor, the row q it goes to (redrawn until it is
// another row), the columns i and j or k, the rank, the factor's sign and the
// column operation (multiply or exchange).
struct T6Draw {
    int rank = 2, from = 1, factor = 1, to = 2, c1 = 1, c2 = 1;
    bool multiply = true;
};
T6Draw drawT6();
// 7: Ax = 0 on one half, Ax = b on the other.
bool drawT7Homogeneous();

// The points of each problem; each marks the boxes it reads in s.
int scoreT1(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT2(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT3(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT4(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT5(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT6(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT7(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT8(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 1 to 8 by box name.
void keyAnswers1to8(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ statements
// The texts the generators show, by draw (1-based).
const std::string& t1ClaimText(int claim);
const std::string& t2KindText(int kind);
const std::string& t2OpsText(int ops);
const std::string& t2FormText(int form);
const std::string& t3KindText(int kind);
// "4*6": an m x n shape as the sheet writes it.
std::string shapeText(int m, int n);
// " = 5", " < 5", " > 5".
std::string t5RelationText(int relation, int n);
// "第 3 列乘以 5" or "交换第 3 列和第 5 列".
std::string t6ColumnText(bool multiply, int c1, int c2);
// "PA = B" (P on the left) or "AP = B".
std::string t8Relation(bool left);

// ------------------------------------------------------------ keys
// "1" when the statement is true, else "0".
std::string t1Key(int claim);
// Row operations alone reach the row echelon and the reduced form of any
// matrix; the standard form of a singular one needs column operations too.
std::string t2Key(int kind, int ops, int form);
std::string t3Key(int kind);
// Every minor of order k vanishes exactly when k exceeds the rank.
std::string t4Key(int rank, int order);
// Ax = 0 has a non-zero solution exactly when R(A) < n.
std::string t5Key(int relation);
// Elementary operations keep the rank: R(C) = R(A).
std::string t6Key(int rank);
// "R(A)<n", or the four accepted forms of R(A) = R(A,b) joined by ",".
std::string t7Key(bool homogeneous);

// The elementary matrix E_v (v = 1..3) by rows.
std::array<int, 9> t8Elementary(int variant);
// B = E_v·A (left) or A·E_v, by rows.
std::array<long long, 9> t8B(const std::array<int, 9>& a, int variant, bool left);
// The key P = E_v by rows ("0", "1", "-1").
std::array<std::string, 9> t8Key(int variant);

// ------------------------------------------------------------ box rules
// A one-box answer compared as trimmed text with its key ("0"/"1" of 1-5,
// the rank of 6, an entry of 8); an empty box never matches.
bool exactRight(std::string_view typed, std::string_view key);
// Problem 7: the typed condition without its blanks equals one accepted form
// of the variant as a whole (a fragment, two forms or a trailing comma do not).
bool t7Right(std::string_view typed, bool homogeneous);
// Problem 8: every box equal to its key entry; the points are all or nothing.
int t8Points(int wrong);

}  // namespace ch3
