/*
 * Shows modal message boxes, or in scripted mode answers them without opening a window. Both ways
 * go through msgBox(), which first settles the title and default answer. A scripted call takes the
 * next queued answer, records what would have been shown and tells the observer. The queue, record
 * and observer are shared by the whole process and last until they are cleared or replaced.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace msg {
namespace {
bool g_scripted = false;
std::deque<Result> g_queue;
std::vector<Shown> g_shown;
std::function<void(const Shown&)> g_observer;

Result firstButton(Buttons b) { return (b == Buttons::YesNo || b == Buttons::YesNoCancel) ? Result::Yes : Result::OK; }
}  // namespace

QString appTitle() { return QStringLiteral("Quilora"); }

QString resultName(Result r) {
  switch (r) {
    case Result::OK: return QStringLiteral("OK");
    case Result::Cancel: return QStringLiteral("Cancel");
    case Result::Yes: return QStringLiteral("Yes");
    case Result::No: return QStringLiteral("No");
  }
  // Reached only by a value outside the enumerators.
  return {};
}

QString buttonsName(Buttons b) {
  switch (b) {
    case Buttons::OK: return QStringLiteral("OK");
    case Buttons::OKCancel: return QStringLiteral("OKCancel");
    case Buttons::YesNo: return QStringLiteral("YesNo");
    case Buttons::YesNoCancel: return QStringLiteral("YesNoCancel");
  }
  return {};
}

Result msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, QWidget* parent,
              std::optional<Result> defaultButton) {
  const QString t = title.isEmpty() ? appTitle() : title;
  const Result byDefault = defaultButton.value_or(firstButton(buttons));
  if (g_scripted) {
    // Starts out with the default answer and answered = false, so a record tells a box that found
    // the queue empty from one that was given an answer.
    Shown s{text, t, buttons, icon, byDefault, false};
    if (!g_queue.empty()) {
      s.answer = g_queue.front();
      s.answered = true;
      g_queue.pop_front();
    }
    // Recorded before the observer runs, so shown() already includes this box. The observer gets
    // the local copy, which stays valid even if it calls clearShown().
    g_shown.push_back(s);
    if (g_observer) g_observer(s);
    return s.answer;
  }
  QMessageBox box(parent ? parent : QApplication::activeWindow());
  box.setWindowTitle(t);
  box.setText(text);
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
  }
  // Ties each Qt button to its result and its Chinese caption; the steps below all walk this one
  // list.
  struct B { QMessageBox::StandardButton sb; Result r; const char* zh; };
  std::vector<B> list;
  switch (buttons) {
    case Buttons::OK: list = {{QMessageBox::Ok, Result::OK, "确定"}}; break;
    case Buttons::OKCancel: list = {{QMessageBox::Ok, Result::OK, "确定"}, {QMessageBox::Cancel, Result::Cancel, "取消"}}; break;
    case Buttons::YesNo: list = {{QMessageBox::Yes, Result::Yes, "是(&Y)"}, {QMessageBox::No, Result::No, "否(&N)"}}; break;
    case Buttons::YesNoCancel:
      list = {{QMessageBox::Yes, Result::Yes, "是(&Y)"}, {QMessageBox::No, Result::No, "否(&N)"}, {QMessageBox::Cancel, Result::Cancel, "取消"}};
      break;
  }
  QMessageBox::StandardButtons sbs;
  for (const B& b : list) sbs |= b.sb;
  box.setStandardButtons(sbs);
  // The buttons exist only after setStandardButtons(), so the captions have to follow it.
  for (const B& b : list) box.button(b.sb)->setText(QString::fromUtf8(b.zh));
  // A default that is not among the buttons matches nothing here, and the choice is left to Qt.
  for (const B& b : list)
    if (b.r == byDefault) box.setDefaultButton(b.sb);
  // exec() runs its own event loop, in which the focused widget may be deleted; the QPointer then
  // turns null.
  QPointer<QWidget> focus = QApplication::focusWidget();
  const int ret = box.exec();
  if (focus && focus->isVisible() && focus->isEnabled()) {
    // Without a window manager nothing hands the window its activation back.
    focus->window()->activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
  }
  for (const B& b : list)
    if (ret == b.sb) return b.r;
  // Closing the box with Esc or its close button answers like Cancel/No.
  if (buttons == Buttons::YesNo) return Result::No;
  return buttons == Buttons::OK ? Result::OK : Result::Cancel;
}

// Switching the mode leaves queued answers and records as they are.
void setScripted(bool on) { g_scripted = on; }
bool scripted() { return g_scripted; }
// Answers are used first in, first out, one for each scripted box: queue Yes, then No, and the
// second box gets No.
void queueAnswer(Result r) { g_queue.push_back(r); }
void clearQueue() { g_queue.clear(); }
// This is the live list: a later scripted box may reallocate it, so copy an entry that has to
// outlast the next call.
const std::vector<Shown>& shown() { return g_shown; }
void clearShown() { g_shown.clear(); }
void setObserver(std::function<void(const Shown&)> f) { g_observer = std::move(f); }

}  // namespace msg
