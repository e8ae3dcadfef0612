#pragma once
// Every message box of the program goes through msgBox(), so that tests and
// the sheet driver can answer them and read what was shown.
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace msg {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Result { OK, Cancel, Yes, No };

// Shows a modal box and returns the button pressed. An empty title shows the
// program's name, as boxes without a title of their own do. The default
// button (what Enter presses) is the first unless `defaultButton` names
// another; a question whose Yes loses the student's work defaults to No.
// When the box closes, the control that had the focus has it again.
Result msgBox(const QString& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const QString& title = QString(), QWidget* parent = nullptr,
              std::optional<Result> defaultButton = std::nullopt);

QString appTitle();
QString resultName(Result r);
QString buttonsName(Buttons b);

struct Shown {
  QString text;
  QString title;
  Buttons buttons;
  Icon icon;
  Result answer;
  bool answered;  // false: nothing was queued and the default button was taken
};

// Scripted mode: boxes never open; each takes the next queued answer, or the
// box's default button when none is queued.
void setScripted(bool on);
bool scripted();
void queueAnswer(Result r);
void clearQueue();
const std::vector<Shown>& shown();
void clearShown();
// Called for every box shown in scripted mode.
void setObserver(std::function<void(const Shown&)> f);

}  // namespace msg
