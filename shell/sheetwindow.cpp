#include "shell/sheetwindow.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/formula/matrix_box.h"
#include "platform/twips.h"
#include "platform/wheel.h"
#include "shell/pictures.h"

namespace shell {

namespace {
constexpr double kSheetLeft = 20;
constexpr double kBarWidth = 255;
// The vertical bar's right edge from the window's; its bottom from the
// window's while the sheet does not scroll sideways.
constexpr double kBarRight = 60, kBarBottom = 410;
// A click (left button released over the widget) hands the focus to the bar.
class FocusOnClick : public QObject {
 public:
  FocusOnClick(QWidget* w, QScrollBar* bar) : QObject(w), bar_(bar) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      auto* w = static_cast<QWidget*>(obj);
      if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint()) && bar_ && bar_->isVisible())
        bar_->setFocus(Qt::MouseFocusReason);
    }
    return false;
  }

 private:
  QPointer<QScrollBar> bar_;
};
}  // namespace

SheetWindow::SheetWindow(const TestFrameConfig& config) : vb::Form(config.formName), config_(config) {
  const double hh = config.headerHeight;
  Frame1 = vb::makeFrame(this, config.sheetName, 20, hh + 40, 15000, 100000);
  vb::setBackColor(Frame1, QColor(255, 255, 255));
  auto* cover = new PaintedBox(this, config.caption);
  cover->setObjectName(QStringLiteral("Picture2"));
  Picture2 = cover;
  scrollBar = vb::makeVScroll(this, config.scrollName, 0, hh, 255, 6000, config.scrollMin, config.scrollMax,
                              config.scrollSmall, config.scrollLarge, config.scrollInitial);
  connect(scrollBar, &QScrollBar::valueChanged, this, &SheetWindow::scrollChange);
  hScrollBar = new vb::ScrollBar(Qt::Horizontal, this);
  hScrollBar->setObjectName(QStringLiteral("HScroll1"));
  hScrollBar->setSingleStep(config.scrollLarge);
  hScrollBar->hide();
  connect(hScrollBar, &QScrollBar::valueChanged, this, &SheetWindow::scrollSideways);
  // The wheel scrolls the sheet when turned over it, whatever has the focus,
  // and anywhere over the window while the bar has it.
  vb::wheelWndProc(this, scrollBar)->scrollOver(Frame1);
  focusOnClick(Frame1);
  scrollBar->installEventFilter(this);
  // Whatever moves the focus into the sheet within the window (Tab, Enter,
  // a click, the program) brings the control into view; the focus coming
  // back with the window, from another window of the program or from
  // elsewhere, leaves the sheet where the student scrolled it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (old && now && old->window() == this && Frame1->isAncestorOf(now)) bringIntoView(now);
  });
}

SheetWindow::~SheetWindow() = default;

void SheetWindow::setHeader(QWidget* band, const std::vector<QWidget*>& tabLead) {
  band_ = band;
  tabLead_ = tabLead;
}

// ------------------------------------------------------------ problems built late

QLabel* SheetWindow::label(const QString& name) const {
  QLabel* l = sheet_->label(name);
  if (!l && sheet_->waiting()) {
    const_cast<SheetWindow*>(this)->buildProblems(Reach::All);
    l = sheet_->label(name);
  }
  return l;
}

vb::TextBox* SheetWindow::box(const QString& name) const {
  vb::TextBox* b = sheet_->box(name);
  if (!b && sheet_->waiting()) {
    const_cast<SheetWindow*>(this)->buildProblems(Reach::All);
    b = sheet_->box(name);
  }
  return b;
}

vb::TextBox* SheetWindow::findBox(const QString& name) { return box(name); }

void SheetWindow::buildProblems(Reach reach) {
  if (!sheet_->waiting()) return;
  const size_t boxesBefore = sheet_->boxes().size(), buttonsBefore = sheet_->solutionButtons().size();
  Sheet::Built built;
  switch (reach) {
    case Reach::Shown:
      built = sheet_->buildShown();
      break;
    case Reach::Seen:
      built = sheet_->buildSeen();
      break;
    case Reach::All:
      built = sheet_->buildAll();
      break;
  }
  finishBuilt(boxesBefore, buttonsBefore, built);
}

