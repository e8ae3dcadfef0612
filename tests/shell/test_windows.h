#pragma once
// The six test windows, registered, with the names of their generate buttons.
#include "app/forms.h"

namespace shelltest {

struct TestWindow {
  const char* name;
  const char* generate;
};
inline constexpr TestWindow kTestWindows[] = {{"Form0", "Command1"},  {"Form20", "Command1"}, {"Form30", "Command1"},
                                              {"Form40", "Command3"}, {"Form50", "Command1"}, {"Frmzonghe", "Command1"}};

inline void registerTestWindows() { app::registerTestWindows(); }

}  // namespace shelltest
