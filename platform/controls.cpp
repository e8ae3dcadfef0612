#include "platform/controls.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include "platform/form.h"
#include "platform/formula/formula_fonts.h"
#include "platform/twips.h"

namespace vb {

QString arrayName(const QString& base, int index) { return QStringLiteral("%1(%2)").arg(base).arg(index); }

QStringList arrayNames(const QString& base, int first, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << arrayName(base, first + i);
  return out;
}

void Label::setMinusSign(bool on) {
  minusSign_ = on;
  updateGeometry();
  update();
  if (property("_autoSize").toBool()) adjustSize();
}

// The similarity sign U+223D, which the CJK serif face draws like an
// infinity sign, is drawn as the tilde operator U+223C instead.
static constexpr char16_t kReversedTilde = 0x223D;

void Label::setSpacedSign(bool on) {
  if (on == spacedSign_) return;
  spacedSign_ = on;
  updateGeometry();
  update();
  if (property("_autoSize").toBool()) adjustSize();
}

QString spaceLeadingSign(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  if (i + 1 >= text.size() || !(text[i] == u'+' || text[i] == u'-' || text[i] == QChar(0x2212)) ||
      text[i + 1].isSpace())
    return text;
  return text.left(i + 1) + QLatin1Char(' ') + text.mid(i + 1);
}

QString Label::shown() const {
  QString t = spacedSign_ ? spaceLeadingSign(text()) : text();
  if (!minusSign_) return t;
  return t.replace(QLatin1Char('-'), QChar(0x2212)).replace(QChar(kReversedTilde), QChar(0x223C));
}

// Plain one-line captions only; anything richer keeps QLabel's own drawing.
static bool plainCaption(const QLabel* l) {
  return l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()) && l->pixmap().isNull() && !l->wordWrap();
}

QSize Label::sizeHint() const {
  QSize s = QLabel::sizeHint();
  if (plainCaption(this) && shown() != text()) {
    const QFontMetrics fm(font());
    s.rwidth() += fm.horizontalAdvance(shown()) - fm.horizontalAdvance(text());
  }
  return s;
}

QSize Label::minimumSizeHint() const {
  return minusSign_ || spacedSign_ ? sizeHint() : QLabel::minimumSizeHint();
}

void Label::paintEvent(QPaintEvent* e) {
  // An empty caption draws nothing, yet QLabel would lay it out and so load
  // its font.
  if (text().isEmpty() && pixmap().isNull()) {
    QPainter p(this);
    drawFrame(&p);
    return;
  }
  if (!plainCaption(this) || shown() == text()) return QLabel::paintEvent(e);
  QPainter p(this);
  drawFrame(&p);
  const int m = margin();
  const QRect r = contentsRect().adjusted(m, m, -m, -m);
  style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                        shown(), foregroundRole());
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

void Frame::mouseReleaseEvent(QMouseEvent* e) {
  QFrame::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

int keyAscii(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return e->modifiers() & Qt::ControlModifier ? 10 : 13;
    case Qt::Key_Backspace: return 8;
    default: break;
  }
  // A shortcut types nothing, though X11 hands Ctrl+A over as the control
  // character 1; Delete comes as 127.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const QString t = e->text();
  if (t.isEmpty() || t.at(0).category() == QChar::Other_Control) return 0;
  return t.at(0).unicode();
}