void SheetWindow::finishBuilt(size_t boxesBefore, size_t buttonsBefore, const Sheet::Built& built) {
  if (built.problems == 0) return;
  const std::vector<vb::TextBox*>& boxes = sheet_->boxes();
  for (size_t i = boxesBefore; i < boxes.size(); ++i) {
    vb::TextBox* t = boxes[i];
    const std::string name = t->objectName().toStdString();
    for (const auto& [marked, right] : marks_)
      if (marked == name) vb::setBackColor(t, right ? kBoxRight : kBoxWrong);
    joinEnterChains(t);
  }
  const std::vector<vb::CommandButton*>& buttons = sheet_->solutionButtons();
  for (size_t i = buttonsBefore; i < buttons.size(); ++i) {
    buttons[i]->setVisible(solutionsVisible_);
    buttons[i]->setEnabled(solutionsEnabled_);
  }
  if (built.moved) {
    sheet_->layout();
    fitScrollRange();
  }
  orderTabs();
}

void SheetWindow::showMarks(const std::vector<std::pair<std::string, bool>>& marks) {
  // Boxes of problems not built yet take their colours when they are.
  if (sheet_->waiting()) marks_ = marks;
  for (const auto& [name, right] : marks)
    if (vb::TextBox* t = sheet_->box(QString::fromStdString(name))) vb::setBackColor(t, right ? kBoxRight : kBoxWrong);
}

void SheetWindow::setSolutionButtons(bool visible, bool enabled) {
  solutionsVisible_ = visible;
  solutionsEnabled_ = enabled;
  for (vb::CommandButton* b : sheet_->solutionButtons()) {
    b->setVisible(visible);
    b->setEnabled(enabled);
  }
}

void SheetWindow::setBoxGreyed(vb::TextBox* box, bool greyed) {
  if (!box) return;
  box->setEnabled(!greyed);
  vb::setBackColor(box, greyed ? kBoxGrey : kBoxWhite);
}

// ------------------------------------------------------------ the sheet's places

void SheetWindow::coverSheet() {
  const double hh = config_.headerHeight;
  // The bar's least value shows the sheet where it stands now, its top
  // margin whole under the header.
  scrollBar->setMinimum(std::min(config_.scrollMin, kSheetOrigin - static_cast<int>(std::lround(hh + 40))));
  // Under the cover until the first paper, and out of the Tab order with it.
  Frame1->hide();
  scrollBar->hide();
  placed_ = true;
  placeSheet();
  // The cover over the sheet and the header, the bars over everything.
  Picture2->raise();
  scrollBar->raise();
  hScrollBar->raise();
}

void SheetWindow::placeSheet() {
  const double w = twips::width(this), h = twips::height(this);
  const double band = twips::top(band_) + twips::height(band_);
  // The sheet is laid out for the window, never narrower than the design
  // screen: its lines are set like a printed page and do not wrap, so a
  // narrower window scrolls it sideways.
  const double sheetWidth = std::max(w, twips::kDesignScreenWidth) - 2 * kSheetLeft;
  if (twips::width(Frame1) != sheetWidth) {
    twips::setWidth(Frame1, sheetWidth);
    if (laidOut_) {
      sheet_->layout();
      orderTabs();
    }
  }
  const double barLeft = w - kBarWidth - kBarRight;
  const bool sideways = w < sheetWidth + 2 * kSheetLeft;
  hScrollBar->setRange(0, sideways ? static_cast<int>(std::lround(sheetWidth + 2 * kSheetLeft - w)) : 0);
  hScrollBar->setPageStep(static_cast<int>(std::lround(barLeft)));
  twips::place(hScrollBar, kSheetLeft, h - kBarWidth, barLeft - kSheetLeft, kBarWidth);
  hScrollBar->setVisible(sideways && !Frame1->isHidden());
  twips::place(scrollBar, barLeft, band, kBarWidth,
               std::max(3 * kBarWidth, (sideways ? h - kBarWidth : h - kBarBottom) - band));
  scrollSideways();
  // The cover reaches the window's bottom edge, so no part of the sheet shows
  // below it before the first paper.
  twips::place(Picture2, kSheetLeft, band + 40, w, h - (band + 40));
}

void SheetWindow::layOutSheet() {
  laidOut_ = true;
  sheet_->layout();
  orderTabs();
  // The sheet stands where the bar's value puts it from the start, so the
  // first scroll moves it by one step, not by a jump.
  scrollChange();
}

void SheetWindow::uncover() {
  Picture2->hide();
  Frame1->show();
  scrollBar->show();
  hScrollBar->setVisible(hScrollBar->maximum() > 0);
}

