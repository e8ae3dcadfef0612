#pragma once
// A programming error the program can outlive: a window opened without the
// input its opener must hand it, or with an input of another type. It is
// never answered with a default that would show something plausible and
// wrong: the error is logged and the caller opens nothing. A debug build
// stops at it, and so do the tests and the sheet driver (setUpHeadless), so
// that no such fault passes unseen.
#include <QString>
#include <functional>

namespace vb {

void programmingError(const QString& what);

// What programmingError does: logs it (and stops a debug build) unless a
// handler is set; nullptr restores that.
using FaultHandler = std::function<void(const QString& what)>;
void setFaultHandler(FaultHandler handler);
// The handler of the tests and the sheet driver: stops the program there.
void stopAtFaults();

}  // namespace vb