bool editsText(const QKeyEvent* e) {
  static constexpr QKeySequence::StandardKey kEdits[] = {
      QKeySequence::Paste,           QKeySequence::Cut,          QKeySequence::Undo,
      QKeySequence::Redo,            QKeySequence::Delete,       QKeySequence::Backspace,
      QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine,
      QKeySequence::DeleteCompleteLine};
  for (QKeySequence::StandardKey k : kEdits)
    if (e->matches(k)) return true;
  if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) return true;
  // A character, as a line edit takes one: Ctrl alone or with Shift makes a
  // shortcut of it, AltGr (Ctrl+Alt) still types.
  const QString t = e->text();
  if (t.isEmpty()) return false;
  const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
  if (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  const QChar c = t.at(0);
  return c.isPrint() || c.category() == QChar::Other_Format || c.category() == QChar::Other_PrivateUse ||
         c.isHighSurrogate();
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  // The last two texts, whoever changed them: when an edit is refused, the
  // one before it is put back.
  // (The text as it stands, not the signal's: a refusal inside an edit
  // changes it before that edit's own signal arrives.)
  connect(this, &QLineEdit::textChanged, this, [this] {
    previous_ = last_;
    last_ = text();
  });
  connect(this, &QLineEdit::textEdited, this, &TextBox::edited);
}

void TextBox::setInsertCheck(std::function<bool(const QString&)> accept) { insertCheck_ = std::move(accept); }

void TextBox::keyPressEvent(QKeyEvent* e) {
  if (!isReadOnly() && editsText(e)) emit aboutToEdit();
  const int ascii = keyAscii(e);
  // A key that pastes brings text as a drop does: checked as a whole.
  typing_ = !e->matches(QKeySequence::Paste);
  QLineEdit::keyPressEvent(e);
  typing_ = false;
  if (ascii != 0) emit KeyPress(ascii);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
  // A composition shown in the box, or its commit.
  if (!isReadOnly() && (!e->commitString().isEmpty() || !e->preeditString().isEmpty())) emit aboutToEdit();
  QLineEdit::inputMethodEvent(e);
}

void TextBox::edited(const QString& now) {
  if (!insertCheck_ || typing_) return;
  const QString before = last_ == now ? previous_ : last_;
  // What came in: the new text less the part it shares with the old one at
  // either end.
  qsizetype head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  qsizetype tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  const QString inserted = now.mid(head, now.size() - head - tail);
  if (inserted.isEmpty() || insertCheck_(inserted)) return;
  setText(before);
  setCursorPosition(int(head));
}

void TextBox::paintEvent(QPaintEvent* e) {
  QLineEdit::paintEvent(e);
  if (marksFocus(this)) drawFocusMark(this);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
    if (!e->isAutoRepeat()) click();
    return;
  }
  QPushButton::keyPressEvent(e);
}

void CommandButton::paintEvent(QPaintEvent* e) {
  QPushButton::paintEvent(e);
  if (marksFocus(this)) drawFocusMark(this);
}

bool marksFocus(const QWidget* w) {
  if (w->hasFocus()) return true;
  const auto* f = qobject_cast<const Form*>(w->window());
  return f && !f->everActive() && f->focusWidget() == w;
}

void drawFocusMark(QWidget* w) {
  // Two pixels of a strong blue, inside the edge: visible on white, on the
  // green and red of a marked box and on the header's pale blue.
  QPainter p(w);
  QPen pen(QColor(0, 84, 204), 2);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(w->rect()).adjusted(1, 1, -1, -1));
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::focusInEvent(QFocusEvent* e) {
  QScrollBar::focusInEvent(e);
  emit GotFocus();
}

void ScrollBar::focusOutEvent(QFocusEvent* e) {
  QScrollBar::focusOutEvent(e);
  emit LostFocus();
}

void ScrollBar::paintEvent(QPaintEvent* e) {
  QScrollBar::paintEvent(e);
  if (marksFocus(this)) drawFocusMark(this);
}

namespace {
template <class T>
T* named(T* w, const QString& name) {
  w->setObjectName(name);
  return w;
}
}  // namespace

Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                 double width, double height) {
  auto* l = named(new Label(caption, parent), name);
  if (width > 0 && height > 0)
    twips::place(l, left, top, width, height);
  else {
    twips::move(l, left, top);
    autoSize(l);
  }
  return l;
}

TextBox* makeTextBox(QWidget* parent, const QString& name, double left, double top, double width, double height) {
  auto* t = named(new TextBox(parent), name);
  // Room between the text and the border, which the answer boxes are too
  // small to have by default.
  t->setTextMargins(2, 0, 2, 0);
  twips::place(t, left, top, width, height);
  setBackColor(t, rgb(255, 255, 255));
  return t;
}

CommandButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                          double width, double height) {
  auto* b = named(new CommandButton(caption, parent), name);
  twips::place(b, left, top, width, height);
  return b;
}

Frame* makeFrame(QWidget* parent, const QString& name, double left, double top, double width, double height) {
  auto* f = named(new Frame(parent), name);
  twips::place(f, left, top, width, height);
  return f;
}

VScrollBar* makeVScroll(QWidget* parent, const QString& name, double left, double top, double width, double height,
                        int min, int max, int smallChange, int largeChange, int value) {
  auto* s = named(new VScrollBar(parent), name);
  twips::place(s, left, top, width, height);
  s->setRange(min, max);
  s->setSmallChange(smallChange);
  s->setLargeChange(largeChange);
  s->setValue(value);
  return s;
}

QString caption(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (w->isWindow()) return w->windowTitle();
  return w->property("caption").toString();
}

void setCaption(QWidget* w, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
    if (l->property("_autoSize").toBool()) autoSize(l);
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(text);
  } else if (w->isWindow()) {
    w->setWindowTitle(text);
  } else {
    w->setProperty("caption", text);
  }
}

void setBackColor(QWidget* w, const QColor& c) {
  const bool box = qobject_cast<QLineEdit*>(w), button = !box && qobject_cast<QAbstractButton*>(w);
  const QPalette::ColorRole role = box ? QPalette::Base : button ? QPalette::Button : QPalette::Window;
  // The colour it already has: a new palette would be the same one, sent
  // down to every child for nothing (a paper clears dozens of frames).
  if (w->property("_backColor").value<QColor>() == c && (box || button || w->autoFillBackground())) {
    const QPalette& now = w->palette();
    if (now.isBrushSet(QPalette::Active, role) && now.isBrushSet(QPalette::Inactive, role) &&
        now.isBrushSet(QPalette::Disabled, role) && now.brush(QPalette::Active, role) == QBrush(c) &&
        now.brush(QPalette::Inactive, role) == QBrush(c) && now.brush(QPalette::Disabled, role) == QBrush(c))
      return;
  }
  w->setProperty("_backColor", c);
  QPalette p = w->palette();
  p.setColor(role, c);
  if (!box && !button) w->setAutoFillBackground(true);
  w->setPalette(p);
}

QColor backColor(const QWidget* w) {
  QVariant v = w->property("_backColor");
  if (v.isValid()) return v.value<QColor>();
  if (qobject_cast<const QLineEdit*>(w)) return w->palette().color(QPalette::Base);
  if (qobject_cast<const QAbstractButton*>(w)) return w->palette().color(QPalette::Button);
  return w->palette().color(QPalette::Window);
}

void setForeColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

QString kind(const QWidget* w) {
  QVariant k = w->property("vbKind");
  if (k.isValid()) return k.toString();
  if (qobject_cast<const Form*>(w)) return QStringLiteral("Form");
  if (qobject_cast<const QLabel*>(w)) return QStringLiteral("Label");
  if (qobject_cast<const QLineEdit*>(w)) return QStringLiteral("TextBox");
  if (qobject_cast<const QPushButton*>(w)) return QStringLiteral("CommandButton");
  if (auto* s = qobject_cast<const QScrollBar*>(w))
    return s->orientation() == Qt::Vertical ? QStringLiteral("VScrollBar") : QStringLiteral("HScrollBar");
  if (qobject_cast<const QFrame*>(w)) return QStringLiteral("Frame");
  return QString::fromLatin1(w->metaObject()->className());
}

void autoSize(QLabel* l) {
  l->setProperty("_autoSize", true);
  l->adjustSize();
}

QFont songti(double pointSize, bool bold) {
  // The face itself, not its SimSun name: a name that is only a substitute
  // costs a failed match for every new size and weight.
  QFont f(fx::serifFamily());
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

}  // namespace vb