void SheetWindow::openPaper() {
  buildProblems(Reach::Shown);
  sheet_->layout();
  orderTabs();
  fitScrollRange();
  // A new paper opens at its top, ready for the first answer: the generate
  // button, now disabled, would otherwise hand the focus to submit.
  scrollBar->setValue(scrollBar->minimum());
  scrollChange();
  for (QWidget* w = tabLead_.back()->nextInFocusChain(); w != tabLead_.front() && w != this; w = w->nextInFocusChain())
    if (qobject_cast<QLineEdit*>(w) && w->isVisibleTo(this) && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      break;
    }
}

void SheetWindow::scrollSideways() {
  twips::setLeft(Frame1, kSheetLeft - hScrollBar->value());
  if (hScrollBar->maximum() == 0) {
    Frame1->clearMask();
    return;
  }
  // Scrolled sideways, the sheet shows only between the window's left edge
  // and the bar: beside the band and the bar it would peek out.
  const int left = twips::toPx(kSheetLeft) - Frame1->x();
  Frame1->setMask(QRect(left, 0, scrollBar->x() - twips::toPx(kSheetLeft), Frame1->height()));
}

double SheetWindow::sheetOrigin() const {
  return kSheetOrigin + twips::top(band_) + twips::height(band_) - config_.headerHeight;
}

void SheetWindow::scrollChange() {
  twips::setTop(Frame1, sheetOrigin() - scrollBar->value());
}

void SheetWindow::Form_Resize() {
  if (placed_) {
    placeSheet();
    twips::setTop(Frame1, sheetOrigin() - scrollBar->value());
    if (!Frame1->isHidden()) fitScrollRange();
  }
}

int SheetWindow::viewTop() const { return band_->y() + band_->height(); }

int SheetWindow::viewRight() const { return hScrollBar->isVisible() ? scrollBar->x() : width(); }

int SheetWindow::viewBottom() const {
  int bottom = hScrollBar->isVisible() ? hScrollBar->y() : height();
  // A window taller than the screen's free area shows only that much.
  if (const QScreen* sc = screen(); sc && isVisible())
    bottom = std::min(bottom, mapFromGlobal(sc->availableGeometry().bottomLeft()).y() + 1);
  return std::max(bottom, viewTop() + 1);
}

void SheetWindow::fitScrollRange() {
  double bottom = 0;
  for (QWidget* w : Frame1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) bottom = std::max(bottom, twips::top(w) + twips::height(w));
  // The range ends where the sheet ends, with the margin it has at its top:
  // a longer one would only scroll the paper out of sight, a shorter one
  // would leave its end out of reach.
  const double need = sheetOrigin() + bottom + config_.sheet.top - twips::fromPx(viewBottom());
  const int max = std::max(scrollBar->minimum(), static_cast<int>(std::ceil(need)));
  if (max != scrollBar->maximum()) scrollBar->setMaximum(max);
}

void SheetWindow::scrollBy(double twipsDown) {
  scrollBar->setValue(std::clamp(scrollBar->value() + static_cast<int>(std::lround(twipsDown)), scrollBar->minimum(),
                                 scrollBar->maximum()));
}

void SheetWindow::bringIntoView(QWidget* w) {
  if (!scrollBar->isVisible()) return;
  const QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
  // In whole large changes, as few as bring the control wholly into view.
  const double large = scrollBar->pageStep();
  double move = 0;
  if (r.top() < viewTop())
    move = -large * std::ceil(twips::fromPx(viewTop() - r.top()) / large);
  else if (r.bottom() + 1 > viewBottom())
    move = large * std::ceil(twips::fromPx(r.bottom() + 1 - viewBottom()) / large);
  if (move != 0) scrollBy(move);
  // Sideways as far as shows it whole, or its left part where it is wider
  // than the view.
  if (!hScrollBar->isVisible()) return;
  int dx = std::max(0, r.right() + 1 - viewRight());
  if (r.left() - dx < 0) dx = r.left();
  if (dx != 0)
    hScrollBar->setValue(std::clamp(hScrollBar->value() + static_cast<int>(std::lround(twips::fromPx(dx))),
                                    hScrollBar->minimum(), hScrollBar->maximum()));
}

void SheetWindow::pageBy(int pages) { scrollBy(pages * twips::fromPx(viewBottom() - viewTop())); }

void SheetWindow::focusOnClick(QWidget* w) { new FocusOnClick(w, scrollBar); }

// ------------------------------------------------------------ the keyboard

