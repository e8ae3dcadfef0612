#include "chapter1.h"
#include "form.h"
#include "form10.h"
#include "form11.h"
#include "form12.h"

namespace ch1 {
void registerComputationSolutionForms() {
    vb::registerFormClass<Form10>(QStringLiteral("Form10"));
    vb::registerFormClass<Form11>(QStringLiteral("Form11"));
    vb::registerFormClass<Form12>(QStringLiteral("Form12"));
}
}  // namespace ch1
