// GoogleTest main for tests that need a QApplication (headless).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/headless.h"

int main(int argc, char** argv) {
  vb::preferOffscreen();
  // Pictures the windows keep in the user's cache go to one of the run's own.
  const QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
  QApplication app(argc, argv);
  vb::setUpHeadless();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
