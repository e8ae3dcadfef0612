/*
 * Ties the name "Form0" to its class when registerTestWindow() is called.
 */
#include "chapter1/chapter1.h"
#include "platform/form.h"
#include "chapter1/form/form0.h"

namespace ch1 {
void registerTestWindow() { vb::registerFormClass<Form0>(QStringLiteral("Form0")); }
}  // namespace ch1
