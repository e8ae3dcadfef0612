// FrmInfoList: lists the users of one query, filtered by the viewer's
// level and ID prefix in the statement itself. Passwords are never read.
#include <vector>

#include "catalogue.h"
#include "fields.h"
#include "frmquery.h"
#include "twips.h"
#include "users.h"

namespace recui {
namespace {

// A query kind and the columns its values are compared with.
struct Kind {
  const char* key;
  std::vector<const char*> columns;
};
const Kind kKinds[] = {
    {"UserID", {"UserID"}},
    {"UserName", {"UserName"}},
    {"Department", {"Department"}},
    {"Class", {"Class", "Department"}},
};

}  // namespace

FrmInfoList::FrmInfoList(Session& s) : RecordsForm(QStringLiteral("FrmInfoList"), s) {
  setCaption(QStringLiteral("学生信息报表"));
  grid_ = new GridView(this);
  twips::place(grid_, 120, 120, 11055, 7095);
  auto* print = addButton(QStringLiteral("cmdBaobiao"), QStringLiteral("打  印"), 7320, 7440);
  auto* exit = addButton(QStringLiteral("CmdExit"), QStringLiteral("退  出"), 8520, 7440);
  twips::resize(this, 11160, 8040);
  connect(print, &QPushButton::clicked, this, [this] { cmdBaobiao_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { moveTo(QString()); });
}

void FrmInfoList::Form_Load() {
  const Query& q = s_.query;
  const Kind* kind = nullptr;
  for (const Kind& k : kKinds)
    if (q.QryType == QLatin1String(k.key)) kind = &k;
  if (!kind) return info(QStringLiteral("请选择查询类型！"));
  const rec::Actor& a = s_.actor;
  if (!rec::allowed(a, rec::Action::ListUsers)) return info(rec::refusedMessage());
  auto db = connectOrSay();
  if (!db) return;
  QStringList conditions;
  for (const char* c : kind->columns) conditions << db->eq(QLatin1String(c));
  QString sql = QStringLiteral("SELECT UserID, UserName, Department, Class, Ifadmin FROM ") +
                rec::sqlName(rec::kUserInfo) + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
  std::vector<QVariant> params;
  const QString key = q.QryType;
  if (key == QLatin1String("UserID"))
    params = {rec::trimmed(q.QryUserID)};
  else if (key == QLatin1String("UserName"))
    params = {rec::trimmed(q.QryUserName)};
  else if (key == QLatin1String("Department"))
    params = {rec::trimmed(q.QryDepartment)};
  else
    params = {rec::trimmed(q.QryClass), rec::trimmed(q.QryDepartment)};
  if (!(a.root && a.CurUserLevel == 2)) {
    sql += a.CurUserLevel == 2 ? QStringLiteral(" AND COALESCE(Ifadmin, 0) <> 2")
                        : QStringLiteral(" AND COALESCE(Ifadmin, 0) = 0");
    sql += QStringLiteral(" AND UserID LIKE ? ESCAPE '!'");
    params.push_back(rec::likePrefix(a.CurIDPrefix));
  }
  const rec::Result r = db->query(sql, params);
  db.reset();
  if (!r.ok) return info(r.error);
  rec::ReportGrid g;
  g.setCols(7);
  const char* captions[] = {"", "学号", "密码", "姓名", "系别", "班级", "是否管理员"};
  for (int c = 0; c < 7; ++c) {
    g.setText(0, c, QString::fromUtf8(captions[c]));
    g.setColWidth(c, c == 0 ? 200 : 1800);
  }
  for (const rec::Row& row : r.rows) {
    const rec::StoredUser u{row.at(0).toString(), row.at(4).isNull() ? 0 : row.at(4).toInt()};
    // The statement's filter and the rights module must agree on every row.
    if (!rec::reaches(a, u)) continue;
    g.addItem();
    const int at = g.rows() - 1;
    g.setText(at, 1, rec::trimmed(u.id));
    g.setText(at, 2, QStringLiteral("******"));
    g.setText(at, 3, rec::trimmed(row.at(1).toString()));
    g.setText(at, 4, rec::trimmed(row.at(2).toString()));
    g.setText(at, 5, rec::trimmed(row.at(3).toString()));
    g.setText(at, 6, u.level != 0 ? QStringLiteral("√") : QStringLiteral("×"));
  }
  grid_->setGrid(g);
}

void FrmInfoList::cmdBaobiao_Click() {
  if (!rec::allowed(s_.actor, rec::Action::Export)) return info(rec::refusedMessage());
  // A copy, with the buttons off until the file and the preview are done.
  const rec::ReportGrid snapshot = grid_->grid();
  for (const char* b : {"cmdBaobiao", "CmdExit"}) ctl<QWidget>(QLatin1String(b))->setEnabled(false);
  printGrid(this, snapshot, windowTitle());
  for (const char* b : {"cmdBaobiao", "CmdExit"}) ctl<QWidget>(QLatin1String(b))->setEnabled(true);
}

}  // namespace recui
