// GoogleTest main for tests that need a QApplication (headless).
#include <gtest/gtest.h>

#include <QApplication>

#include "fonts.h"
#include "msgbox.h"
#include "twips.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vb::initFonts();
  twips::setLogicalDpi(96);
  twips::setScreenSizePx(QSize(1024, 768));
  msg::setScripted(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
