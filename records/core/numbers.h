#pragma once
// Numbers between the database and the records grids: one way to show a
// stored value and one way to read a number from a text (the program's
// value-of-a-text reading), so that a score, a weight and an average are
// treated alike in every window.
#include <QString>
#include <QVariant>
#include <optional>

namespace rec {

// A stored value as a grid shows it: NULL gives an empty text, a whole
// number its digits, any other number at most 15 significant digits without
// trailing zeros; a text is shown trimmed.
QString cellText(const QVariant& v);

// The leading number of a text (0 when it has none): "0.5kg" is 0.5.
double valueOf(const QString& text);

// A stored number, or nothing for NULL.
std::optional<double> storedNumber(const QVariant& v);

// x rounded half up to two decimals, as plain text ("85.33", "85.5", "85").
QString twoDecimals(double x);

}  // namespace rec
