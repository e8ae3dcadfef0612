#include "records/ui/recordsform.h"

#include <QTimer>

#include "platform/msgbox.h"
#include "platform/twips.h"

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
  if (!db) info(err);
  return db;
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
