#include "proof/window/proofhost.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/form.h"
#include "algebra/test_state.h"
#include "shell/testframe.h"

namespace proof {
namespace {

class TestWindowHost : public ProofHost {
 public:
  explicit TestWindowHost(const Descriptor& d) : d_(d) {}
  std::array<int, 26> stepOrder() const override { return alg::testRecord(d_.test).StepOrder; }
  QObject* testWindow() const override { return frame(); }
  std::string caption(std::string_view label) const override {
    shell::TestFrame* f = frame();
    const QLabel* l = f ? f->findChild<QLabel*>(name(label)) : nullptr;
    return l ? l->text().toStdString() : std::string();
  }
  bool visible(std::string_view control) const override {
    shell::TestFrame* f = frame();
    const QWidget* w = f ? f->findChild<QWidget*>(name(control)) : nullptr;
    return w && w->isVisibleTo(f);
  }
  bool writeAnswer(const std::string& box, const QString& text) override {
    shell::TestFrame* f = frame();
    if (!f || f->scored()) return false;
    auto* edit = f->findChild<QLineEdit*>(name(box));
    if (!edit) return false;
    edit->setText(text);
    return true;
  }
  QString readAnswer(const std::string& box) const override {
    shell::TestFrame* f = frame();
    const auto* edit = f ? f->findChild<QLineEdit*>(name(box)) : nullptr;
    return edit ? edit->text() : QString();
  }

 private:
  static QString name(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
  shell::TestFrame* frame() const { return vb::forms::find<shell::TestFrame>(QString::fromLatin1(d_.testForm)); }
  const Descriptor& d_;
};

}  // namespace

std::unique_ptr<ProofHost> testWindowHost(const Descriptor& d) { return std::make_unique<TestWindowHost>(d); }

}  // namespace proof
