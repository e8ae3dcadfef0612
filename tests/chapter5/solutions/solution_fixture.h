#pragma once
// Chapter 5's stand-ins (see stand_in_forms.h): a "Form50" with a drawn
// paper's captions and LblName, whose solution buttons hand their windows
// what that paper gives them, and the solution windows' fixture.
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "tests/tools/stand_in_fixtures.h"
#include "tests/tools/stand_in_forms.h"

namespace ch5test {

using namespace standin;

inline ch5::Paper drawPaper(std::uint64_t seed) { return standin::drawPaper(ch5::generate, seed); }

inline void installForm50(const ch5::Paper& p, const QString& studentName = QStringLiteral("李明")) {
  installTestWindow(QStringLiteral("Form50"), p, {{QStringLiteral("LblName"), studentName}});
}

inline void clearBank() {}

template <void (*registerWindows)()>
using SolutionWindows = standin::SolutionWindows<registerWindows, clearBank>;

}  // namespace ch5test
