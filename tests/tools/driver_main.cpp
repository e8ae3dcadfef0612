// quilora-driver: reads JSON steps on standard input, writes JSON lines.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <iostream>
#include <string>

#include "tests/tools/driver.h"
#include "app/forms.h"
#include "platform/headless.h"
#include "records/core/password.h"
#include "records/ui/recordsforms.h"
#include "records/ui/session.h"

int main(int argc, char** argv) {
  vb::preferOffscreen();
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  vb::setUpHeadless();
  app::registerAllForms();
  // The teacher program's windows too; the records settings follow the
  // XDG directories of the environment.
  static recui::Session records;
  // Scripts that log in hundreds of times ask for cheap password hashes.
  if (qEnvironmentVariableIsSet("QUILORA_FAST_HASH")) rec::setFastHashingForTests(true);
  recui::registerTeacherForms(records);
  driver::Driver d([](const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  });
  std::string line;
  while (std::getline(std::cin, line)) d.stepLine(QString::fromUtf8(line));
  return 0;
}
