#include "chapter4/chapter4.h"
#include "chapter4/solutions/solutions8to11.h"

namespace ch4 {

QStringList t8to11::texts(const std::string* v, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << QString::fromStdString(v[i]);
  return out;
}

void registerSolutions8to11() {
  registerFrm4T8();
  registerFrm4T9();
  registerFrm4T10();
  registerFrm4T11();
}

}  // namespace ch4
