/*
 * Converts between stored values, texts and the numbers shown in grids; storedNumber() falls back
 * on valueOf() for texts Qt cannot convert, and twoDecimals() works on the same 15-digit text that
 * cellText() shows.
 */
#include "records/core/numbers.h"

#include <cmath>

#include "answers/answer.h"
#include "records/core/fields.h"
#include "algebra/fraction.h"

namespace rec {

QString cellText(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return {};
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return QString::fromStdString(ans::numberText(v.toDouble(), 15));
    default:
      return trimmed(v.toString());
  }
}

double valueOf(const QString& text) {
  const double x = alg::val(text.toStdString()).num;
  return std::isfinite(x) ? x : 0.0;
}

std::optional<double> storedNumber(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return std::nullopt;
  bool ok = false;
  const double x = v.toDouble(&ok);
  if (ok) return x;
  // A text such as “0.5kg” fails Qt's conversion and yields its leading number 0.5; a text with no
  // number yields 0, not nothing.
  return valueOf(v.toString());
}

QString twoDecimals(double x) {
  // Through the 15-digit text first, so 85.335 stored as 85.33499... still
  // rounds up as the decimal reads.
  const double q = std::stod(ans::numberText(x, 15));
  const double shown = std::floor(q * 100 + 0.5) / 100;
  return QString::fromStdString(ans::numberText(shown, 15));
}

}  // namespace rec
