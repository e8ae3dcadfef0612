/*
 * Lays three column vectors on one text line, and forwards the registration of problems 1 to 7 to
 * three functions.
 */
#include <QWidget>
#include <algorithm>

#include "chapter4/chapter4.h"
#include "chapter4/solutions/solutions1to7.h"
#include "chapters/names.h"
#include "chapters/statements.h"
#include "platform/twips.h"

namespace ch4 {

void t1to7::threeVectors(shell::TextLine& l, int firstCell, const QStringList& entries, const QString& comma1,
                         const QString& comma2) {
  for (int j = 0; j < 3; ++j) {
    if (j > 0) l.text(j == 1 ? comma1 : comma2, QStringLiteral("，"));
    l.formula(chapters::alpha(j + 1) + QStringLiteral("="));
    // Vector j takes entries 3j to 3j + 2: with firstCell 9, j = 2 names cells 15 to 17.
    l.matrix(vb::arrayNames(QStringLiteral("LabT3501"), firstCell + 3 * j, 3), 3, 1, fx::BracketKind::Round,
             entries.mid(3 * j, 3));
  }
}

void registerSolutions1to7() {
  registerTrueFalseSolutions();
  registerCombinationSolution();
  registerDependenceSolution();
}

}  // namespace ch4
