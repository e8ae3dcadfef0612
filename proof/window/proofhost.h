#pragma once
// What a proof window needs of its test window, and nothing more: what that
// window's paper hands it (the order, statement, box and numbers of its
// proof), and reading and writing an answer box while the paper is still
// being answered. The window holds no pointer to the test window; each call
// looks the window up by name, so a closed test window is simply absent.
#include <QString>
#include <array>
#include <memory>
#include <string>

#include "proof/model/descriptor.h"

class QObject;

namespace proof {

class ProofHost {
 public:
  virtual ~ProofHost() = default;
  // What the test window's paper hands this window; an empty input when the
  // test window is not loaded or has no paper.
  virtual ProofInput input() const = 0;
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
