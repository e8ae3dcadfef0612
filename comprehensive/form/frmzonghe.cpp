#include "comprehensive/form/frmzonghe.h"

#include "chapters/names.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/solutions/frmzht46.h"
#include "platform/form.h"

namespace zh {

using chapters::element;
using chapters::frameT;

shell::TestFrameConfig Frmzonghe::frameConfig() {
  shell::TestFrameConfig s;
  s.formName = QStringLiteral("Frmzonghe");
  s.caption = QStringLiteral("线性代数综合测试题");
  s.titleName = QStringLiteral("Label35");
  s.headerHeight = 1575;
  s.confirmTitle = QStringLiteral("线性代数综合测试题");
  s.scrollName = QStringLiteral("VScroll1");
  s.sheetName = QStringLiteral("Frame1(1)");
  s.scrollMin = 0;
  s.scrollMax = 32767;
  s.scrollSmall = 100;
  s.scrollLarge = 300;
  s.scrollInitial = 100;
  s.reportForm = QStringLiteral("zhtreport");
  s.tokenAfterSeed = false;  // the token is the last number before the reseed
  s.test = shell::TestId::Comprehensive;
  return s;
}

Frmzonghe::Frmzonghe() : PaperWindow(frameConfig()) {
  shell::Sheet& s = sheet();
  s.heading(element("Label36", 0), QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题4分，共20分）"), 0,
            element("Frame1", 0));
  buildBank1to7();
  buildBank8to16();
  s.heading(element("Label37", 1), QStringLiteral("二、填空题（每小题6分，共30分）"), kFrameGap, element("Frame1", 2));
  buildBank17to21();
  buildBank22to29();
  s.heading(element("Label36", 1), QStringLiteral("三、计算题（每小题10分，共50分）"), kFrameGap,
            element("Frame1", 3));
  buildBank30to33();
  buildBank34to37();
  buildBank38to46();
  buildBank41to45();
  buildBank46();
  // Enter hands the focus to the first later box that takes it, past the
  // problems not drawn and the boxes a count has locked.
  QStringList chain;
  for (int k = 1; k <= kProblems; ++k) chain << boxesOf(k, 0, bank(k).lastBox - bank(k).firstBox + 1);
  setEnterChain(chain, shell::EnterPast::Skip);
}

Frmzonghe::~Frmzonghe() = default;

void Frmzonghe::problem(int k, const shell::Sheet::Build& build) {
  vb::Frame* f = sheet().later(
      frameT(k), kFrameGap,
      [k, build](shell::Sheet& s) {
        s.param(element("LabBT", k - 1));
        build(s);
      },
      {}, shell::Sheet::Wait::UntilShown);
  // White from the start, as every paper leaves it: colouring an empty
  // frame is cheap, a full one recolours every control in it.
  vb::setBackColor(f, shell::kBoxWhite);
  frames_[static_cast<std::size_t>(k)] = f;
}

shell::SolutionInput Frmzonghe::solutionInput(const QString& window) const {
  shell::SolutionInput in = PaperWindow::solutionInput(window);
  if (paper()) in.number = runningNumber(*paper(), window.toStdString());
  return in;
}

QStringList boxesOf(int k, int i, int count) {
  QStringList out;
  for (int j = i; j < i + count; ++j) out << boxOf(k, j);
  return out;
}

void solution(shell::Sheet& s, int k) { s.solution(element("CmdT2", k), QString::fromUtf8(bank(k).window)); }

void Frmzonghe::loadSheet() {
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
}

void Frmzonghe::SetNull() {
  // Emptying the count boxes frees the boxes they locked.
  PaperWindow::SetNull();
  for (vb::Frame* f : frames_)
    if (f) {
      f->hide();
      vb::setBackColor(f, shell::kBoxWhite);
    }
}

void Frmzonghe::showPaper() {
  for (std::size_t k = 1; k < frames_.size(); ++k)
    if (frames_[k]) frames_[k]->setVisible(paper_->zhSel[k]);
}

QStringList Frmzonghe::windowsToUnload() const { return {QStringLiteral("Frmzht46")}; }

void registerTestWindow() {
  vb::forms::registerForm(QStringLiteral("Frmzonghe"), [] { return new Frmzonghe; });
  registerFrmzht46();
}

}  // namespace zh
