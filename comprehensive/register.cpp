/*
 * Registers the comprehensive test's window and its report through one call.
 */
#include "comprehensive/comprehensive.h"

namespace zh {
void registerForms() {
  registerTestWindow();
  registerReport();
}
}  // namespace zh
