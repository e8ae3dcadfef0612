#pragma once
// Chapter-1 problems 16 to 18, the geometry section: parameters, generators,
// keys and scoring.
//   16  two plane vectors: collinear?, the area of their parallelogram;
//   17  three space vectors: coplanar?, the volume of their parallelepiped;
//   18  whether the statement of a picture (PictureJHT 1..8) is true.
// Problems 16 and 17 are scored from their captions as the sheet shows them.
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"

namespace ch1 {

struct Paper;

// The parameters of problem 18 as drawn; the vectors of problems 16 and 17
// are their captions.
struct Problems16to18 {
    int picture = 0;  // PictureJHT(1..8) shown

    // Pictures 2 and 6 show a false statement.
    bool falsePicture() const { return picture == 2 || picture == 6; }
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT16(Paper& p);
void setT17(Paper& p);
void setT18(Paper& p);

// The points of each problem (at most 5); each marks its boxes in s.
int scoreT16(const Paper& p, const ans::Answers& a, ans::Score& s);  // 2 the judgement, 3 the value
int scoreT17(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT18(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 16 to 18 by box name.
void keyAnswers16to18(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ keys

// The entries of the vectors as their captions show them, row by row.
std::array<long long, 4> t16Entries(const Paper& p);
std::array<long long, 9> t17Entries(const Paper& p);
// The determinant with the vectors as its rows.
long long t16Key(const std::array<long long, 4>& v);
long long t17Key(const std::array<long long, 9>& v);
// "1" when picture k (1..8) states a true fact, else "0".
std::string t18Key(int picture);

}  // namespace ch1
