/*
 * Lays out two pieces of eigenvalue working, the determinant |A - lambda E| and the block for one
 * eigenvalue, and registers the windows of problems 11 to 13. The determinant is put at a line's
 * cursor and the cursor is moved past it, so the caller can go on writing on that line. An
 * eigenvalue block writes three lines and returns the top of the next, so blocks stack when each
 * result is passed on as the next top. Numbers travel as strings and go through the fraction
 * helpers before they are shown.
 */
#include <QFontMetrics>
#include <QHBoxLayout>

#include "algebra/algebra.h"
#include "answers/answer.h"
#include "chapter5/chapter5.h"
#include "platform/controls.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter5/solutions/solutions11to13.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {

void t11to13::numberLook(vb::Label* l) { l->setMinusSign(true); }

QString t11to13::coefficient(const std::string& e) {
    // The text reads A - eE, so e is negated first: -3 becomes 3 and is shown as +3.
    return chapters::qText(alg::coefficient(alg::fracMul(e, "-1"), false, true));
}

fx::MatrixBox* t11to13::characteristic(Ch5Solution* w, shell::TextLine& l, const QStringList& names,
                                       const QStringList& values) {
    auto* m = new fx::MatrixBox(3, 3, fx::BracketKind::Bars, fx::MatrixBox::NoCells::Tag, w->canvas());
    const QFont font = vb::songti(12, true);
    m->setFont(font);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Entry (r, c) is element 3r + c of both lists; value() gives an empty string where a
            // list is too short.
            auto* entry = new vb::Label(values.value(3 * r + c));
            entry->setObjectName(names.value(3 * r + c));
            entry->setFont(font);
            entry->setAlignment(Qt::AlignCenter);
            numberLook(entry);
            if (r != c) {
                m->setCellWidget(r, c, entry);
                continue;
            }
            // The entry and "-lambda" side by side in one cell.
            auto* cell = new QWidget;
            auto* row = new QHBoxLayout(cell);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(2);
            row->addWidget(entry);
            auto* lambda = new fx::FormulaView(QStringLiteral("-\\lambda"));
            lambda->setFont(font);
            row->addWidget(lambda);
            m->setCellWidget(r, c, cell);
        }
    // The cells were only just added, so the layout has to run before the matrix takes its size;
    // the placing below reads that size.
    m->layout()->activate();
    m->adjustSize();
    // Half a text height below the line's top is the middle of the text, and the matrix is centred
    // on it. With top 1000, text 240 high and a matrix 1200 high, it starts at 1000 + 120 - 600 =
    // 520.
    const double mid = twips::fromPx(QFontMetrics(font).height()) / 2;
    twips::move(m, l.cursor(), l.top() + mid - twips::height(m) / 2);
    // The matrix was moved into place by hand, so the cursor must be taken past it or the next
    // item would overlap it.
    l.gap(twips::width(m));
    return m;
}

double t11to13::eigenBlock(Ch5Solution* w, double left, double top, const Block& b, int k,
                           const std::array<std::string, 9>& A, const std::string& e,
                           const std::array<std::string, 3>& p, const QString& unknowns,
                           const std::function<void(shell::TextLine&)>& more) {
    using chapters::label1;
    using chapters::labels1;
    using chapters::qText;
    using chapters::trimmedText;
    const QString lambda = QStringLiteral("\\lambda_%1=").arg(k);
    auto when = w->line(left, top);
    when.text(label1(b.when), QStringLiteral("当"));
    when.formula(lambda);
    numberLook(when.text(label1(b.value), trimmedText(e)));
    when.text(label1(b.solve), QStringLiteral("时，解方程组  (A"));
    numberLook(when.text(label1(b.coefficient), coefficient(e)));
    when.text(label1(b.equation), QStringLiteral("E)x = 0，即"));

    // A - eE: only the diagonal moves.
    QStringList entries;
    // Entries 0, 4 and 8 are the diagonal of the row-by-row matrix. With A[4] = 2 and e = -1 the
    // entry becomes 2 + 1 = 3.
    for (int i = 0; i < 9; ++i)
        entries << qText(i % 4 == 0 ? alg::fracAddMul(A[i], e, "-1") : ans::trim(A[i]));
    auto system = w->line(left + 960, top + 1020);
    system.matrix(labels1(b.matrix, 9), 3, 3, fx::BracketKind::Round, entries);
    system.gap(60).formula(unknowns + QStringLiteral("=\\pmat{0\\\\0\\\\0}，"));

    auto basis = w->line(left, top + 2280);
    basis.text(label1(b.basis), QStringLiteral("得基础解系"));
    basis.formula(QStringLiteral("p_%1=").arg(k));
    basis.matrix(labels1(b.vector, 3), 3, 1, fx::BracketKind::Round,
                 {qText(p[0]), qText(p[1]), qText(p[2])});
    // An empty function must not be called, hence the test.
    if (more) more(basis);
    return top + 2280 + 1020;
}

void registerSolutions11to13() {
    registerFrm5T11();
    registerFrm5T12();
    registerFrm5T13();
}

}  // namespace ch5
