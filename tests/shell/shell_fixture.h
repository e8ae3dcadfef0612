#pragma once
// Shared set-up of the shell tests: a 1024 x 768 screen at 96 dpi, the shell's
// forms and stand-ins for the six test windows, nothing loaded afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <map>
#include <ostream>

#include "platform/form.h"
#include "platform/msgbox.h"
#include "shell/shell.h"
#include "platform/twips.h"

// Sizes in failure messages as "WxH".
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace shelltest {

// A test window stand-in that counts its loads.
class CountingForm : public vb::Form {
 public:
  explicit CountingForm(const QString& name) : vb::Form(name) {}
  void Form_Load() override { ++loads()[name()]; }
  static std::map<QString, int>& loads() {
    static std::map<QString, int> m;
    return m;
  }
};

inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

inline void settle() {
  QCoreApplication::processEvents();
  flushDeletes();
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    twips::setLogicalDpi(96);
    twips::setScreenSizePx(QSize(1024, 768));
    shell::registerForms();
    for (const char* n : {"Form0", "Form20", "Form30", "Form40", "Form50", "Frmzonghe"}) {
      const QString name = QString::fromLatin1(n);
      vb::forms::registerForm(name, [name] { return new CountingForm(name); });
    }
    CountingForm::loads().clear();
    msg::clearShown();
    msg::clearQueue();
  }
  void TearDown() override {
    vb::forms::unloadAll();
    flushDeletes();
    twips::setScreenSizePx(QSize(1024, 768));
  }
};

}  // namespace shelltest
