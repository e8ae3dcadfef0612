// GoogleTest main for tests that need a QApplication (headless).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/fonts.h"
#include "platform/headless.h"

int main(int argc, char** argv) {
  vb::preferOffscreen();
  // Pictures the windows keep in the user's cache go to one of the run's own.
  const QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
  QApplication app(argc, argv);
  vb::setUpHeadless();
  // Tests point the XDG folders elsewhere; setenv racing the font list's
  // reader (fontconfig calls getenv) can crash it.
  vb::fonts::waitForList();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
