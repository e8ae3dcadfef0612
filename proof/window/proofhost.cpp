/*
 * Opens a proof window for a test window and attaches a host through which it gets its input and
 * reaches the answer boxes. The host keeps its own copy of the ProofInput but only a QPointer to
 * the test window, which turns null when that window is destroyed, so the methods that use the
 * window test it first.
 */
#include "proof/window/proofhost.h"

#include <QLineEdit>
#include <QPointer>

#include "platform/fault.h"
#include "platform/form.h"
#include "proof/window/proofwindow.h"
#include "shell/testframe.h"

namespace proof {
namespace {

class TestWindowHost : public ProofHost {
 public:
  TestWindowHost(shell::TestFrame* window, ProofInput input) : window_(window), input_(std::move(input)) {}
  ProofInput input() const override { return input_; }
  QObject* testWindow() const override { return window_; }
  bool writeAnswer(const std::string& box, const QString& text) override {
    // Scoring blocks writing only; readAnswer still returns the text afterwards.
    if (!window_ || window_->scored()) return false;
    QLineEdit* edit = window_->findBox(name(box));
    if (!edit) return false;
    edit->setText(text);
    return true;
  }
  QString readAnswer(const std::string& box) const override {
    const QLineEdit* edit = window_ ? window_->findBox(name(box)) : nullptr;
    return edit ? edit->text() : QString();
  }

 private:
  static QString name(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
  QPointer<shell::TestFrame> window_;
  ProofInput input_;
};

}  // namespace

vb::Form* openProof(shell::TestFrame& opener, const QString& window) {
  // Returns before any input is fetched, so a loaded window keeps the host it has.
  if (vb::Form* open = vb::forms::find(window)) return vb::forms::show(open->key());
  const shell::SolutionInput in = opener.solutionInput(window);
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing.
  const auto* proof = std::any_cast<ProofInput>(&in.problem);
  if (!proof) {
    vb::programmingError(window + QStringLiteral(" opened without its ProofInput from ") + opener.name());
    return nullptr;
  }
  return vb::forms::show(window, [&](vb::Form* f) {
    if (auto* w = dynamic_cast<ProofWindow*>(f)) w->setHost(std::make_unique<TestWindowHost>(&opener, *proof));
  });
}

}  // namespace proof
