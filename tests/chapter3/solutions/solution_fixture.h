#pragma once
// Chapter 3's stand-ins (see stand_in_forms.h): a "Form30" with a drawn
// paper's captions and LblName, whose solution buttons hand their windows
// what that paper gives them, and the solution windows' fixture.
#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "tests/tools/stand_in_fixtures.h"
#include "tests/tools/stand_in_forms.h"

namespace ch3test {

using namespace standin;

inline ch3::Paper drawPaper(std::uint64_t seed) { return standin::drawPaper(ch3::generate, seed); }

inline void installForm30(const ch3::Paper& p, const QString& studentName = QStringLiteral("李明")) {
  installTestWindow(QStringLiteral("Form30"), p, {{QStringLiteral("LblName"), studentName}});
}

inline void clearBank() {}

template <void (*registerWindows)()>
using SolutionWindows = standin::SolutionWindows<registerWindows, clearBank>;

}  // namespace ch3test
