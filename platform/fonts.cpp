#include "platform/fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <thread>

#include "platform/formula/formula_fonts.h"

namespace vb {
namespace fonts {
// Never destroyed: a thread still joinable when the process ends would end
// it with std::terminate.
std::thread*& listReader() {
  static std::thread* reader = nullptr;
  return reader;
}

void waitForList() {
  if (listReader() && listReader()->joinable()) listReader()->join();
}

// The first text any window draws needs the machine's font list, and reading
// it through fontconfig takes milliseconds. Read on a thread of its own, it
// is ready by the time a test window opens over the start window, whose
// pictures need no font. Qt serializes every font database call, so a
// window that needs the list sooner waits for the reader, as it would have
// waited for the reading itself.
void readListAhead() {
  if (listReader()) return;
  listReader() = new std::thread([] { QFontDatabase::families(); });
  // The list must be complete before the application takes the database down.
  qAddPostRoutine(waitForList);
}
}  // namespace fonts

void initFonts() {
  fx::installFontSubstitutions();
  QFont::insertSubstitution(QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"));
  // Controls that ask for no face get the sheets' face, so a test window
  // opens one family, not two.
  QFont f(fx::serifFamily());
  f.setPointSize(10);
  QApplication::setFont(f);
  fonts::readListAhead();
}
}  // namespace vb
