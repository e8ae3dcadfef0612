#pragma once
// A paper's captions as a proof test writes them: t["LabX"] = "3".
#include <string>

#include "answers/answer.h"

namespace prooftest {

struct FakeTest : ans::Captions {
  struct Setter {
    FakeTest& t;
    std::string label;
    void operator=(const std::string& text) { t.setCaption(label, text); }
  };
  Setter operator[](const std::string& label) { return {*this, label}; }
};

}  // namespace prooftest
