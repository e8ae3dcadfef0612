#pragma once
// PaperFrame: a test window whose sheet shows one generated paper of type P.
// Generate draws a fresh paper, its captions go onto the sheet, and a
// submission is scored by Score against the paper the sheet shows; a
// solution button hands its window what Input makes of that paper. A window
// adds only what its paper shows besides captions (pictures, a drawn
// variant) in showPaper().
//
//   using Frame = shell::PaperFrame<Paper, &generate, &score, &solutionInput>;
//   class Form20 : public Frame { ... };
#include <any>
#include <memory>
#include <string_view>

#include "answers/answer.h"
#include "shell/testframe.h"

namespace shell {

template <class P, P (*Generate)(), ans::Score (*Score)(const P&, const ans::Answers&),
          std::any (*Input)(const P&, std::string_view) = nullptr>
class PaperFrame : public TestFrame {
 public:
  using TestFrame::TestFrame;

  // The paper on the sheet; nullptr before the first generate.
  const P* paper() const { return paper_.get(); }

  std::unique_ptr<ans::Captions> samplePaper() const override { return std::make_unique<P>(Generate()); }

  SolutionInput solutionInput(const QString& window) const override {
    if constexpr (Input != nullptr) {
      if (paper_) return {Input(*paper_, window.toStdString())};
    }
    return {};
  }

 protected:
  // Before the paper's captions go onto the sheet: build what it needs.
  virtual void preparePaper() {}
  // After the paper's captions are on the sheet.
  virtual void showPaper() {}

  void drawPaper() final {
    paper_ = std::make_unique<P>(Generate());
    preparePaper();
    sheet().fill(*paper_);
    showPaper();
  }
  ans::Score scorePaper(const ans::Answers& answers) final { return Score(*paper_, answers); }

  std::unique_ptr<P> paper_;
};

}  // namespace shell
