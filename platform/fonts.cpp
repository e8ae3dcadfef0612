#include "platform/fonts.h"

#include <QApplication>
#include <QFont>

#include "platform/formula/formula_fonts.h"

namespace vb {
void initFonts() {
  fx::installFontSubstitutions();
  QFont::insertSubstitution(QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"));
  // Controls that ask for no face get the sheets' face, so a test window
  // opens one family, not two.
  QFont f(fx::serifFamily());
  f.setPointSize(10);
  QApplication::setFont(f);
}
}  // namespace vb
