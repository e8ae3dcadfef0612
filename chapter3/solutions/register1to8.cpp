/*
 * One call registers the true/false solution windows first, then the fill-in ones.
 */
#include <QWidget>
#include <algorithm>

#include "chapter3/chapter3.h"
#include "chapter3/solutions/solutions1to8.h"
#include "platform/twips.h"

namespace ch3 {

void registerSolutions1to8() {
  registerTrueFalseSolutions();
  registerFillInSolutions();
}

}  // namespace ch3
