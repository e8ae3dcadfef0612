/*
 * Registers the solution windows of problems 11 to 15: three directly as form classes, the last
 * two through functions that ch1::sol provides.
 */
#include "chapter1/chapter1.h"
#include "chapter1/solutions/form10.h"
#include "chapter1/solutions/form11.h"
#include "chapter1/solutions/form12.h"
#include "chapter1/solutions/solution_common.h"
#include "platform/form.h"

namespace ch1 {
void registerSolutions11to15() {
  vb::registerFormClass<Form10>(QStringLiteral("Form10"));
  vb::registerFormClass<Form11>(QStringLiteral("Form11"));
  vb::registerFormClass<Form12>(QStringLiteral("Form12"));
  sol::registerFrm1T14();
  sol::registerFrm1T15();
}
}  // namespace ch1
