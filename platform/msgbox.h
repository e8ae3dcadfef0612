#pragma once
// Every message box of the program goes through msgBox(), so that tests and
// the sheet driver can answer them and read what was shown.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace msg {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Result { OK, Cancel, Yes, No };

// Shows a modal box and returns the button pressed. An empty title shows the
// program's name, as boxes without a title of their own do.
Result msgBox(const QString& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const QString& title = QString(), QWidget* parent = nullptr);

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
// box's default button (the first one) when none is queued.
void setScripted(bool on);
bool scripted();
void queueAnswer(Result r);
void clearQueue();
const std::vector<Shown>& shown();
void clearShown();
// Called for every box shown in scripted mode.
void setObserver(std::function<void(const Shown&)> f);

}  // namespace msg
