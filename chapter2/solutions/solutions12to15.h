#pragma once
// What the solution windows of chapter-2 problems 12 to 15 share: the
// drawing of a fraction over a bar and the registration of each window.
#include <QString>

#include "chapter2/solutions/ch2solution.h"
#include "shell/line.h"

namespace ch2::sol12 {

// Left margin and the height of a text line of the explanations (twips).
inline constexpr double kLeft = 360;
inline constexpr double kTextMiddle = 120;  // the middle of a 12 pt line below its top

// A fraction on the text line `line` (its left at the line's cursor): the
// labels `upper` over a bar over `lower`, centred on the middle of the text;
// the cursor moves past it. The bar is named `bar` when given.
struct Fraction {
  vb::Label* upper;
  vb::Label* lower;
  shell::Line* bar;
};
Fraction fraction(shell::SolutionFrame* f, shell::TextLine& line, const QString& upperName, const QString& upper,
                  const QString& lowerName, const QString& lower, const QString& barName = QString());

void registerFrm2T12();
void registerFrm2T13();
void registerFrm2T14();
void registerFrm2T15();

}  // namespace ch2::sol12
