#pragma once
// The six test windows, registered, with the names of their generate buttons.
#include "chapter1/chapter1.h"
#include "chapter2/chapter2.h"
#include "chapter3/chapter3.h"
#include "chapter4/chapter4.h"
#include "chapter5/chapter5.h"
#include "comprehensive/comprehensive.h"

namespace shelltest {

struct TestWindow {
  const char* name;
  const char* generate;
};
inline constexpr TestWindow kTestWindows[] = {{"Form0", "Command1"},  {"Form20", "Command1"}, {"Form30", "Command1"},
                                              {"Form40", "Command3"}, {"Form50", "Command1"}, {"Frmzonghe", "Command1"}};

inline void registerTestWindows() {
  ch1::registerTestWindow();
  ch2::registerTestWindow();
  ch3::registerTestWindow();
  ch4::registerTestWindow();
  ch5::registerTestWindow();
  zh::registerTestWindow();
}

}  // namespace shelltest
