/*
 * Sets up a process to run its windows offscreen in two steps, one on each side of creating the
 * QApplication. The first picks the platform and filters Qt's messages, the second fixes the
 * screen measures and scripts the message boxes.
 */
#include "platform/headless.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <cstdio>

#include "platform/appsetup.h"
#include "platform/fault.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

namespace vb {

namespace {
QtMessageHandler g_next = nullptr;
bool g_quiet = false;

// The offscreen platform's notes about itself say nothing about the windows
// under test; they only bury what does.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && (text.contains(QLatin1String("does not support raise()")) ||
                               text.contains(QLatin1String("does not support propagateSizeHints()")) ||
                               text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))))
    return;
  // Everything else goes on to the handler that was installed before, or to stderr if there was
  // none.
  if (g_next)
    g_next(type, context, text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}
}  // namespace

void preferOffscreen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installing twice would store quietOffscreen as its own g_next, and the first message passed on
  // would recurse without end.
  if (!g_quiet) {
    g_quiet = true;
    g_next = qInstallMessageHandler(quietOffscreen);
  }
}

void setUpHeadless() {
  initApplication();
  twips::setLogicalDpi(96);
  twips::setScreenSizePx(QSize(1024, 768));
  msg::setScripted(true);
  stopAtFaults();
}

}  // namespace vb
