#pragma once
// What a proof window needs of the test window that opens it, and nothing
// more: what that window's paper hands it (the order, statement, box and
// numbers of its proof), and reading and writing an answer box while the
// paper is still being answered. The test window hands it over as it opens
// the proof window (openProof); one closed since is simply absent.
#include <QString>
#include <array>
#include <memory>
#include <string>

#include "proof/model/descriptor.h"

class QObject;

namespace vb {
class Form;
}
namespace shell {
class TestFrame;
}

namespace proof {

class ProofHost {
 public:
  virtual ~ProofHost() = default;
  // What the test window's paper hands this window.
  virtual ProofInput input() const = 0;
  // The test window while it is there (for closing together); else nullptr.
  virtual QObject* testWindow() const = 0;
  // Replaces the text of an answer box of the test window; false (nothing
  // written) when the test window is gone or its paper is scored.
  virtual bool writeAnswer(const std::string& box, const QString& text) = 0;
  // The text of an answer box; empty when the test window is gone.
  virtual QString readAnswer(const std::string& box) const = 0;
};

// Opens the proof window `window` for `opener`'s paper: with the ProofInput
// the paper hands it (the opener's solutionInput under the window's name) and
// the opener's answer boxes; a window loaded already shows as it is. Returns
// the window; nullptr for an unknown name, or when the paper hands the window
// no ProofInput, a programming error (platform/fault.h).
vb::Form* openProof(shell::TestFrame& opener, const QString& window);

}  // namespace proof
