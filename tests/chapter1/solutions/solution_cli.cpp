// Opens Frm1T10 and Frm1T15 for chapter-1 papers, each with the input its
// paper hands it, and prints what they show, one JSON line per seed, for the
// sympy oracle.
//   ch1_solution_cli FIRST_SEED [COUNT]
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

#include "chapter1/chapter1.h"
#include "tests/chapter1/solutions/solution_fixture.h"
#include "shell/solutionframe.h"
#include "platform/headless.h"

// For each seed the paper is drawn, both windows are opened with its input, and the shown
// captions, not the computed values, go to standard output. The exit status is 2 for a missing
// seed and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FIRST_SEED [COUNT]\n", argv[0]);
    return 2;
  }
  // Qt picks its platform when QApplication is constructed, so this has to come first.
  vb::preferOffscreen();
  QApplication app(argc, argv);
  vb::setUpHeadless();
  ch1::registerSolutionForms();
  const unsigned long long first = std::strtoull(argv[1], nullptr, 10);
  // Text that is no number yields 0, and the loop then prints nothing.
  const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1;
  for (long i = 0; i < count; ++i) {
    // Windows left from the previous seed would be kept by openSolution and show the old numbers.
    ch1test::unloadAll();
    const ch1::Paper paper = ch1test::drawPaper(first + i);
    const auto open = [&paper](const QString& name) {
      return shell::openSolution(name, {ch1::solutionInput(paper, name.toStdString())});
    };
    vb::Form* t10 = open(QStringLiteral("Frm1T10"));
    vb::Form* t15 = open(QStringLiteral("Frm1T15"));
    QJsonArray cells, equations;
    // Label1(5) to Label1(13) are the nine cells of the determinant, row by row.
    for (int m = 0; m < 9; ++m) cells.append(ch1test::cap(t15, vb::arrayName(QStringLiteral("Label1"), 5 + m)));
    for (const char* name : {"Label94(1)", "Label95(1)", "Label96(1)"})
      equations.append(ch1test::cap(t15, QString::fromLatin1(name)));
    const QJsonObject line{
        {"seed", static_cast<qint64>(first + i)},
        {"t10", QJsonObject{{"a", ch1test::cap(t10, QStringLiteral("Label1(8)"))},
                            {"b", ch1test::cap(t10, QStringLiteral("Label1(10)"))},
                            {"value", ch1test::cap(t10, QStringLiteral("Label1(13)"))}}},
        {"t15", QJsonObject{{"cells", cells},
                            {"equations", equations},
                            {"factored", ch1test::cap(t15, QStringLiteral("Label1(14)"))},
                            {"roots", ch1test::cap(t15, QStringLiteral("Label1(16)"))}}}};
    // Compact JSON has no line breaks, which keeps each seed on one line.
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
  }
  return 0;
}