void SheetWindow::keyPressEvent(QKeyEvent* e) {
  // Page keys that no control took (a box or a button passes them on).
  if (e->modifiers() == Qt::NoModifier && scrollBar->isVisible() &&
      (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp)) {
    pageBy(e->key() == Qt::Key_PageDown ? 1 : -1);
    return;
  }
  vb::Form::keyPressEvent(e);
}

bool SheetWindow::eventFilter(QObject* obj, QEvent* e) {
  // On the bar too a page key turns a page, not one large change.
  if (obj == scrollBar && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp)) {
      pageBy(k->key() == Qt::Key_PageDown ? 1 : -1);
      return true;
    }
  }
  return vb::Form::eventFilter(obj, e);
}

void SheetWindow::orderTabs() {
  // Reading order: the header's buttons, then the sheet line by line, left
  // to right, then its scroll bar. A control that is hidden or disabled is
  // passed over by Tab, so the order holds whatever the paper shows.
  struct Item {
    QWidget* w;
    QRect r;
  };
  std::vector<Item> items;
  for (QWidget* w : Frame1->findChildren<QWidget*>())
    if (w->focusPolicy() & Qt::TabFocus) items.push_back({w, QRect(w->mapTo(Frame1, QPoint(0, 0)), w->size())});
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.r.top() < b.r.top(); });
  // A control whose middle lies within the first control of a line joins
  // that line.
  for (size_t first = 0; first < items.size();) {
    size_t end = first + 1;
    while (end < items.size() && items[end].r.center().y() <= items[first].r.bottom()) ++end;
    std::stable_sort(items.begin() + long(first), items.begin() + long(end),
                     [](const Item& a, const Item& b) { return a.r.left() < b.r.left(); });
    first = end;
  }
  // The boxes of one grid (a matrix, a column vector) are read as a whole,
  // where its first box comes: vectors side by side are not read across.
  QHash<const QWidget*, size_t> firstOf;
  auto unit = [](const Item& i) -> const QWidget* {
    QWidget* p = i.w->parentWidget();
    return qobject_cast<fx::MatrixBox*>(p) ? p : i.w;
  };
  for (size_t k = 0; k < items.size(); ++k)
    if (!firstOf.contains(unit(items[k]))) firstOf.insert(unit(items[k]), k);
  std::stable_sort(items.begin(), items.end(),
                   [&](const Item& a, const Item& b) { return firstOf.value(unit(a)) < firstOf.value(unit(b)); });
  QWidget* prev = nullptr;
  for (QWidget* w : tabLead_) {
    if (prev) QWidget::setTabOrder(prev, w);
    prev = w;
  }
  for (const Item& i : items) {
    QWidget::setTabOrder(prev, i.w);
    prev = i.w;
  }
  QWidget::setTabOrder(prev, scrollBar);
  QWidget::setTabOrder(scrollBar, hScrollBar);
}

void SheetWindow::setEnterChain(const QStringList& chain, EnterPast past) {
  enterChains_.push_back({chain, past});
  for (const QString& name : chain)
    if (vb::TextBox* t = sheet_->box(name)) joinEnterChain(enterChains_.size() - 1, t);
}

void SheetWindow::enterFrom(size_t chain, qsizetype at) {
  // The problems of the paper below, built if not reached yet; those no
  // paper shows take no Enter.
  buildProblems(Reach::Shown);
  const Chain& c = enterChains_[chain];
  for (qsizetype j = at + 1; j < c.boxes.size(); ++j) {
    vb::TextBox* next = sheet_->box(c.boxes[j]);
    if (!next) continue;
    if (next->isEnabled() && next->isVisible()) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
    if (c.past == EnterPast::Stop) return;
  }
}

void SheetWindow::joinEnterChain(size_t chain, vb::TextBox* t) {
  const qsizetype at = enterChains_[chain].boxes.indexOf(t->objectName());
  if (at < 0 || at + 1 >= enterChains_[chain].boxes.size()) return;
  connect(t, &vb::TextBox::KeyPress, this, [this, chain, at, lineFeed = config_.enterOnLineFeed](int keyAscii) {
    if (keyAscii == 13 || (lineFeed && keyAscii == 10)) enterFrom(chain, at);
  });
}

void SheetWindow::joinEnterChains(vb::TextBox* t) {
  for (size_t chain = 0; chain < enterChains_.size(); ++chain) joinEnterChain(chain, t);
}

}  // namespace shell
