#include "chapter2.h"
#include "controls.h"
#include "solutions9to11.h"

namespace ch2 {

QStringList t9to11::labelNames(const QString& base, int first, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << vb::arrayName(base, first + i);
  return out;
}

void registerSolutions9to11() {
  registerFrm2T9();
  registerFrm2T10();
  registerFrm2T11();
}

}  // namespace ch2
