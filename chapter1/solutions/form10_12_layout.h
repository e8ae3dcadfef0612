#pragma once
// Layout helpers of the computation solutions (the 4th-order determinant, the
// Cramer's-rule system and the x^4 terms): determinants whose cells are named
// labels placed on a text line, equals signs drawn as two rules, and lines of
// the solution stacked under each other.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/formula/formula_markup.h"
#include "shell/solutionframe.h"

class QWidget;

namespace ch1::layout {

// base(first), base(first + 1), ..., count names.

// Plain number texts of a matrix, row by row.
template <class M>
QStringList numbers(const M& m) {
    QStringList out;
    for (const auto& row : m)
        for (long long v : row) out << shell::plainNumber(v);
    return out;
}

// A bracketed grid of named cells, vertically centred on the line's text, at
// the line's cursor; the cursor moves past it.
fx::MatrixBox* grid(shell::SolutionFrame* f, shell::TextLine& line, const QStringList& cellNames, int rows, int cols,
                    const QStringList& values, double pointSize, fx::BracketKind kind = fx::BracketKind::Bars);

// An equals sign of the given width drawn as two rules centred on the line's
// text; the cursor moves past it.
void equals(shell::SolutionFrame* f, shell::TextLine& line, double width, const QString& upperName,
            const QString& lowerName);

// A piece of an explanation line: a text label or a formula, named.
struct Piece {
    enum Kind { Text, Formula } kind;
    QString name;
    QString content;
    double pointSize = 12;  // of a text
};
inline Piece textPiece(const QString& name, const QString& text, double pointSize = 12) {
    return {Piece::Text, name, text, pointSize};
}
inline Piece formulaPiece(const QString& name, const QString& markup) { return {Piece::Formula, name, markup}; }

// An explanation line of pieces `gap` apart, starting at `left`, its highest
// part at `top`; returns its lowest bottom.
double sentence(shell::SolutionFrame* f, double left, double top, double gap, const std::vector<Piece>& pieces);

// The middle of a 12 pt text line below its top, in twips.
double textMiddle();

// The canvas's widgets created from `first` on (its child index) moved so
// that their highest top is at `top`; returns their lowest bottom.
double placeGroup(QWidget* canvas, int first, double top);
int childCount(QWidget* canvas);

// The form's client area grown to hold every control with a margin, at least
// minWidth x minHeight; the drawn rules are laid again for the new size.
void fitClient(shell::SolutionFrame* f, double minWidth, double minHeight, double margin = 240);

}  // namespace ch1::layout
