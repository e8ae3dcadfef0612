#include "chapter1/solutions/form10.h"

#include "chapter1/solutions/form10_12_layout.h"
#include "chapter1/window_text.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch1 {

// The window's size and the spacing of its lines, in twips.
namespace form10_geometry {
constexpr double kWidth = 10760;
constexpr double kHeight = 4620;
constexpr double kLeft = 120;
constexpr double kGap = 120;
constexpr double kSpace = 60;   // between a factor and its determinant
constexpr double kEquals = 360;
constexpr double kCell = 14.25;  // point size of the number cells
}  // namespace form10_geometry

Form10::Form10()
    : Ch1Solution(QStringLiteral("Form10"), QStringLiteral("第11题解答"), form10_geometry::kWidth,
                  form10_geometry::kHeight, 30) {}

void Form10::Form_Load() {
    SolutionFrame::Form_Load();
    sol_ = solveForm10(input<T11Input>().m);
    QWidget* c = canvas();
    using namespace layout;
    using namespace form10_geometry;

    // Line 1: the given determinant, the note over a long equals sign, the
    // determinant after the elementary operations.
    const int line1 = childCount(c);
    shell::TextLine l1 = line(kLeft, 0);
    grid(this, l1, elements("Label7", 0, 16), 4, 4, numbers(sol_.given), kCell);
    l1.gap(kGap);
    if (!sol_.pivotFound) {
        // Nothing to eliminate with whole numbers: the value alone.
        equals(this, l1, kEquals, QStringLiteral("Line2"), QStringLiteral("Line1"));
        l1.gap(kGap);
        l1.text(QStringLiteral("Label2(4)"), plainNumber(sol_.value));
        placeGroup(c, line1, 120);
        layout::fitClient(this, kWidth, kHeight);
        twips::move(this, 3000, 2400);
        return;
    }
    vb::Label* note = text(QStringLiteral("Label1"), QString::fromStdString(sol_.note), l1.cursor(), 0);
    vb::setForeColor(note, vb::rgb(0, 0, 255));
    const double longEquals = std::max(1920.0, twips::width(note));
    twips::setLeft(note, l1.cursor() + (longEquals - twips::width(note)) / 2);
    twips::setTop(note, textMiddle() - twips::fromPx(4) - twips::height(note));
    equals(this, l1, longEquals, QStringLiteral("Line1"), QStringLiteral("Line2"));
    l1.gap(kGap);
    grid(this, l1, elements("Label7", 16, 16), 4, 4, numbers(sol_.transformed), kCell);
    const double bottom1 = placeGroup(c, line1, 120);

    // Line 2: = (sign) the 3rd-order determinant = c1 |..| c2 |..| c3 |..|.
    const int line2 = childCount(c);
    shell::TextLine l2 = line(kLeft, 0);
    equals(this, l2, kEquals, QStringLiteral("Line8"), QStringLiteral("Line7"));
    l2.gap(kGap);
    vb::Label* sign = l2.text(QStringLiteral("Label2(0)"), sol_.cofSign < 0 ? QStringLiteral("- ") : QString());
    if (sol_.cofSign > 0) {
        sign->hide();
        l2.gap(-twips::width(sign));
    } else {
        l2.gap(kSpace);
    }
    grid(this, l2, elements("Label7", 32, 9), 3, 3, numbers(sol_.sub3), kCell);
    l2.gap(kGap);
    equals(this, l2, kEquals, QStringLiteral("Line11"), QStringLiteral("Line12"));
    for (int j = 0; j < 3; ++j) {
        // A zero term is not shown and takes no room.
        const double from = l2.cursor();
        l2.gap(kGap);
        vb::Label* c = l2.text(element("Label2", j + 1), QString::fromStdString(sol_.coefText[j]));
        l2.gap(kSpace);
        fx::MatrixBox* d = grid(this, l2, elements("Label7", 41 + 4 * j, 4), 2, 2, numbers(sol_.sub2[j]), kCell);
        if (sol_.coef[j] == 0) {
            d->hide();
            // Only the 0 of a first row of zeros stays.
            const bool zero = !sol_.coefText[j].empty();
            c->setVisible(zero);
            l2.gap(from - l2.cursor() + (zero ? kGap + twips::width(c) : 0));
        }
    }
    const double bottom2 = placeGroup(c, line2, bottom1 + 360);

    // Line 3: = the value.
    const int line3 = childCount(c);
    shell::TextLine l3 = line(kLeft, 0);
    equals(this, l3, kEquals, QStringLiteral("Line20"), QStringLiteral("Line19"));
    l3.gap(kGap);
    l3.text(QStringLiteral("Label2(4)"), plainNumber(sol_.value));
    placeGroup(c, line3, bottom2 + 360);

    layout::fitClient(this, kWidth, kHeight);
    twips::move(this, 3000, 2400);
}

}  // namespace ch1
