#pragma once
// The worked-solution windows of problems 1 to 7: the true/false ones in one
// file, each fill-in one in a file of its own.
#include <QString>
#include <QStringList>

#include "chapter4/solutions/ch4solution.h"
#include "shell/solutionframe.h"

namespace ch4 {

void registerTrueFalseSolutions();  // Frm4T1 .. Frm4T5; 1, 2, 4, 5 also bank problems 8, 9, 10, 11
void registerCombinationSolution();  // Frm4T6
void registerDependenceSolution();   // Frm4T7, also bank problem 25

namespace t1to7 {
// Layout of the explanation lines (twips).
inline constexpr double kLeft = 360;
inline constexpr double kIndent = 840;   // continuation of a numbered item
inline constexpr double kFirstTop = 300;
inline constexpr double kLineStep = 480;
// A line that holds 3- or 4-row columns needs this much more room.
inline constexpr double kColumnLine = 1320;

inline double row(int i) { return kFirstTop + i * kLineStep; }

inline QString verdict(bool right) { return right ? QStringLiteral("正确的。") : QStringLiteral("错误的。"); }

// "α₁ = (…)，α₂ = (…)，α₃ = (…)" on a line: the columns' cells named
// LabT3501(firstCell) on, the two commas named as given.
void threeVectors(shell::TextLine& l, int firstCell, const QStringList& entries, const QString& comma1,
                  const QString& comma2);

}  // namespace t1to7

}  // namespace ch4
