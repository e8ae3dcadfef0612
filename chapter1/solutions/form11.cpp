/*
 * Solves the system and lays out the worked answer as blocks stacked on a scrolling content frame.
 * Form_Load sets up the frame, fills sol_ once, and passes each block the previous one's lowest
 * bottom plus 480 twips as its top; the blocks only read sol_. The bar moves the whole content
 * frame, and its range is fitted after the last block and again when the window is shown.
 */
#include "chapter1/solutions/form11.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "chapter1/solutions/form10_12_layout.h"
#include "chapter1/window_text.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch1 {

// The scroll bar and the labelled fractions of the window.
namespace form11_geometry {

// Lower limit for the bar's maximum, applied in fitRange.
constexpr int kRange = 32767;
constexpr double kBarWidth = 375;

// A fraction whose numerator and denominator are named labels over a rule.
QWidget* fraction(const QString& upper, const QString& rule, const QString& lower, long long num, long long den) {
    // The widget is created without a parent; the layout the caller adds it to takes it over. Both
    // numbers are printed as given, not reduced: 6 and 4 stay 6 over 4, and the reduced value is a
    // separate label.
    auto* w = new QWidget;
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(1);
    auto label = [&](const QString& name, long long v) {
        auto* l = new vb::Label(plainNumber(v));
        l->setMinusSign(true);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        box->addWidget(l);
    };
    label(upper, num);
    auto* bar = new QFrame;
    bar->setObjectName(rule);
    bar->setFixedHeight(2);
    bar->setStyleSheet(QStringLiteral("background: black"));
    box->addWidget(bar);
    label(lower, den);
    return w;
}

}  // namespace form11_geometry

Form11::Form11()
    : Ch1Solution(QStringLiteral("Form11"), QStringLiteral("第12题解答"), twips::screenWidth(),
                    twips::screenHeight() - 860) {}

void Form11::Form_Load() {
    SolutionFrame::Form_Load();
    placeFrame();
    sol_ = solveForm11(input<T12Input>().aug);
    double bottom = ruleLines();
    bottom = determinantLine(bottom + 480);
    bottom = cramerLine(bottom + 480);
    solutionLine(bottom + 480);
    fitRange();
}

// The window near the screen's top left; its content frame scrolls with the
// bar at its right edge.
void Form11::placeFrame() {
    using namespace form11_geometry;
    twips::move(this, 10, 10);
    scrolling(twips::width(this), twips::height(this) + 1000, 100, 300);
    vb::Frame* frame = contentFrame();
    vb::VScrollBar* bar = scrollBar();
    twips::move(frame, 20, 20);
    twips::place(bar, twips::width(this) - kBarWidth - 20, 20, kBarWidth, twips::screenHeight() - 900);
    // Connections from this signal to this window made earlier are dropped first; otherwise they
    // would move the frame alongside VScroll1_Change.
    disconnect(bar, &QScrollBar::valueChanged, this, nullptr);
    connect(bar, &QScrollBar::valueChanged, this, &Form11::VScroll1_Change);
}

// States the rule for n unknowns in general, so nothing here depends on sol_. The three sentences
// are stacked 360 twips apart, and the last bottom is returned for the next block.
double Form11::ruleLines() {
    using namespace layout;
    double bottom = sentence(
        this, 840, 360, 240,
        {textPiece(element("Label1", 3), QStringLiteral("对于未知量与方程的个数相等的方程组")),
         formulaPiece(QStringLiteral("OLE1(3)"),
                      QStringLiteral("\\cases{a_{11}x_1+a_{12}x_2+\\cdots+a_{1n}x_n=b_1\\\\a_{21}x_1+a_{22}x_2+\\cdots+"
                                     "a_{2n}x_n=b_2\\\\\\cdots\\cdots\\cdots\\cdots\\cdots\\cdots\\\\a_{n1}x_1+"
                                     "a_{n2}x_2+\\cdots+a_{nn}x_n=b_n}"))});
    bottom = sentence(
        this, 840, bottom + 360, 120,
        {textPiece(element("Label1", 4), QStringLiteral("当系数行列式")),
         formulaPiece(QStringLiteral("OLE1(4)"),
                      QStringLiteral("D=\\vmat{a_{11}&a_{12}&\\cdots&a_{1n}\\\\a_{21}&a_{22}&\\cdots&a_{2n}\\\\\\vdots&"
                                     "\\vdots&&\\vdots\\\\a_{n1}&a_{n2}&\\cdots&a_{nn}}\\ne 0")),
         textPiece(element("Label1", 5), QStringLiteral("时有唯一解，且为"))});
    return sentence(this, 2400, bottom + 360, 0,
                    {formulaPiece(QStringLiteral("OLE1(5)"),
                                  QStringLiteral("x_1=\\frac{D_1}{D},\\quad x_2=\\frac{D_2}{D},\\quad \\cdots,\\quad "
                                                 "x_n=\\frac{D_n}{D}."))});
}

