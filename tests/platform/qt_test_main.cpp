// GoogleTest main for tests that need a QApplication (headless).
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/headless.h"

int main(int argc, char** argv) {
  vb::preferOffscreen();
  QApplication app(argc, argv);
  vb::setUpHeadless();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
