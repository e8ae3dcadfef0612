#include "records/ui/recordsform.h"

#include <QApplication>
#include <QLabel>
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

}  // namespace recui
