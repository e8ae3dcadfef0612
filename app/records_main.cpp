// quilora-records: the teacher program of the records (users, scores,
// grade tables), and `--init-db` to create or migrate the database without
// a window.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "platform/appsetup.h"
#include "platform/form.h"
#include "records/core/initdb.h"
#include "records/ui/recordsforms.h"
#include "records/ui/session.h"

namespace {
// An empty variable counts the same as an unset one. QT_QPA_PLATFORM alone is enough, so a run on
// the offscreen platform passes without a display.
bool haveDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
}  // namespace

int main(int argc, char** argv) {
  // Handled before the display check and with a QCoreApplication, so the database can be set up on
  // a machine without a display. With a further argument the test fails and the usage text
  // follows.
  if (argc == 2 && std::string_view(argv[1]) == "--init-db") {
    QCoreApplication app(argc, argv);
    const rec::InitResult r = rec::initDatabase();
    for (const QString& line : r.lines)
      std::fprintf(r.exitCode == 0 ? stdout : stderr, "%s\n", line.toUtf8().constData());
    return r.exitCode;
  }
  if (argc > 1) {
    std::fputs("usage: quilora-records [--init-db]\n", stderr);
    return 1;
  }
  // Has to come before the QApplication, whose constructor aborts the process when it finds no
  // display.
  if (!haveDisplay()) {
    std::fputs("quilora-records: no display; run it on a desktop, or without one as: xvfb-run quilora-records\n",
               stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setApplicationName(QStringLiteral("Quilora"));
  vb::initApplication();
  // Static, so it outlives app, which is destroyed when main returns.
  static recui::Session session;
  recui::registerTeacherForms(session);
  QApplication::setQuitOnLastWindowClosed(false);
  vb::forms::setQuitWhenNoneVisible(true);
  if (!vb::forms::show(recui::entryForm(session))) return 1;
  return app.exec();
}
