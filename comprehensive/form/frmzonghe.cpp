/*
 * Sets up the comprehensive test window on the shared paper frame and builds its 46 bank problems
 * lazily. The constructor runs the family methods once with building_ at -1, so that
 * beginProblem() only lays out empty frames between the headings. Later build() runs one family
 * again with building_ set to a single problem, and beginProblem() lets just that one through.
 * showPaper() shows the frames the current paper selects and records them in drawn_, while built_
 * stops a problem from being built twice.
 */
#include "comprehensive/form/frmzonghe.h"

#include "chapter4/paper/problems12to14.h"
#include "chapter4/paper/problems8to11.h"
#include "chapters/window_helpers.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/solutions/frmzht46.h"
#include "platform/form.h"

namespace zh {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;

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

// The call order is the layout order: each frame or heading goes below the one before, so the
// families must run in bank order with the headings between them. Setting building_ to 0 at the
// end closes the frame-making phase, since no bank problem has number 0.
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
  building_ = 0;
}

Frmzonghe::~Frmzonghe() = default;

bool Frmzonghe::beginProblem(int k, double before) {
  shell::Sheet& s = sheet();
  const auto at = static_cast<std::size_t>(k);
  if (building_ < 0) {
    // Built when the student first reaches it on a paper that draws it.
    vb::Frame* f = s.later(frameT(k), before, [this, k] { build(k); }, shell::Sheet::Unmeasured::BuildWhenShown);
    // White from the start, as every paper leaves it: colouring an empty
    // frame is cheap, a full one recolours every control in it.
    vb::setBackColor(f, shell::kBoxWhite);
    f->hide();
    frames_[at] = f;
    return false;
  }
  // A family walks all its problems even when one is wanted, so the others must be turned away
  // here or their pieces would be built too.
  if (k != building_) return false;
  s.resume(frames_[at]);
  s.param(element("LabBT", k - 1));
  return true;
}

void Frmzonghe::build(int k) {
  const auto at = static_cast<std::size_t>(k);
  if (built_[at]) return;
  // Must be set before the family runs, because beginProblem() compares each problem with it.
  building_ = k;
  using Family = void (Frmzonghe::*)();
  // Each entry pairs a family with its last bank problem, in ascending order, so the first entry
  // with k <= last is the right one. Problem 39 fails 37 and matches 40, which picks
  // buildBank38to46.
  constexpr std::pair<int, Family> kFamilies[] = {
      {7, &Frmzonghe::buildBank1to7},   {16, &Frmzonghe::buildBank8to16},  {21, &Frmzonghe::buildBank17to21},
      {29, &Frmzonghe::buildBank22to29}, {33, &Frmzonghe::buildBank30to33}, {37, &Frmzonghe::buildBank34to37},
      {40, &Frmzonghe::buildBank38to46}, {45, &Frmzonghe::buildBank41to45}, {46, &Frmzonghe::buildBank46}};
  for (const auto& [last, family] : kFamilies)
    if (k <= last) {
      (this->*family)();
      break;
    }
  // Back to 0 and not -1, which would make beginProblem() create frames again.
  building_ = 0;
  built_[at] = true;
  // Enter and the count boxes can be connected only now, as the boxes do not exist before the
  // family has run.
  for (int i = bank(k).firstBox; i <= bank(k).lastBox; ++i) passEnterOn(i);
  watchCountBoxes(k);
  // Its button as the others are now.
  setSolutionButtons(solutionButtonsVisible(), solutionButtonsEnabled());
}

shell::SolutionInput Frmzonghe::solutionInput(const QString& window) const {
  shell::SolutionInput in = PaperWindow::solutionInput(window);
  // Without a paper there is no running number, so the base class's value stays.
  if (paper()) in.number = runningNumber(*paper(), window.toStdString());
  return in;
}

void Frmzonghe::buildWholeSheet() { buildWaiting(); }

void Frmzonghe::buildAsAtOnce() {
  for (int k = 1; k <= kProblems; ++k)
    if (drawn_[static_cast<std::size_t>(k)]) buildProblem(frames_[static_cast<std::size_t>(k)]);
}

void Frmzonghe::passEnterOn(int i) {
  vb::TextBox* from = sheet().box(txtT2(i));
  if (!from) return;
  // Past the problems not drawn and the boxes a count has locked, in bank
  // order.
  const bool lineFeed = config().enterOnLineFeed;
  connect(from, &vb::TextBox::KeyPress, this, [this, i, lineFeed](int keyAscii) {
    if (keyAscii != 13 && !(lineFeed && keyAscii == 10)) return;
    // The problems of the paper below, built if not yet reached.
    buildProblems(Reach::Shown);
    // The search does not wrap round: when no later box is enabled and visible, the focus stays
    // where it is.
    for (int j = i + 1; j <= kBoxes; ++j)
      if (vb::TextBox* next = sheet().box(txtT2(j)); next && next->isEnabled() && next->isVisible()) {
        next->setFocus(Qt::TabFocusReason);
        return;
      }
  });
}

void Frmzonghe::solution(int k) { sheet().solution(element("CmdT2", k), QString::fromUtf8(bank(k).window)); }

void Frmzonghe::watchCountBoxes(int k) {
  // Bank 38 is chapter 4's problem 11 with its boxes 72 further on.
  constexpr int kT11Shift = 72;
  if (vb::TextBox* count = k == 38 ? box(txtT2(96)) : nullptr) {
    connect(count, &QLineEdit::textChanged, this, [this](const QString& text) {
      // All the boxes are freed first, so those locked by the previous count do not stay locked
      // when the count changes. The chapter's box numbers are then shifted, so its box 25 is box
      // 97 here.
      for (int i = 97; i <= 127; ++i) setBoxGreyed(box(txtT2(i)), false);
      for (int i : ch4::t11GreyedBoxes(text.toStdString())) setBoxGreyed(box(txtT2(i + kT11Shift)), true);
      update();
    });
  }
  if (vb::TextBox* count = k == 39 ? box(txtT2(128)) : nullptr) {
    connect(count, &QLineEdit::textChanged, this, [this](const QString& text) {
      const bool third = ch4::t12ThirdVectorGreyed(text.toStdString());
      // Boxes 129 to 136 are always freed; only 137 to 140 follow the count.
      for (int i = 129; i <= 140; ++i) setBoxGreyed(box(txtT2(i)), third && i >= 137);
      update();
    });
  }
}

void Frmzonghe::loadSheet() {
  // Out of reach under the cover until a paper is generated.
  setSolutionButtons(true, false);
  // Entry 0 is never filled, because bank problems count from 1, hence the null check.
  for (vb::Frame* f : frames_)
    if (f) f->hide();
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
  for (std::size_t k = 1; k < frames_.size(); ++k) {
    if (frames_[k]) frames_[k]->setVisible(paper_->zhSel[k]);
    // Flags are only ever set, so problems from earlier papers stay marked for buildAsAtOnce().
    drawn_[k] = drawn_[k] || paper_->zhSel[k];
  }
}

QStringList Frmzonghe::windowsToUnload() const { return {QStringLiteral("Frmzht46")}; }

void registerTestWindow() {
  vb::forms::registerForm(QStringLiteral("Frmzonghe"), [] { return new Frmzonghe; });
  registerFrmzht46();
}

}  // namespace zh
