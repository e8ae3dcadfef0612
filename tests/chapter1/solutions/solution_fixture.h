#pragma once
// Chapter 1's stand-ins (see stand_in_forms.h): a "Form0" with a drawn
// paper's captions, LblName and the total Label5, whose solution buttons
// would hand their windows what that paper gives them; a "Frmzonghe" of the
// comprehensive bank problems 1, 2, 17, 18 and 19 is built by its tests.
#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "tests/tools/stand_in_forms.h"

namespace ch1test {

using namespace standin;

// Seed, token, then the generators.
inline ch1::Paper drawPaper(std::uint64_t seed) {
  return standin::drawPaper(ch1::generate, seed, /*tokenAfterSeed=*/true);
}

inline void installForm0(const ch1::Paper& p, const QString& studentName = QStringLiteral("李明"),
                         const QString& total = QStringLiteral("56")) {
  installTestWindow(QStringLiteral("Form0"), p, {{QStringLiteral("LblName"), studentName}, {QStringLiteral("Label5"), total}});
}

}  // namespace ch1test
