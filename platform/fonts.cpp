#include "fonts.h"

#include <QApplication>
#include <QFont>

#include "formula_fonts.h"

namespace vb {
void initFonts() {
  fx::installFontSubstitutions();
  QFont::insertSubstitution(QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"));
  QFont f(QStringLiteral("Noto Sans CJK SC"));
  f.setPointSize(10);
  QApplication::setFont(f);
}
}  // namespace vb