double Form11::determinantLine(double top) {
    using namespace layout;
    QWidget* c = canvas();
    // Taken before the first widget of the line, so that placeGroup moves this line and leaves the
    // ones above alone.
    const int first = childCount(c);
    shell::TextLine d = line(840, 0);
    d.text(element("Label1", 0), QStringLiteral("在本题中，系数行列式 D = "));
    grid(this, d, elements("Label2", 0, 9), 3, 3, numbers(sol_.matrix[0]), 15);
    d.gap(120);
    d.text(element("Label1", 1), QStringLiteral("= ") + plainNumber(sol_.D) + QStringLiteral(",") +
                                QStringLiteral("所以方程组有唯一解。"));
    return placeGroup(c, first, top);
}

double Form11::cramerLine(double top) {
    using namespace layout;
    QWidget* c = canvas();
    const int first = childCount(c);
    shell::TextLine e = line(360, 0);
    // Indices of the Label1 names for the three values. The loop starts at k = 1, so the leading 0
    // is only padding; 3, 4 and 5 are already taken by the rule's sentences.
    const int valueLabel[4] = {0, 2, 6, 7};
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) e.gap(600);
        // "D", its index and "=" are labels of their own, as the design names them.
        e.text(element("Label3", 2 * (k - 1)), QStringLiteral("D"));
        e.script(element("Label4", k - 1), QString::number(k), 100);
        e.gap(60);
        // Label3 names alternate between "D" and "=": k = 2 uses 2 for the letter and 3 for the
        // sign.
        e.text(element("Label3", 2 * k - 1), QStringLiteral("="));
        e.gap(60);
        // Each grid uses nine cell names, and 0 to 8 belong to D, so D1 starts at 9, D2 at 18 and
        // D3 at 27.
        grid(this, e, elements("Label2", 9 * k, 9), 3, 3, numbers(sol_.matrix[k]), 15);
        e.gap(120);
        e.text(element("Label1", valueLabel[k]), QStringLiteral("= ") + plainNumber(sol_.Dk[k]) + QStringLiteral(","));
    }
    return placeGroup(c, first, top);
}

// x = D1/D = (D1 over D) = value, and so on, in a brace.
void Form11::solutionLine(double top) {
    using namespace layout;
    QWidget* c = canvas();
    const int first = childCount(c);
    shell::TextLine f = line(360, 0);
    f.text(element("Label1", 8), QStringLiteral("所以方程的解为"));
    f.gap(120);
    // The canvas is the parent so that placeGroup finds the brace among its children and shifts it
    // together with the text.
    auto* brace = new fx::MatrixBox(3, 1, fx::BracketKind::Brace, c);
    brace->setObjectName(QStringLiteral("OLE1(0)"));
    brace->setFont(vb::songti(12, true));
    const char* letters = "xyz";
    for (int k = 1; k <= 3; ++k) {
        const int row = k - 1;
        auto* cell = new QWidget;
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(twips::toPx(60));
        h->addWidget(new fx::FormulaView(
            QStringLiteral("%1=\\frac{D_%2}{D}=").arg(QChar::fromLatin1(letters[row])).arg(k)));
        // Numerators and denominators take the Label1 names 9 to 14 in pairs: k = 2 gives 11 and
        // 12. The values below continue with 15, 16 and 17.
        h->addWidget(form11_geometry::fraction(element("Label1", 7 + 2 * k), element("Line2", row), element("Label1", 8 + 2 * k),
                                               sol_.Dk[k], sol_.D));
        // The answers are indexed from 1 like Dk, so k is used directly, while the brace's rows
        // count from 0.
        auto* value = new vb::Label(QStringLiteral("= ") + QString::fromStdString(sol_.answer[k]).trimmed());
        value->setMinusSign(true);
        value->setObjectName(element("Label1", 14 + k));
        h->addWidget(value);
        brace->setCellWidget(row, 0, cell);
    }
    // The brace must have its final size before its height is read for centring it on the text.
    brace->adjustSize();
    twips::move(brace, f.cursor(), f.top() + textMiddle() - twips::height(brace) / 2);
    brace->show();
    placeGroup(c, first, top);
}

// Scrolling down moves the frame up: a value of 0 puts its top at 50 twips, a value of 1000 at
// -950.
void Form11::VScroll1_Change() { twips::setTop(contentFrame(), 50 - scrollBar()->value()); }

void Form11::fitRange() {
    fitScroll();
    // Comes after fitScroll and only ever raises the maximum: 12000 becomes 32767, while 40000
    // stays.
    scrollBar()->setMaximum(std::max(form11_geometry::kRange, scrollBar()->maximum()));
}

// Repeats the fit after the base class has handled the event, so the lower limit on the maximum
// also holds for the window once shown.
void Form11::showEvent(QShowEvent* e) {
    SolutionFrame::showEvent(e);
    fitRange();
}

}  // namespace ch1
