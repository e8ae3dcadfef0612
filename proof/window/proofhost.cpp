#include "proof/window/proofhost.h"

#include <QLineEdit>

#include "platform/form.h"
#include "shell/testframe.h"

namespace proof {
namespace {

class TestWindowHost : public ProofHost {
 public:
  explicit TestWindowHost(const Descriptor& d) : d_(d) {}
  ProofInput input() const override {
    shell::TestFrame* f = frame();
    const std::any in = f ? f->solutionInput(QString::fromLatin1(d_.window)) : std::any();
    const ProofInput* proof = std::any_cast<ProofInput>(&in);
    return proof ? *proof : ProofInput();
  }
  QObject* testWindow() const override { return frame(); }
  bool writeAnswer(const std::string& box, const QString& text) override {
    shell::TestFrame* f = frame();
    if (!f || f->scored()) return false;
    QLineEdit* edit = f->findBox(name(box));
    if (!edit) return false;
    edit->setText(text);
    return true;
  }
  QString readAnswer(const std::string& box) const override {
    shell::TestFrame* f = frame();
    const QLineEdit* edit = f ? f->findBox(name(box)) : nullptr;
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
