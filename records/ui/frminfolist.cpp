// FrmInfoList: lists the users of one query (rec::listUsers filters them by
// the viewer's reach). Passwords are never read: root's password box takes
// a new one, and empty keeps the stored hash.
#include "records/ui/frminfolist.h"

#include "records/core/deletion.h"
#include "records/core/fields.h"
#include "records/core/userlist.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "records/core/users.h"

namespace recui {
namespace {

// The boxes a row click fills, with their labels and places (twips).
struct BoxPlace {
  const char* name;
  const char* label;
  double labelLeft, left, top, width, height;
};
const BoxPlace kBoxes[] = {
    {"TxtID", "学号：", 120, 720, 7320, 2295, 390},
    {"TxtName", "姓名：", 3480, 4080, 7320, 2295, 375},
    {"TxtPWD", "密码：", 6840, 7440, 7320, 2295, 375},
    {"TxtDepartment", "系别：", 120, 720, 7800, 2295, 375},
    {"TxtClass", "班级：", 3480, 4080, 7800, 2295, 375},
    {"TxtIf", "是否管理员：", 6840, 7920, 7800, 1815, 375},
};

const char* const kButtons[] = {"CmdDeleteClass", "CmdModify", "CmdDelect", "cmdBaobiao", "CmdExit"};

// The designed client area; what lies below the grid keeps its distance from
// the bottom when the window is resized, and the grid takes the rest.
constexpr double kDesignWidth = 11160, kDesignHeight = 8985, kButtonTop = 8400, kGridBottomGap = 1770;
// The right end of the boxes and buttons, and room for a few rows above them.
constexpr double kMinWidth = 9855, kMinHeight = 5400;

// Grid columns of a user row.
enum Col { kId = 1, kMask = 2, kName = 3, kDepartment = 4, kClass = 5, kAdmin = 6 };

QString adminMark(int level) { return level != 0 ? QStringLiteral("√") : QStringLiteral("×"); }

}  // namespace

FrmInfoList::FrmInfoList(Session& s) : RecordsForm(QStringLiteral("FrmInfoList"), s), query_(s.query) {
  setCaption(QStringLiteral("学生信息报表"));
  grid_ = new GridView(this);
  for (const BoxPlace& b : kBoxes) {
    vb::makeLabel(this, QLatin1String(b.name) + QStringLiteral("Label"), QString::fromUtf8(b.label), b.labelLeft,
                  b.top + 120);
    vb::makeTextBox(this, QLatin1String(b.name), b.left, b.top, b.width, b.height);
  }
  ctl<QLineEdit>(QStringLiteral("TxtPWD"))->setEchoMode(QLineEdit::Password);
  ctl<QLineEdit>(QStringLiteral("TxtPWD"))->setPlaceholderText(QStringLiteral("新密码"));
  auto* delClass = addButton(QStringLiteral("CmdDeleteClass"), QStringLiteral("删除班级"), 3720, 8400);
  auto* modify = addButton(QStringLiteral("CmdModify"), QStringLiteral("修  改"), 4920, 8400);
  auto* del = addButton(QStringLiteral("CmdDelect"), QStringLiteral("删  除"), 6120, 8400);
  auto* print = addButton(QStringLiteral("cmdBaobiao"), QStringLiteral("打  印"), 7320, 8400);
  auto* exit = addButton(QStringLiteral("CmdExit"), QStringLiteral("退  出"), 8520, 8400);
  twips::resize(this, kDesignWidth, kDesignHeight);
  setResizable(kMinWidth, kMinHeight);
  Form_Resize();
  // The boxes follow the current row, whether the mouse or the keyboard
  // moved it.
  connect(grid_, &GridView::Click, this, [this] { GrdTBL_Click(); });
  connect(delClass, &QPushButton::clicked, this, [this] { CmdDeleteClass_Click(); });
  connect(modify, &QPushButton::clicked, this, [this] { CmdModify_Click(); });
  connect(del, &QPushButton::clicked, this, [this] { CmdDelect_Click(); });
  connect(print, &QPushButton::clicked, this, [this] { cmdBaobiao_Click(); });
  // Unloads this instance by its own key, beside any others.
  connect(exit, &QPushButton::clicked, this, [this] { unloadSelf(); });
  setCancelButton(exit);
}

void FrmInfoList::Form_Resize() {
  const double w = twips::width(this), h = twips::height(this);
  // Margins alike on both sides, so the grid's right border stays inside.
  twips::place(grid_, 120, 120, w - 240, h - 120 - kGridBottomGap);
  const double down = h - kDesignHeight;
  for (const BoxPlace& b : kBoxes) {
    twips::move(ctl<QWidget>(QLatin1String(b.name) + QStringLiteral("Label")), b.labelLeft, b.top + 120 + down);
    twips::move(ctl<QWidget>(QLatin1String(b.name)), b.left, b.top + down);
  }
  for (const char* b : kButtons) {
    QWidget* button = ctl<QWidget>(QLatin1String(b));
    twips::move(button, twips::left(button), kButtonTop + down);
  }
}

void FrmInfoList::Form_Load() {
  const rec::Actor& a = s_.actor;
  ctl<QWidget>(QStringLiteral("TxtPWD"))->setEnabled(a.verified && a.root);
  if (!rec::allowed(a, rec::Action::ListUsers)) return info(rec::refusedMessage());
  if (!rec::userQueryKind(query_.QryType)) {
    msg::msgBox(QStringLiteral("请选择查询类型！"), msg::Buttons::OK, msg::Icon::None, QString(), this);
    return;
  }
  auto db = connectOrSay();
  if (!db) return;
  const rec::UserList list = rec::listUsers(
      *db, a, {query_.QryType, query_.QryUserID, query_.QryUserName, query_.QryDepartment, query_.QryClass});
  db.reset();
  if (list.outcome.expired) return endSession(list.outcome.message);
  if (!list.outcome.ok) return info(list.outcome.message);
  rec::ReportGrid g;
  g.setCols(7);
  const char* captions[] = {"", "学号", "密码", "姓名", "系别", "班级", "是否管理员"};
  for (int c = 0; c < 7; ++c) {
    g.setText(0, c, QString::fromUtf8(captions[c]));
    // Narrower than 1800 so that all seven columns fit beside a scroll bar.
    g.setColWidth(c, c == 0 ? 200 : 1650);
  }
  for (const rec::ListedUser& u : list.users) {
    g.addItem();
    const int at = g.rows() - 1;
    g.setText(at, kId, u.id);
    g.setText(at, kMask, QStringLiteral("******"));
    g.setText(at, kName, u.name);
    g.setText(at, kDepartment, u.department);
    g.setText(at, kClass, u.cls);
    g.setText(at, kAdmin, adminMark(u.level));
  }
  grid_->setGrid(g);
}

void FrmInfoList::GrdTBL_Click() {
  const int row = grid_->currentGridRow();
  if (row < 1) return;  // the caption row
  const rec::ReportGrid& g = grid_->grid();
  setText(QStringLiteral("TxtID"), rec::trimmed(g.text(row, kId)));
  setText(QStringLiteral("TxtPWD"), QString());
  setText(QStringLiteral("TxtName"), rec::trimmed(g.text(row, kName)));
  setText(QStringLiteral("TxtDepartment"), rec::trimmed(g.text(row, kDepartment)));
  setText(QStringLiteral("TxtClass"), rec::trimmed(g.text(row, kClass)));
  setText(QStringLiteral("TxtIf"), g.text(row, kAdmin) == QStringLiteral("√") ? QStringLiteral("是") : QStringLiteral("否"));
}

int FrmInfoList::selectedRowOf(const QString& typedId) const {
  const QString id = rec::trimmed(typedId);
  const int row = grid_->currentIndex().isValid() ? grid_->currentGridRow() : -1;
  const bool highlighted = row >= 2 && grid_->selectionModel()->isRowSelected(row);
  return highlighted && !id.isEmpty() && grid_->grid().text(row, kId) == id ? row : -1;
}

void FrmInfoList::CmdModify_Click() {
  // As for a deletion: the user changed is the row the teacher sees.
  const int selected = selectedRowOf(text(QStringLiteral("TxtID")));
  if (selected < 0) return info(QStringLiteral("请先在列表中点击要修改的用户，学号须与所选的行一致！"));
  const rec::UserEdit edit{text(QStringLiteral("TxtID")),         text(QStringLiteral("TxtName")),
                           text(QStringLiteral("TxtPWD")),        text(QStringLiteral("TxtDepartment")),
                           text(QStringLiteral("TxtClass")),      text(QStringLiteral("TxtIf"))};
  auto db = connectOrSay();
  if (!db) return;
  // The row as the teacher saw it: written over only while it still holds.
  const rec::Modified m = rec::modifyUser(*db, s_.actor, edit, shownAt(selected));
  db.reset();
  if (m.outcome.expired) return endSession(m.outcome.message);
  if (!m.outcome.ok) return refuse(m.outcome.message);
  setText(QStringLiteral("TxtPWD"), QString());
  const int row = rowOf(rec::trimmed(edit.id));
  if (row > 0) {
    rec::ReportGrid g = grid_->grid();
    g.setText(row, kName, m.name);
    g.setText(row, kDepartment, m.department);
    g.setText(row, kClass, m.cls);
    g.setText(row, kAdmin, adminMark(m.level));
    showGrid(g);
  }
  info(m.outcome.message);
}

void FrmInfoList::CmdDelect_Click() {
  const QString id = rec::trimmed(text(QStringLiteral("TxtID")));
  // The ID typed must be the row the user sees selected: deleting one and
  // removing another from sight would hide what happened.
  if (selectedRowOf(id) < 0) return info(QStringLiteral("请先在列表中点击要删除的用户，学号须与所选的行一致！"));
  if (!confirmDeletion(QStringLiteral("数据删除后将不能恢复，确认要删除当前数据吗？"))) return;
  auto db = connectOrSay();
  if (!db) return;
  const rec::Outcome o = rec::deleteUser(*db, s_.actor, id);
  db.reset();
  if (o.expired) return endSession(o.message);
  if (!o.ok) return info(o.message);
  rec::ReportGrid g = grid_->grid();
  g.removeItem(rowOf(id));
  showGrid(g);
  grid_->setCurrentIndex({});
  clearBoxes();
  info(o.message);
}

void FrmInfoList::CmdDeleteClass_Click() {
  const rec::Field cls = rec::checkField(text(QStringLiteral("TxtClass")), QStringLiteral("班级"), rec::kTextWidth, true);
  if (!cls.ok()) return refuse(cls.error);
  const rec::Field dept =
      rec::checkField(text(QStringLiteral("TxtDepartment")), QStringLiteral("系别"), rec::kTextWidth, false);
  if (!dept.ok()) return refuse(dept.error);
  auto db = connectOrSay();
  if (!db) return;
  // The class is found first, so that the question can say what it deletes.
  const rec::UserList members =
      rec::listUsers(*db, s_.actor, {QStringLiteral("Class"), QString(), QString(), dept.value, cls.value});
  db.reset();
  if (members.outcome.expired) return endSession(members.outcome.message);
  if (!members.outcome.ok) return info(members.outcome.message);
  const QString named = dept.value.isEmpty() ? QStringLiteral("班级“%1”").arg(cls.value)
                                             : QStringLiteral("%1班级“%2”").arg(dept.value, cls.value);
  if (members.users.empty()) return refuse(QStringLiteral("班级中没有您可以删除的用户：") + named + u'。');
  if (!confirmDeletion(QStringLiteral("%1共 %2 人，删除后他们的信息和成绩都将不能恢复。确认要删除这个班级吗？")
                           .arg(named)
                           .arg(members.users.size())))
    return;
  db = connectOrSay();
  if (!db) return;
  const rec::Outcome o = rec::deleteClass(*db, s_.actor, cls.value, dept.value);
  db.reset();
  if (o.expired) return endSession(o.message);
  if (!o.ok) return info(o.message);
  rec::ReportGrid g = grid_->grid();
  for (int r = g.rows() - 1; r >= 2; --r)
    if (g.text(r, kClass) == cls.value && g.text(r, kDepartment) == dept.value) g.removeItem(r);
  showGrid(g);
  grid_->setCurrentIndex({});
  clearBoxes();
  info(QStringLiteral("已删除") + named + u'。');
}

void FrmInfoList::cmdBaobiao_Click() {
  if (!rec::allowed(s_.actor, rec::Action::Export)) return info(rec::refusedMessage());
  if (!loginStillHolds()) return;
  // A copy, with the buttons off until the file and the preview are done.
  const rec::ReportGrid snapshot = grid_->grid();
  setButtonsEnabled(false);
  printGrid(this, snapshot, windowTitle());
  setButtonsEnabled(true);
}

int FrmInfoList::rowOf(const QString& id) const {
  const rec::ReportGrid& g = grid_->grid();
  for (int r = 2; r < g.rows(); ++r)
    if (g.text(r, kId) == id) return r;
  return -1;
}

rec::ShownUser FrmInfoList::shownAt(int row) const {
  const rec::ReportGrid& g = grid_->grid();
  return rec::ShownUser{g.text(row, kName), g.text(row, kDepartment), g.text(row, kClass),
                        g.text(row, kAdmin) == adminMark(1)};
}

void FrmInfoList::showGrid(const rec::ReportGrid& g) {
  const QModelIndex at = grid_->currentIndex();
  grid_->setGrid(g);
  if (at.isValid() && at.row() < g.rows()) grid_->setCurrentIndex(grid_->gridModel()->index(at.row(), at.column()));
}

void FrmInfoList::clearBoxes() {
  for (const BoxPlace& b : kBoxes) setText(QLatin1String(b.name), QString());
}

bool FrmInfoList::confirmDeletion(const QString& question) {
  // What Enter answers keeps the data.
  return msg::msgBox(question, msg::Buttons::YesNo, msg::Icon::Question, QStringLiteral("删除数据"), this,
                     msg::Result::No) == msg::Result::Yes;
}

void FrmInfoList::setButtonsEnabled(bool on) {
  for (const char* b : kButtons) ctl<QWidget>(QLatin1String(b))->setEnabled(on);
}

}  // namespace recui
