#pragma once
// Bank problems 34 to 37 of the comprehensive paper, the thirteenth pool:
// parameters, generators, keys and scoring.
//   34  the reduced row echelon form of a 3x4 matrix     (chapter 3, problem 11)
//   35  the rank of a 4x5 matrix of rank at most 2..4    (chapter 3, problem 12)
//   36  AX = B for an invertible 3x3 A and a 3x2 B       (chapter 3, problem 14)
//   37  the general solution of a system of rank 2       (chapter 3, problem 15)
// Each is its chapter problem on the same draw: the chapter's draw, key and
// box rule or verdict decide, the bank weighs them at 10 points. Boxes of
// 34 to 36 take the key's own text (trimmed); 37 is judged by substitution,
// so any right general solution earns.
#include <any>
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"
#include "chapter3/paper/problems14to15.h"
#include "chapter3/paper/problems9to13.h"

namespace zh {

struct Paper;

// The parameters of problems 34 to 37 as drawn.
struct Computation34to37 {
    std::array<int, 12> zhT34{};         // A (3x4) by rows
    ch3::T12Draw zhT35;                  // A (4x5) by rows and its free rows
    std::array<long long, 15> zhT36{};   // A (3x3) then B (3x2), by rows
    ch3::Augmented zhT37{};              // (A, b) by rows
};

// Points of 34 by its wrong boxes: 10, 8, 6, 4, then 0 for four or more.
int zhT34Points(int wrong);
// Points of 36 by its wrong boxes: 10, 8, 6, then 0 for three or more.
int zhT36Points(int wrong);
// Points of 37 from chapter 3's verdict: 4 for the first vector, 4 for the
// second (none when it depends on the first), 2 for the particular solution.
int zhT37Points(const ch3::T15Verdict& v);

// The family's own names, apart from the other families' (the paper's files
// are compiled as one unit): the generators and scorers the bank table
// lists, the answers that earn every point (by box name) and the solution
// inputs.
namespace computation34to37 {

void setzhT34(Paper& p);
void setzhT35(Paper& p);
void setzhT36(Paper& p);
void setzhT37(Paper& p);

int SetzhT34score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT35score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT36score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT37score(const Paper& p, const ans::Answers& a, ans::Score& s);

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window (ch3::T11Input, T12Input,
// T14Input, T15Input); empty for another k.
std::any input(const Paper& p, int k);

}  // namespace computation34to37

}  // namespace zh
