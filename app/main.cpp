#include <QApplication>
#include <QStyleFactory>

#include "fonts.h"
#include "form.h"
#include "forms.h"
#include "twips.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setApplicationName(QStringLiteral("Quilora"));
  vb::initFonts();
  app::registerAllForms();
  QApplication::setQuitOnLastWindowClosed(false);
  vb::forms::setQuitWhenNoneVisible(true);
  if (!vb::forms::show(QStringLiteral("mainForm"))) return 1;
  return app.exec();
}
