#include "chapter1.h"
namespace ch1 {
void registerTestForms() {}
}  // namespace ch1
