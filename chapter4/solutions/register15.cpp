/*
 * Exposes the problem 15 solution's registration under the group's name.
 */
#include "chapter4/chapter4.h"

namespace ch4 {

void registerFrm4T15();

void registerSolutions15() { registerFrm4T15(); }

}  // namespace ch4
