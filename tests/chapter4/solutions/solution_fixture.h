#pragma once
// Chapter 4's stand-ins (see stand_in_forms.h): a "Form40" with a drawn
// paper's captions and LblName, whose solution buttons hand their windows
// what that paper gives them, and the solution windows' fixture.
#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "tests/tools/stand_in_fixtures.h"
#include "tests/tools/stand_in_forms.h"

namespace ch4test {

using namespace standin;

inline ch4::Paper drawPaper(std::uint64_t seed) { return standin::drawPaper(ch4::generate, seed); }

inline void installForm40(const ch4::Paper& p, const QString& studentName = QStringLiteral("李明")) {
  installTestWindow(QStringLiteral("Form40"), p, {{QStringLiteral("LblName"), studentName}});
}

inline void clearBank() {}

template <void (*registerWindows)()>
using SolutionWindows = standin::SolutionWindows<registerWindows, clearBank>;

}  // namespace ch4test
