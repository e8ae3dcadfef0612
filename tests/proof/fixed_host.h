#pragma once
// A proof window's host for the tests that need no test window: a fixed
// order, nothing to write to.
#include <QString>
#include <array>
#include <string>

#include "proof/window/proofhost.h"

namespace prooftest {

class FixedHost : public proof::ProofHost {
 public:
  explicit FixedHost(const std::array<int, 26>& order) { in_.order = order; }
  proof::ProofInput input() const override { return in_; }
  QObject* testWindow() const override { return nullptr; }
  bool writeAnswer(const std::string&, const QString&) override { return false; }
  QString readAnswer(const std::string&) const override { return {}; }

 private:
  proof::ProofInput in_;
};

}  // namespace prooftest
