/*
 * Registers Form10 to Form12, the solutions of computation problems 11 to 13, directly and without
 * the functions of ch1::sol.
 */
#include "chapter1/chapter1.h"
#include "platform/form.h"
#include "chapter1/solutions/form10.h"
#include "chapter1/solutions/form11.h"
#include "chapter1/solutions/form12.h"

namespace ch1 {
void registerComputationSolutionForms() {
    vb::registerFormClass<Form10>(QStringLiteral("Form10"));
    vb::registerFormClass<Form11>(QStringLiteral("Form11"));
    vb::registerFormClass<Form12>(QStringLiteral("Form12"));
}
}  // namespace ch1
