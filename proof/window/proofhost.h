#pragma once
// What a proof window needs of its test window, and nothing more: the step
// order that test drew, the captions and visibility its variant reads, and
// writing an answer box while the paper is still being answered. The window
// holds no pointer to the test window; each call looks the window up by
// name, so a closed test window is simply absent.
#include <QString>
#include <array>
#include <memory>
#include <string>

#include "proof/model/descriptor.h"

class QObject;

namespace proof {

class ProofHost : public TestView {
 public:
  // The test's own StepOrder (entries 1 .. N), read, never written.
  virtual std::array<int, 26> stepOrder() const = 0;
  // The test window, when it is loaded (for closing together); else nullptr.
  virtual QObject* testWindow() const = 0;
  // Replaces the text of an answer box of the test window; false (nothing
  // written) when the test window is not loaded or its paper is scored.
  virtual bool writeAnswer(const std::string& box, const QString& text) = 0;
  // The text of an answer box; empty when the test window is not loaded.
  virtual QString readAnswer(const std::string& box) const = 0;
};

// The host of a registered test window, by the descriptor's names.
std::unique_ptr<ProofHost> testWindowHost(const Descriptor& d);

}  // namespace proof
