#include "chapter4/chapter4.h"
#include "platform/controls.h"
#include "chapter4/solutions/solutions12to14.h"

namespace ch4 {

QString t12to14::label1(int i) { return vb::arrayName(QStringLiteral("Label1"), i); }

QStringList t12to14::labels1(int first, int count) { return vb::arrayNames(QStringLiteral("Label1"), first, count); }

void registerSolutions12to14() {
  registerFrm4T12();
  registerFrm4T13();
  registerFrm4T14();
}

}  // namespace ch4
