#pragma once
// Brackets drawn as filled outlines, shared by FormulaView's matrices and by
// MatrixBox, so a bracket looks the same in both and grows with its content.
#include <QPainterPath>
#include <QRectF>

#include "platform/formula/formula_markup.h"

class QFont;
class QPaintDevice;

namespace fx {

// Thickness of fraction bars, radical strokes and bracket lines.
qreal ruleThickness(qreal em);

// The em of a font in pixels of the given device (nullptr: the screen).
qreal emOf(const QFont& font, const QPaintDevice* device = nullptr);

// Width of one bracket that spans `height`, and the gap it keeps to the content.
qreal bracketWidth(BracketKind kind, qreal height, qreal em);
qreal bracketGap(BracketKind kind, qreal em);

// Outline of the left or right bracket filling `rect` (its full width and
// height). A brace exists only on the left; asked for the right it is empty.
QPainterPath bracketPath(BracketKind kind, bool left, const QRectF& rect, qreal em);

}  // namespace fx
