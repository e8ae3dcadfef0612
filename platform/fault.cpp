/*
 * Hands a programming error to the installed handler, or without one to Qt's message log, where
 * qFatal also ends the process in builds that do not define NDEBUG.
 */
#include "platform/fault.h"

#include <QtGlobal>

namespace vb {
namespace {
FaultHandler& handler() {
  static FaultHandler h;
  return h;
}
}  // namespace

void programmingError(const QString& what) {
  if (handler()) return handler()(what);
#ifdef NDEBUG
  qCritical("programming error: %s", qUtf8Printable(what));
#else
  qFatal("programming error: %s", qUtf8Printable(what));
#endif
}

void setFaultHandler(FaultHandler h) { handler() = std::move(h); }

void stopAtFaults() {
  setFaultHandler([](const QString& what) { qFatal("programming error: %s", qUtf8Printable(what)); });
}

}  // namespace vb
