#pragma once
// What the chapter-1 solution windows Form1 .. Form9, Frm1T10, Frm1T14 and
// Frm1T15 share: reading the test window's labels and the layout of their
// explanation lines.
#include <QString>

#include "chapter1/paper/ch1paper.h"  // inversions()
#include "chapter1/solutions/ch1solution.h"

namespace ch1::sol {

// First line and distance between lines of an explanation (twips).
inline constexpr double kLeft = 360;
inline constexpr double kFirstTop = 300;
inline constexpr double kLineStep = 480;

// Caption of a label of the chapter-1 test window; the fallback while Form0
// is not loaded (it is never created by looking).
inline QString form0(const QString& label, const QString& fallback = QString()) {
  return shell::SolutionFrame::captionOf(QStringLiteral("Form0"), label, fallback);
}

void registerProblems1to5();
void registerProblems6to9();
void registerProblems10to15();

}  // namespace ch1::sol
