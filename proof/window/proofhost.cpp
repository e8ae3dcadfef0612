#include "proofhost.h"

#include <QLineEdit>

#include "descriptor.h"
#include "form.h"
#include "test_state.h"
#include "testframe.h"

namespace proof {
namespace {

class TestWindowHost : public ProofHost {
 public:
  explicit TestWindowHost(const Descriptor& d) : d_(d) {}
  std::array<int, 26> stepOrder() const override { return alg::testRecord(d_.test).StepOrder; }
  QObject* testWindow() const override { return frame(); }
  bool writeAnswer(const QString& text) override {
    shell::TestFrame* f = frame();
    if (!f || f->scored()) return false;
    auto* box = f->findChild<QLineEdit*>(QString::fromLatin1(d_.answerBox));
    if (!box) return false;
    box->setText(text);
    return true;
  }

 private:
  shell::TestFrame* frame() const { return vb::forms::find<shell::TestFrame>(QString::fromLatin1(d_.testForm)); }
  const Descriptor& d_;
};

}  // namespace

std::unique_ptr<ProofHost> testWindowHost(const Descriptor& d) { return std::make_unique<TestWindowHost>(d); }

}  // namespace proof
