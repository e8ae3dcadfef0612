/*
 * Builds the window that explains the x^4 coefficient as stacked rows of labels and formulas,
 * measured in twips. Loading solves the problem into sol_, then argument() lays out the
 * determinant and the reasoning and returns the bottom it reached. termLines() continues from that
 * bottom with one row per term and the closing sum, and the window is then fitted to its content.
 * Both layout steps read sol_, so it has to be filled first.
 */
#include "chapter1/solutions/form12.h"

#include <QFontMetrics>
#include <algorithm>

#include "chapter1/solutions/form10_12_layout.h"
#include "chapter1/window_text.h"
#include "platform/formula/formula_view.h"
#include "platform/twips.h"

namespace ch1 {

// The window's size, the point sizes of its labels and the spacing of the
// term lines.
namespace form12_geometry {

constexpr double kWidth = 10845;
constexpr double kHeight = 9120;
constexpr double kText = 14.25;     // the explanation
constexpr double kCell = 15;        // the entries
constexpr double kSign = 12;        // "(-1)" and the factor texts
constexpr double kScript = 10.5;    // superscripts
constexpr double kLetter = 15.75;   // the letter a and the closing lines
constexpr double kSubscript = 9;    // subscripts of a
constexpr double kRowLeft = 720;
constexpr double kGap = 40;

// Distance from a label's top edge down to its baseline; piece() subtracts it to turn a baseline
// into a top.
double ascent(double pointSize) { return twips::fromPx(QFontMetrics(vb::songti(pointSize, true)).ascent()); }
// Font height scaled down by 1.45, the unit from which termLines() derives how far superscripts
// rise and subscripts drop.
double em(double pointSize) { return twips::fromPx(QFontMetrics(vb::songti(pointSize, true)).height()) / 1.45; }

}  // namespace form12_geometry

Form12::Form12()
    : Ch1Solution(QStringLiteral("Form12"), QStringLiteral("第13题解答"), form12_geometry::kWidth,
                  form12_geometry::kHeight) {}

// `index` is a reference and moves on with each call, so successive pieces of one array get
// consecutive element numbers.
vb::Label* Form12::piece(const QString& array, int& index, const QString& caption, double pointSize, double left,
                         double baseline) {
    vb::Label* l = text(vb::arrayName(array, index++), caption, left, 0, pointSize);
    // The label is created at top 0 and moved here: subtracting its own ascent puts labels of
    // different point sizes on one baseline.
    twips::setTop(l, baseline - form12_geometry::ascent(pointSize));
    return l;
}

void Form12::Form_Load() {
    SolutionFrame::Form_Load();
    const T13Input& in = input<T13Input>();
    // Must come before argument(), which prints the number of terms found.
    sol_ = solveForm12(in.coef, in.mask);
    termLines(argument(in));
    layout::fitClient(this, form12_geometry::kWidth, form12_geometry::kHeight);
}

double Form12::argument(const T13Input& in) {
    QWidget* c = canvas();
    using namespace layout;
    using namespace form12_geometry;

    // The determinant as the question sheet shows it.
    QStringList entries;
    // Entries are listed row by row, so row r, column col lands at position 4(r-1)+(col-1); row 2,
    // column 3 is entry 6.
    for (int r = 1; r <= 4; ++r)
        for (int col = 1; col <= 4; ++col)
            entries << QString::fromStdString(t13EntryText(in.coef[r][col], in.mask[r][col] == 1));

    // Taken before the row has any widgets, so that placeGroup() is told where this row's children
    // begin.
    int first = childCount(c);
    shell::TextLine a = line(840, 0);
    a.text(element("Label2", 0), QStringLiteral("在行列式"), kText);
    a.gap(120);
    grid(this, a, elements("Label1", 0, 16), 4, 4, entries, kCell);
    a.gap(120);
    a.text(element("Label2", 1), QStringLiteral("中，每行每列都有两个元素含有 x，故由四"), kText);
    double bottom = placeGroup(c, first, 240);

    bottom = sentence(
        this, 120, bottom + 240, 120,
        {textPiece(element("Label2", 2), QStringLiteral("阶行列式的定义"), kText),
         formulaPiece(QStringLiteral("OLE1"),
                      QStringLiteral("\\vmat{a_{11}&a_{12}&a_{13}&a_{14}\\\\a_{21}&a_{22}&a_{23}&a_{24}\\\\a_{31}&a_{32}&"
                                     "a_{33}&a_{34}\\\\a_{41}&a_{42}&a_{43}&a_{44}}=\\sum_{p_1p_2p_3p_4}(-1)^t "
                                     "a_{1p_1}a_{2p_2}a_{3p_3}a_{4p_4}")),
         textPiece(element("Label2", 3), QStringLiteral("可知，该行列式"), kText)});
    bottom = sentence(this, 120, bottom + 240, 60,
                      {textPiece(element("Label2", 4), QStringLiteral("可能是四次多项式，且"), kText),
                       formulaPiece(QStringLiteral("OLE2"), QStringLiteral("a_{1p_1},\\ a_{2p_2},\\ a_{3p_3},\\ a_{4p_4}")),
                       textPiece(element("Label2", 5), QStringLiteral("必须都取到含 x 的元素。经计算知"), kText)});
    // The bottom of this last sentence is the return value, from which termLines() measures its
    // rows.
    return sentence(
        this, 120, bottom + 240, 60,
        {textPiece(element("Label2", 6), QStringLiteral("满足这个条件的项共有"), kText),
         textPiece(element("Label2", 7), plainNumber(static_cast<long long>(sol_.terms.size())), kText),
         textPiece(element("Label2", 8), QStringLiteral("项，分别如下："), kText)});
}

void Form12::termLines(double bottom) {
    using namespace form12_geometry;
    // The templates: element 0 of each array of the term lines, hidden.
    int i6 = 0, i7 = 0, i3 = 0, i4 = 0, i5 = 0;
    const double templateBase = bottom + 600;
    // The templates use up element 0 of the five arrays, so visible pieces start at 1. A term
    // takes two Label6, three Label7, four each of Label3 and Label4, and one Label5; the second
    // term therefore has Label6 3 to 4 and Label7 4 to 6.
    for (vb::Label* t : {piece(QStringLiteral("Label6"), i6, QStringLiteral("(-1)"), kSign, kRowLeft, templateBase),
                         piece(QStringLiteral("Label7"), i7, QStringLiteral("t"), kScript, 1250, templateBase),
                         piece(QStringLiteral("Label3"), i3, QStringLiteral("a"), kLetter, 1440, templateBase),
                         piece(QStringLiteral("Label4"), i4, QStringLiteral("12"), kSubscript, 1635, templateBase),
                         piece(QStringLiteral("Label5"), i5, QStringLiteral("Label5"), kSign, 2280, templateBase)})
        t->hide();

    // One line per term: (-1)^t a1p1 a2p2 a3p3 a4p4 = (-1)^n (c1x)*...*(c4x) = P x^4.
    const double up = 0.45 * em(kSign), down = 0.3 * em(kSign);
    // Rows are at least 500 twips apart, and further when the letter's ascent plus a lowered
    // subscript needs more, so neighbouring rows do not collide.
    const double step = std::max(500.0, ascent(kLetter) + down + twips::fromPx(QFontMetrics(vb::songti(kSubscript, true)).height()));
    // First baseline: the gap of 240 plus room for the letter and for the raised scripts above it.
    double base = bottom + 240 + ascent(kLetter) + up;
    auto right = [](const vb::Label* l) { return twips::left(l) + twips::width(l); };
    for (const Form12Term& t : sol_.terms) {
        double left = kRowLeft;
        // Each piece starts at the right edge of the one before, so the calls must stay in reading
        // order.
        left = right(piece(QStringLiteral("Label6"), i6, QStringLiteral("(-1)"), kSign, left + kGap, base));
        left = right(piece(QStringLiteral("Label7"), i7, QStringLiteral("t"), kScript, left, base - up));
        // The factors run on, as a product is printed.
        for (int j = 1; j <= 4; ++j) {
            left = right(piece(QStringLiteral("Label3"), i3, QStringLiteral("a"), kLetter, left, base));
            left = right(piece(QStringLiteral("Label4"), i4, QString::fromStdString(t.subscript[j]), kSubscript, left,
                               base + down));
        }
        left = right(piece(QStringLiteral("Label6"), i6, QStringLiteral(" = (-1)"), kSign, left + kGap, base));
        // The exponent is the raw inversion count, not its parity.
        left = right(piece(QStringLiteral("Label7"), i7, plainNumber(t.inversions), kScript, left, base - up));
        left = right(piece(QStringLiteral("Label5"), i5, QString::fromStdString(t.line()), kSign, left + kGap, base));
        // line() ends in a multiple of x; this raised 4 completes it to x^4.
        piece(QStringLiteral("Label7"), i7, QStringLiteral("4"), kScript, left, base - up);
        base += step;
    }
    base += 200;
    // Without any terms the loop leaves `base` at the first row, and the closing lines take that
    // place.
    piece(QStringLiteral("Label3"), i3, QStringLiteral("所以最高次幂的系数为："), kLetter, kRowLeft + kGap, base);
    base += step;
    piece(QStringLiteral("Label3"), i3, QString::fromStdString(sol_.closing), kLetter, kRowLeft + kGap, base);
}

}  // namespace ch1
