#include <algorithm>

#include "chapter5/chapter5.h"
#include "platform/controls.h"
#include "chapter5/solutions/solutions14to15.h"
#include "platform/twips.h"

namespace ch5 {

QString t14to15::label1(int i) { return vb::arrayName(QStringLiteral("Label1"), i); }

QStringList t14to15::labels1(int first, int count) { return vb::arrayNames(QStringLiteral("Label1"), first, count); }

double t14to15::clientHeight(double content) { return std::min(content, twips::screenHeight() - 900); }

void registerSolutions14to15() {
  registerFrm5T14();
  registerFrm5T15();
}

}  // namespace ch5
