// Pictures of the computation solution windows for a generated paper:
//   ch1_computation_shots SEED OUTDIR
// writes Form10.png, Form11.png, Form11-scrolled.png, Form12.png and
// Form10-bank.png (the bank-problem variant on a fixed matrix).
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "chapter1/chapter1.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/core/rng.h"
#include "shell/solutionframe.h"
#include "platform/twips.h"

namespace {

void shoot(vb::Form* f, const QString& file) {
    f->show();
    QApplication::processEvents();
    f->grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vb::initFonts();
    twips::setLogicalDpi(96);
    twips::setScreenSizePx(QSize(1024, 768));
    const unsigned long long seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const QDir out(argc > 2 ? argv[2] : ".");
    ch1::registerComputationSolutionForms();

    rnd::setNextSeed(seed);
    rnd::randomize();
    rnd::rndInt(10000, 0);
    const ch1::Paper paper = ch1::generate();
    // Each window with the input the paper hands it, as Form0's buttons do.
    const auto open = [&paper](const QString& name) {
        return shell::openSolution(name, {ch1::solutionInput(paper, name.toStdString())});
    };

    shoot(open(QStringLiteral("Form10")), out.filePath(QStringLiteral("Form10.png")));
    auto* f11 = open(QStringLiteral("Form11"));
    shoot(f11, out.filePath(QStringLiteral("Form11.png")));
    if (auto* bar = f11->findChild<QScrollBar*>(QStringLiteral("VScroll1"))) bar->setValue(3000);
    shoot(f11, out.filePath(QStringLiteral("Form11-scrolled.png")));
    shoot(open(QStringLiteral("Form12")), out.filePath(QStringLiteral("Form12.png")));

    // Bank problem 30, the paper's 11th, on the first example matrix of the
    // worked solution.
    const ch1::T11Input bank{{3, -2, 0, 5, 1, 4, 2, -3, 0, 2, -1, 6, 7, -5, 3, 1}};
    shoot(shell::openSolution(QStringLiteral("Form10"), {bank, 11}, shell::Source::Comprehensive),
          out.filePath(QStringLiteral("Form10-bank.png")));
    return 0;
}
