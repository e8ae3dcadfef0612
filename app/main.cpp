#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "platform/appsetup.h"
#include "platform/form.h"
#include "app/forms.h"
#include "records/ui/studentrecords.h"
#include "platform/twips.h"

namespace {
// Without a display Qt aborts with a core dump; say instead how to run.
bool haveDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
}  // namespace

int main(int argc, char** argv) {
  if (!haveDisplay()) {
    std::fputs("quilora: no display; run it on a desktop, or without one as: xvfb-run ./run\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setApplicationName(QStringLiteral("Quilora"));
  vb::initApplication();
  app::registerAllForms();
  QApplication::setQuitOnLastWindowClosed(false);
  vb::forms::setQuitWhenNoneVisible(true);
  // With records configured, a student logs in (or chooses to practise)
  // before the start window.
  static recui::Session records;
  const QString first = recui::setUpStudentRecords(records, QStringLiteral("mainForm"));
  if (first.isEmpty()) return 0;  // records.ini unusable, and the student chose to quit
  if (!vb::forms::show(first)) return 1;
  return app.exec();
}
