#pragma once
// A proof window's host for tests: it hands the window a fixed input (an
// order, a statement, numbers) and has no test window to write to.
#include <QObject>
#include <QString>
#include <string>
#include <utility>

#include "proof/window/proofhost.h"

namespace prooftest {

class InputHost : public proof::ProofHost {
 public:
  explicit InputHost(proof::ProofInput in) : in_(std::move(in)) {}
  proof::ProofInput input() const override { return in_; }
  QObject* testWindow() const override { return nullptr; }
  bool writeAnswer(const std::string&, const QString&) override { return false; }
  QString readAnswer(const std::string&) const override { return {}; }

 private:
  proof::ProofInput in_;
};

}  // namespace prooftest
