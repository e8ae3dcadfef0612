#pragma once
// Bank problems 41 to 45 of the comprehensive paper: parameters, generators,
// keys and scoring. They are chapter 5's problems 11 to 15:
//   41  eigenvalues and eigenvectors of A = P D P^-1;
//   42  x and y that make A and a diagonal B similar;
//   43  P and a diagonal B with P^-1 A P = B;
//   44  a symmetric A from its eigenvalues and two eigenvectors;
//   45  the range of a that makes a quadratic form positive definite.
// Each draws, keys and reads its boxes as its chapter problem does (the
// chapter's draw, key functions and verdicts); the labels and the points are
// the bank's. The key of 45 is the function Frm5T15 shows, so scoring needs
// no window.
#include <any>
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"
#include "chapter5/paper/problems11to13.h"
#include "chapter5/paper/problems14to15.h"

namespace zh {

struct Paper;

struct Computation41to45 {
    ch5::Similar zhT41;
    ch5::T12Draw zhT42;
    ch5::Similar zhT43;
    ch5::T14Draw zhT44;
    std::array<long long, 9> zhT45{};  // the form's matrix by rows; b12 = b21 stand as "a"
};

// The family's own names, apart from the other families' (the paper's files
// are compiled as one unit): the generators and scorers the bank table
// lists, the answers that earn every point (by box name) and the solution
// inputs.
namespace computation41to45 {

void setzhT41(Paper& p);
void setzhT42(Paper& p);
void setzhT43(Paper& p);
void setzhT44(Paper& p);
void setzhT45(Paper& p);

int SetzhT41score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT42score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT43score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT44score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT45score(const Paper& p, const ans::Answers& a, ans::Score& s);

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window (ch5::SimilarInput for 41
// and 43, T12Input, T14Input, T15Input); empty for another k.
std::any input(const Paper& p, int k);

}  // namespace computation41to45

}  // namespace zh
