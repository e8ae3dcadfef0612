#include "fonts.h"

#include <QApplication>
#include <QFont>

namespace vb {
void initFonts() {
  for (const char* name : {"宋体", "SimSun", "新宋体", "NSimSun"})
    QFont::insertSubstitution(QString::fromUtf8(name), QStringLiteral("Noto Serif CJK SC"));
  QFont::insertSubstitution(QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"));
  QFont f(QStringLiteral("Noto Sans CJK SC"));
  f.setPointSize(10);
  QApplication::setFont(f);
}
}  // namespace vb
