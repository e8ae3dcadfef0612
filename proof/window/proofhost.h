#pragma once
// What a proof window needs of its test window, and nothing more: the step
// order that test drew, and writing its answer box while the paper is still
// being answered. The window holds no pointer to the test window; each call
// looks the window up by name, so a closed test window is simply absent.
#include <QString>
#include <array>
#include <memory>

class QObject;

namespace proof {

struct Descriptor;

class ProofHost {
 public:
  virtual ~ProofHost() = default;
  // The test's own StepOrder (entries 1 .. N), read, never written.
  virtual std::array<int, 26> stepOrder() const = 0;
  // The test window, when it is loaded (for closing together); else nullptr.
  virtual QObject* testWindow() const = 0;
  // Replaces the answer box's text; false (nothing written) when the test
  // window is not loaded or its paper is scored.
  virtual bool writeAnswer(const QString& text) = 0;
};

// The host of a registered test window, by the descriptor's names.
std::unique_ptr<ProofHost> testWindowHost(const Descriptor& d);

}  // namespace proof
