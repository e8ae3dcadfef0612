#pragma once
// What the chapter-1 windows, the sheet and the worked solutions alike, name
// and write the same way: numbers, permutations and the entries of a
// determinant, with the element names every chapter shares.
#include <QString>
#include <QStringList>
#include <algorithm>

#include "chapter1/paper/inputs.h"
#include "chapters/names.h"
#include "platform/controls.h"
#include "shell/solutionframe.h"

namespace ch1 {

using shell::blankLedNumber;
using shell::plainNumber;

using chapters::element;
using chapters::elements;

// The entries 1..n of a permutation, each with a blank or its sign before
// it: " 2 1 4 3". A length beyond the array counts as its end.
inline QString permutationText(const PermutationInput& in) {
  QString text;
  for (int i = 1; i <= std::clamp(in.n, 0, 9); ++i) text += blankLedNumber(in.perm[i]);
  return text;
}

// The texts of entries (first..first + size - 1, same range of columns) of a
// square matrix, row by row.
template <class M>
QStringList cellTexts(const M& m, int first, int size, QString (*text)(long long) = &plainNumber) {
  QStringList out;
  for (int i = first; i < first + size; ++i)
    for (int j = first; j < first + size; ++j) out << text(m[i][j]);
  return out;
}

}  // namespace ch1
