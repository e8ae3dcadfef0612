#pragma once
// Chapter 2's stand-ins (see stand_in_forms.h): a "Form20" with a drawn
// paper's captions and LblName, whose solution buttons hand their windows
// what that paper gives them, and the solution windows' fixture.
#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "tests/tools/stand_in_fixtures.h"
#include "tests/tools/stand_in_forms.h"

namespace ch2test {

using namespace standin;

inline ch2::Paper drawPaper(std::uint64_t seed) { return standin::drawPaper(ch2::generate, seed); }

inline void installForm20(const ch2::Paper& p, const QString& studentName = QStringLiteral("李明")) {
  installTestWindow(QStringLiteral("Form20"), p, {{QStringLiteral("LblName"), studentName}});
}

inline void clearBank() {}

template <void (*registerWindows)()>
using SolutionWindows = standin::SolutionWindows<registerWindows, clearBank>;

}  // namespace ch2test
