/*
 * Names one CJK serif family and registers it as Qt's substitute for two SimSun names, adding it
 * once per name.
 */
#include "platform/formula/formula_fonts.h"

#include <QFont>
#include <QStringList>

namespace fx {

QString serifFamily() { return QStringLiteral("Noto Serif CJK SC"); }

void installFontSubstitutions() {
  const QString serif = serifFamily();
  for (const QString& name : {QStringLiteral("宋体"), QStringLiteral("SimSun")})
    if (!QFont::substitutes(name).contains(serif, Qt::CaseInsensitive))
      QFont::insertSubstitution(name, serif);
}

}  // namespace fx
