#include "appsetup.h"

#include <QThreadPool>

#include "fonts.h"

namespace vb {
void initApplication() {
  initFonts();
  // The raster engine splits large fills among pool threads. For windows of
  // this size, starting and waking those threads costs more than the fills
  // (about a seventh of opening a test window), and nothing else here uses
  // the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}
}  // namespace vb
