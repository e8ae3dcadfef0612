// ch3report: the analysis report of the last submitted chapter-3 paper.
#include "chapter3.h"
#include "form.h"
#include "reportframe.h"

namespace ch3 {

void registerReport() {}

}  // namespace ch3
