#include <QWidget>
#include <algorithm>

#include "chapter3.h"
#include "solutions1to8.h"
#include "twips.h"

namespace ch3 {

void registerSolutions1to8() {
  registerTrueFalseSolutions();
  registerFillInSolutions();
}

}  // namespace ch3
