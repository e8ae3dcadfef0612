#pragma once
#include <QString>

namespace shell {
// The about window's documents 1..3 as rich text: what the program tests, how
// a paper runs, how scores and reports work.
QString aboutDocument(int n);
}  // namespace shell
