#pragma once
// What the solution windows of problems 1 to 8 share: the measures of their
// explanation lines and reading numbers off Form20's captions.
#include <QString>
#include <QStringList>

#include "algebra/algebra.h"
#include "chapter2/solutions/ch2solution.h"
#include "platform/controls.h"

namespace ch2::sol {

using ch2::Ch2Solution;

// First line and distance between lines of an explanation (twips).
inline constexpr double kLeft = 360;
inline constexpr double kTop = 300;
inline constexpr double kStep = 480;

// base(first), base(first + 1), ...: the cells of a matrix of labels.

// The value of a caption's leading number, as a whole number.
inline long long valueOf(const QString& caption) {
  return alg::nearest(alg::val(caption.toStdString()).num);
}

void registerTrueFalse();  // Frm2T1 .. Frm2T4, Frm2t5
void registerFillIn();     // Frm2T6 .. Frm2T8

}  // namespace ch2::sol
