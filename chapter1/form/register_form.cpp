#include "chapter1.h"
#include "form.h"
#include "form0.h"

namespace ch1 {
void registerTestWindow() { vb::registerFormClass<Form0>(QStringLiteral("Form0")); }
}  // namespace ch1
