#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vb {
void loadQtTranslations() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  // Dates and numbers in Qt's dialogs follow the language of their words.
  QLocale::setDefault(chinese);
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
}
}  // namespace vb
