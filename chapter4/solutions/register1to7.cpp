#include "chapter4.h"

namespace ch4 {

void registerSolutions1to7() {}

}  // namespace ch4
