#pragma once
// PaperFrame: a test window whose sheet shows one generated paper of type P.
// Generate draws a fresh paper, its captions go onto the sheet, and a
// submission is scored by Score against the paper the sheet shows; a
// solution button hands its window what Input makes of that paper. What a
// paper shows in a problem besides its captions (a picture, a figure) is the
// problem's draw (Sheet::later()); a window adds in showPaper() only what
// spans problems (the variant of a problem drawn, the problems shown).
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

  SolutionInput solutionInput(const QString& window) const override {
    if constexpr (Input != nullptr) {
      if (paper_) return {Input(*paper_, window.toStdString())};
    }
    return {};
  }

 protected:
  // After the paper's captions are on the sheet.
  virtual void showPaper() {}

  void drawPaper() final {
    paper_ = std::make_unique<P>(Generate());
    sheet().fill(*paper_);
    showPaper();
  }
  ans::Score scorePaper(const ans::Answers& answers) final { return Score(*paper_, answers); }

  std::unique_ptr<P> paper_;
};

}  // namespace shell
