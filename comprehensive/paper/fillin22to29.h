#pragma once
// Bank problems 22 to 29 of the comprehensive paper: parameters, generators,
// keys and scoring.
//   22, 23, 24  chapter 3's problems 6, 7 and 9: the rank after elementary
//               operations, the solvability condition, the bound of a rank;
//   25, 26, 27  chapter 4's problems 7, 8 and 9: the a that makes three
//               vectors dependent, a general solution from three solutions,
//               the dimension of a solution space;
//   28, 29      chapter 5's problems 8 and 10: |f(A)| from the eigenvalues,
//               the c of a rank-2 quadratic form.
// Each draws, keys and reads its boxes as its chapter problem does (the
// chapter's draw, key functions and box rules); the labels, the points and,
// for 29, the reduced reading of a fraction are the bank's.
#include <any>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "answers/answer.h"
#include "chapter3/paper/problems1to8.h"
#include "chapter3/paper/problems9to13.h"
#include "chapter4/paper/problems8to11.h"
#include "chapter5/paper/problems6to10.h"

namespace zh {

struct Paper;

struct FillIn22to29 {
    ch3::T6Draw zhT22;
    bool zhT23Homogeneous = true;
    ch3::T9Draw zhT24;
    std::array<long long, 9> zhT25{};  // entry (i, j) at 3i + j; column j is vector j; (0, 2) is a
    std::array<int, 12> zhT26{};       // alpha1, alpha2, alpha3: entry i of alpha j at 4j + i
    ch4::T9Draw zhT27;
    ch5::T8Params zhT28;
    std::array<int, 2> zhT29{1, 1};    // d1, d2 of S = 9 Q diag(d1, d2, 0) Q
};

// Bank problem 26: the verdicts of chapter 4's problem 8 on its three
// vectors (xi1, xi2, eta), 2 points each.
int zhT26Points(const std::array<bool, 3>& groups);
// Bank problem 29: the typed fraction, reduced, is the key; an empty box, a
// word, a zero divisor or a number past 64 bits never is.
bool zhT29Right(std::string_view typed, const std::string& key);

// The family's own names, apart from the other families' (the paper's files
// are compiled as one unit): the generators and scorers the bank table
// lists, the answers that earn every point (by box name) and the solution
// inputs.
namespace fillin22to29 {

void setzhT22(Paper& p);
void setzhT23(Paper& p);
void setzhT24(Paper& p);
void setzhT25(Paper& p);
void setzhT26(Paper& p);
void setzhT27(Paper& p);
void setzhT28(Paper& p);
void setzhT29(Paper& p);

int SetzhT22score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT23score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT24score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT25score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT26score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT27score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT28score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT29score(const Paper& p, const ans::Answers& a, ans::Score& s);

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window (ch3::T6Input, T7Input,
// T9Input; ch4::T7Input, T8Input, RankInput; ch5::T8Input, T10Input); empty
// for another k.
std::any input(const Paper& p, int k);

}  // namespace fillin22to29

}  // namespace zh
