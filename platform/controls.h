#pragma once
// The standard controls of the forms, named as the windows name them, placed
// in twips, with the few properties the windows use (caption, colours).
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

class QKeyEvent;
#include <map>

namespace vb {

inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// "Name(i)": the object name of element i of a control array.
QString arrayName(const QString& base, int index);
// The names of `count` elements from `first`: "Name(first)", "Name(first+1)", ...
QStringList arrayNames(const QString& base, int first, int count);

// An indexed control array; indexes need not start at 0 or be contiguous.
template <class T>
class ControlArray {
 public:
  T* operator[](int i) const {
    auto it = items_.find(i);
    return it == items_.end() ? nullptr : it->second;
  }
  void set(int i, T* c) { items_[i] = c; }
  bool has(int i) const { return items_.count(i) > 0; }
  int count() const { return static_cast<int>(items_.size()); }
  int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::map<int, T*> items_;
};

// A label that reports clicks (click areas, headings that hand the focus on).
// It can show each "-" of its caption as a minus sign "−", as typeset
// mathematics does, and the similarity sign "∽" in a face that draws it as
// one; the caption itself (text()) keeps its characters.
class Label : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  void setMinusSign(bool on);
  // Shows a leading sign as an operation between two terms: a blank after
  // it (a line sets a piece so when it goes on from a term).
  void setSpacedSign(bool on);
  bool spacedSign() const { return spacedSign_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QString shown() const;
  bool minusSign_ = false;
  bool spacedSign_ = false;
};

// `text` with a blank after its leading sign, where none follows it.
QString spaceLeadingSign(const QString& text);

// Frames and picture boxes: containers that report clicks on their background.
class Frame : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// The character code a key press types, as the windows' key handlers see
// it: 13 for Enter, 10 for Ctrl+Enter (line feed), 8 for Backspace, the
// character's code for a typed character, 0 for keys that type nothing
// (Delete, the arrows, and every shortcut such as Ctrl+C).
int keyAscii(const QKeyEvent* e);

// Whether a key pressed in a box changes its text: a character typed,
// Delete, Backspace, paste, cut, undo and redo. The arrows, Home and End,
// Tab, the page keys and shortcuts such as Ctrl+C and Ctrl+A do not.
bool editsText(const QKeyEvent* e);

// A text box; a key that types a character comes out as KeyPress with its
// character code (keyAscii), after the box has taken it. Before a key or an
// input method changes its text, aboutToEdit comes (the sheet shows the box
// first). The box draws a clear mark while it has the focus.
class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);
  // Text that arrives other than by typing (pasted, dropped) is offered to
  // `accept` as a whole; when it refuses, the box keeps the text it had.
  void setInsertCheck(std::function<bool(const QString& inserted)> accept);
 signals:
  void KeyPress(int keyAscii);
  void aboutToEdit();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void edited(const QString& text);
  std::function<bool(const QString&)> insertCheck_;
  QString last_, previous_;  // the text now and before its last change
  bool typing_ = false;      // inside a key press that types
};

// A button; Enter presses it as Space does, and it draws a clear mark while
// it has the focus.
class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
};

// The focus mark of the boxes and buttons, drawn over `w` after its own
// painting.
void drawFocusMark(QWidget* w);
// Whether `w` shows the focus mark: it has the focus, or its window has not
// been active yet and will give it the focus then. The window's first frame
// is then already the one it shows once active, not one more to wait for.
bool marksFocus(const QWidget* w);

// A scroll bar; it draws the same mark as the boxes while it has the focus,
// since the keys then scroll.
class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
  // The large change (page step) and small change of the bar.
  void setLargeChange(int v) { setPageStep(v); }
  void setSmallChange(int v) { setSingleStep(v); }
 signals:
  void GotFocus();
  void LostFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
};

// The vertical scroll bar the windows are designed with.
class VScrollBar : public ScrollBar {
  Q_OBJECT
 public:
  explicit VScrollBar(QWidget* parent = nullptr) : ScrollBar(Qt::Vertical, parent) {}
};

// Factories: make a named control at a place given in twips.
Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                 double width = 0, double height = 0);
TextBox* makeTextBox(QWidget* parent, const QString& name, double left, double top, double width,
                     double height);
CommandButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left,
                          double top, double width, double height);
Frame* makeFrame(QWidget* parent, const QString& name, double left, double top, double width, double height);
VScrollBar* makeVScroll(QWidget* parent, const QString& name, double left, double top, double width,
                        double height, int min, int max, int smallChange, int largeChange, int value);

// The text a control shows: a label's caption, a box's text, a button's caption,
// a form's caption.
QString caption(const QWidget* w);
void setCaption(QWidget* w, const QString& text);

// Background and text colours as the controls' BackColor and ForeColor.
void setBackColor(QWidget* w, const QColor& c);
QColor backColor(const QWidget* w);
void setForeColor(QWidget* w, const QColor& c);

// The control kind as the windows name them (Label, TextBox, CommandButton...).
QString kind(const QWidget* w);

// Size a label to its text, as an auto-sizing label does.
void autoSize(QLabel* l);

// The SimSun face of the windows at a point size.
QFont songti(double pointSize, bool bold = false);

}  // namespace vb
