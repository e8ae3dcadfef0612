#include "platform/appsetup.h"

#include <QThreadPool>

#include "platform/fonts.h"
#include "platform/translations.h"

namespace vb {
void initApplication() {
  initFonts();
  loadQtTranslations();
  // The raster engine splits large fills among pool threads. For windows of
  // this size, starting and waking those threads costs more than the fills
  // (about a seventh of opening a test window), and nothing else here uses
  // the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}
}  // namespace vb
