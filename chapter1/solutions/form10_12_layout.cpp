/*
 * Builds solution lines in two phases: widgets are laid along a text line at a provisional top,
 * then the whole group is shifted to its final height. A caller takes childCount before creating a
 * line, adds pieces with grid and equals, and hands that index to placeGroup, whose returned
 * bottom positions the next line. fitClient belongs at the end, because it measures what has
 * already been placed.
 */
#include "chapter1/solutions/form10_12_layout.h"

#include <QFontMetrics>
#include <algorithm>
#include <limits>

#include "shell/line.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch1::layout {

// Where a widget of a line reaches, and moving it; a drawn rule keeps its
// own coordinates.
namespace extent {

// Drawn rules keep their own coordinates: they are moved through them.
double topOf(QWidget* w) {
    // The two ends of a rule may come in either order, so the smaller Y is its top.
    if (auto* l = qobject_cast<shell::Line*>(w)) return std::min(l->Y1(), l->Y2());
    return twips::top(w);
}

double bottomOf(QWidget* w) {
    if (auto* l = qobject_cast<shell::Line*>(w)) return std::max(l->Y1(), l->Y2());
    return twips::top(w) + twips::height(w);
}

double rightOf(QWidget* w) {
    if (auto* l = qobject_cast<shell::Line*>(w)) return std::max(l->X1(), l->X2());
    return twips::left(w) + twips::width(w);
}

void shift(QWidget* w, double dy) {
    if (auto* l = qobject_cast<shell::Line*>(w))
        l->setCoords(l->X1(), l->Y1() + dy, l->X2(), l->Y2() + dy);
    else
        twips::setTop(w, twips::top(w) + dy);
}

// The start index counts all children, while the result holds widgets only. Qt appends new
// children at the end of the list, so an index taken earlier stays a valid marker as long as no
// child is removed or restacked in between.
std::vector<QWidget*> widgetsFrom(QWidget* canvas, int first) {
    std::vector<QWidget*> out;
    const auto& kids = canvas->children();
    for (int i = std::max(0, first); i < kids.size(); ++i)
        if (kids[i]->isWidgetType()) out.push_back(static_cast<QWidget*>(kids[i]));
    return out;
}

}  // namespace extent

double textMiddle() { return twips::fromPx(QFontMetrics(vb::songti(12, true)).height()) / 2; }

fx::MatrixBox* grid(shell::SolutionFrame* f, shell::TextLine& line, const QStringList& cellNames, int rows, int cols,
                    const QStringList& values, double pointSize, fx::BracketKind kind) {
    fx::MatrixBox* m = f->matrix(cellNames, rows, cols, kind, values, line.cursor(), line.top(), pointSize);
    // A grid taller than the text gets a top above the line's own: with a text middle of 150 and a
    // height of 1200 on a line at 0 it lands at -450. placeGroup later brings the group back down.
    twips::setTop(m, line.top() + textMiddle() - twips::height(m) / 2);
    line.gap(twips::width(m));
    return m;
}

void equals(shell::SolutionFrame* f, shell::TextLine& line, double width, const QString& upperName,
            const QString& lowerName) {
    // Two pixels of rule, three pixels apart: the look of "=" at this size.
    const double mid = line.top() + textMiddle();
    const double half = twips::fromPx(2);
    shell::Line* upper = f->hline(mid - half - twips::fromPx(1), line.cursor(), line.cursor() + width);
    shell::Line* lower = f->hline(mid + half, line.cursor(), line.cursor() + width);
    upper->setObjectName(upperName);
    lower->setObjectName(lowerName);
    line.gap(width);
}

double sentence(shell::SolutionFrame* f, double left, double top, double gap, const std::vector<Piece>& pieces) {
    QWidget* c = f->canvas();
    const int first = childCount(c);
    // The top of 0 is provisional, since the height above the text is known only once the formulas
    // exist.
    shell::TextLine line = f->line(left, 0);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (i > 0) line.gap(gap);
        if (p.kind == Piece::Text)
            line.text(p.name, p.content, p.pointSize);
        else
            line.formula(p.content)->setObjectName(p.name);
    }
    return placeGroup(c, first, top);
}

int childCount(QWidget* canvas) { return static_cast<int>(canvas->children().size()); }

double placeGroup(QWidget* canvas, int first, double top) {
    const auto group = extent::widgetsFrom(canvas, first);
    // An empty group takes no room: the caller gets its own top back.
    if (group.empty()) return top;
    double highest = std::numeric_limits<double>::max();
    for (QWidget* w : group) highest = std::min(highest, extent::topOf(w));
    // One common offset for the group keeps the vertical alignment between texts, grids and rules.
    const double dy = top - highest;
    double lowest = top;
    for (QWidget* w : group) {
        extent::shift(w, dy);
        lowest = std::max(lowest, extent::bottomOf(w));
    }
    return lowest;
}

void fitClient(shell::SolutionFrame* f, double minWidth, double minHeight, double margin) {
    // Starting from the minimum means the form can only grow beyond it. With a margin of 240, a
    // widget reaching 11000 widens a minimum of 10760 to 11240.
    double right = minWidth, bottom = minHeight;
    const auto all = extent::widgetsFrom(f->canvas(), 0);
    for (QWidget* w : all) {
        right = std::max(right, extent::rightOf(w) + margin);
        bottom = std::max(bottom, extent::bottomOf(w) + margin);
    }
    twips::resize(f, right, bottom);
    // A rule is clipped to its container's size when it is laid.
    for (QWidget* w : all)
        if (auto* l = qobject_cast<shell::Line*>(w)) l->setCoords(l->X1(), l->Y1(), l->X2(), l->Y2());
}

}  // namespace ch1::layout
