#include "headless.h"

#include <QByteArray>
#include <QSize>

#include "fonts.h"
#include "msgbox.h"
#include "twips.h"

namespace vb {

void preferOffscreen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void setUpHeadless() {
  initFonts();
  twips::setLogicalDpi(96);
  twips::setScreenSizePx(QSize(1024, 768));
  msg::setScripted(true);
}

}  // namespace vb
