#include "chapter1.h"
namespace ch1 {
void registerSolutionForms() {}
}  // namespace ch1
