#include "chapter1.h"
namespace ch1 {
void registerComputationSolutionForms() {}
}  // namespace ch1
