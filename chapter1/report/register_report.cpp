#include "chapter1.h"
namespace ch1 {
void registerReportForms() {}
}  // namespace ch1
