// GoogleTest main for the formula widgets (headless).
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/formula/formula_fonts.h"

int main(int argc, char** argv) {
  // QApplication picks its platform plugin while it is constructed, so the default has to be set
  // before; a value already given wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  fx::installFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
