#include "records/ui/recordsform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/msgbox.h"
#include "platform/twips.h"
#include "records/core/users.h"

namespace recui {

vb::TextBox* RecordsForm::addBox(const QString& name, const QString& label, int row, bool password) {
  const double top = top_ + 480 * row;
  vb::makeLabel(this, name + QStringLiteral("Label"), label, labelLeft_, top + 60);
  vb::TextBox* t = vb::makeTextBox(this, name, boxLeft_, top, boxWidth_, 375);
  if (password) t->setEchoMode(QLineEdit::Password);
  return t;
}

QComboBox* RecordsForm::addCombo(const QString& name, const QString& label, int row, const QStringList& items) {
  const double top = top_ + 480 * row;
  vb::makeLabel(this, name + QStringLiteral("Label"), label, labelLeft_, top + 60);
  auto* c = new QComboBox(this);
  c->setObjectName(name);
  c->addItems(items);
  twips::place(c, boxLeft_, top, boxWidth_, 375);
  return c;
}

vb::CommandButton* RecordsForm::addButton(const QString& name, const QString& caption, double left, double top,
                                          double width) {
  return vb::makeButton(this, name, caption, left, top, width, 375);
}

QString RecordsForm::text(const QString& box) const {
  auto* t = ctl<QLineEdit>(box);
  return t ? t->text() : QString();
}

void RecordsForm::setText(const QString& box, const QString& t) {
  if (auto* e = ctl<QLineEdit>(box)) e->setText(t);
}

void RecordsForm::info(const QString& message) {
  msg::msgBox(message, msg::Buttons::OK, msg::Icon::Information, QStringLiteral("提示"), this);
}

void RecordsForm::refuse(const QString& message) {
  info(message);
  // Messages that name their box by other words than its label.
  static const std::pair<const char*, const char*> kNamed[] = {
      {"两次输入的密码不一致！", "TxtPWD2"}, {"该学号已存在！", "TxtID"},
      {"该学号的用户不存在！", "TxtID"},    {"一级管理员必须有学号前缀！", "TxtPrefix"},
      {"学号或密码错误！", "TxtPWD"},       {"不能修改自己的管理员身份！", "TxtIf"},
  };
  for (const auto& [text, box] : kNamed)
    if (message == QString::fromUtf8(text) && ctl<QLineEdit>(QLatin1String(box))) return focusBox(QLatin1String(box));
  // Otherwise the box whose label begins the message, the longest such
  // label ("学号前缀" before "学号").
  QString best;
  qsizetype bestLength = 0;
  for (const QLineEdit* box : findChildren<QLineEdit*>()) {
    const auto* label = ctl<QLabel>(box->objectName() + QStringLiteral("Label"));
    if (!label || box->isHidden() || !box->isEnabled()) continue;
    QString name = label->text();
    if (name.endsWith(u'：')) name.chop(1);
    if (!name.isEmpty() && message.startsWith(name) && name.size() > bestLength) {
      best = box->objectName();
      bestLength = name.size();
    }
  }
  if (!best.isEmpty()) focusBox(best);
}

void RecordsForm::focusBox(const QString& box) {
  auto* e = ctl<QLineEdit>(box);
  if (!e || !e->isEnabled()) return;
  activateWindow();
  e->setFocus(Qt::OtherFocusReason);
  e->selectAll();
}

std::unique_ptr<rec::Database> RecordsForm::connectOrSay() {
  QString err;
  auto db = s_.connect(&err);
  if (!db) {
    info(err);
    return db;
  }
  db->setWaitNotice([this](bool waiting) { showWaiting(waiting); });
  return db;
}

void RecordsForm::showWaiting(bool waiting) {
  if (!waiting) {
    delete waitNotice_;
    waitNotice_ = nullptr;
    QApplication::restoreOverrideCursor();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto* label = new QLabel(QStringLiteral("正在等待记录数据库，其他程序写完后即可继续……"), this);
  label->setObjectName(QStringLiteral("LblRecordsWait"));
  label->setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid #808080; padding: 2px 6px;"));
  label->adjustSize();
  label->move(8, height() - label->height() - 8);
  label->show();
  label->raise();
  waitNotice_ = label;
  // The wait blocks this thread: drawn at once, without running the events
  // that might close windows meanwhile.
  label->repaint();
}

bool RecordsForm::loginStillHolds() {
  auto db = connectOrSay();
  if (!db) return false;
  const rec::Outcome o = rec::recheckActor(*db, s_.actor);
  db.reset();
  if (o.expired) endSession(o.message);
  else if (!o.ok) info(o.message);
  return o.ok;
}

void RecordsForm::moveTo(const QString& next) {
  const QString me = name();
  if (!next.isEmpty()) vb::forms::show(next);
  // Unloaded once the handler that called us has returned.
  QTimer::singleShot(0, [me] { vb::forms::unload(me); });
  hide();
}

void RecordsForm::unloadSelf() { vb::forms::unload(key()); }

vb::Form* RecordsForm::openSecondary(const QString& name) {
  bool made = false;
  vb::Form* f = vb::forms::show(name, [this, &made](vb::Form* w) {
    w->setParent(this, w->windowFlags() | Qt::Window);
    made = true;
  });
  if (f && made) {
    // Over the middle of this window, within the screen.
    const QRect screen = this->screen()->availableGeometry();
    QRect r(QPoint(0, 0), f->frameGeometry().size());
    r.moveCenter(frameGeometry().center());
    f->move(std::clamp(r.left(), screen.left(), std::max(screen.left(), screen.right() - r.width())),
            std::clamp(r.top(), screen.top(), std::max(screen.top(), screen.bottom() - r.height())));
  }
  return f;
}

void RecordsForm::endSession(const QString& message) {
  if (!message.isEmpty()) info(message);
  s_.logout();
  const QString login = QStringLiteral("FrmLogin");
  QStringList others = vb::forms::loadedNames();
  others.removeAll(login);
  vb::forms::show(login);
  // Unloaded once the handler that called us has returned, this one too.
  QTimer::singleShot(0, [others] {
    for (const QString& key : others) vb::forms::unload(key);
  });
  hide();
}

void RecordsForm::setDefaultButton(QPushButton* b) {
  default_ = b;
  // Drawn as the default, as a dialog's is.
  b->setDefault(true);
}

void RecordsForm::setCancelButton(QAbstractButton* b, bool escape) {
  cancel_ = b;
  escapeCancels_ = escape;
}

void RecordsForm::setResizable(double minWidth, double minHeight) {
  resizable_ = true;
  setMinimumSize(twips::toPx(minWidth), twips::toPx(minHeight));
}

void RecordsForm::enterPressed() {
  if (default_ && default_->isVisible() && default_->isEnabled()) default_->click();
}

void RecordsForm::keyPressEvent(QKeyEvent* e) {
  // Keys the focused control left: a box leaves Enter and Esc, a button Esc.
  const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    if (!e->isAutoRepeat()) enterPressed();
    return;
  }
  if (plain && e->key() == Qt::Key_Escape && escapeCancels_ && cancel_) {
    if (cancel_->isVisible() && cancel_->isEnabled()) cancel_->click();
    return;
  }
  vb::Form::keyPressEvent(e);
}

void RecordsForm::closeEvent(QCloseEvent* e) {
  // Only the window manager (or a key it owns, Alt+F4) closes a records
  // window this way: the program's own Cancel and Exit unload it. It is
  // the window's Cancel or Exit; without one, the main window, the program
  // ends.
  e->ignore();
  if (!cancel_) return vb::forms::unloadAll();
  if (cancel_->isEnabled()) cancel_->click();
}

void RecordsForm::showEvent(QShowEvent* e) {
  // A dialog keeps the size it was laid out for.
  if (!resizable_) setFixedSize(size());
  vb::Form::showEvent(e);
}

}  // namespace recui
