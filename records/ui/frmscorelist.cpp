#include "records/ui/frmscorelist.h"

#include "platform/msgbox.h"
#include "platform/twips.h"
#include "records/core/users.h"

namespace recui {
namespace {
// Both buttons beside the right margin, and a few rows of the grid.
constexpr double kMinWidth = 6000, kMinHeight = 4500;
}  // namespace

FrmScoreList::FrmScoreList(Session& s)
    : RecordsForm(QStringLiteral("FrmScoreList"), s),
      actor_(s.actor),
      query_{s.query.QryType, s.query.QryUserName, s.query.QryClass} {
  setCaption(QStringLiteral("学生成绩报表"));
  grid_ = new GridView(this);
  auto* print = addButton(QStringLiteral("cmdBaobiao"), QStringLiteral("打  印"), 0, 0);
  auto* exit = addButton(QStringLiteral("CmdExit"), QStringLiteral("退  出"), 0, 0);
  connect(print, &QPushButton::clicked, this, [this] { cmdBaobiao_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  setCancelButton(exit);
  setResizable(kMinWidth, kMinHeight);
}

void FrmScoreList::Form_Load() {
  twips::resize(this, twips::screenWidth() - 1400, twips::screenHeight() - 400);
  twips::move(this, 40, 0);
  Form_Resize();

  auto db = connectOrSay();
  if (!db) return;
  const rec::ScoreReport r = rec::scoreReport(*db, actor_, query_);
  db.reset();
  if (r.expired) return endSession(r.messages.value(0));
  grid_->setGrid(r.grid);
  for (const QString& m : r.messages) msg::msgBox(m, msg::Buttons::OK, msg::Icon::None, QString(), this);
}

void FrmScoreList::cmdBaobiao_Click() {
  // Only the login that made the report exports it, and only while it lasts.
  if (!rec::allowed(s_.actor, rec::Action::Export) || s_.actor.StuID != actor_.StuID)
    return info(rec::refusedMessage());
  if (!loginStillHolds()) return;
  // A copy, with the buttons off until the file and the preview are done.
  const rec::ReportGrid snapshot = grid_->grid();
  for (const char* b : {"cmdBaobiao", "CmdExit"}) ctl<QWidget>(QLatin1String(b))->setEnabled(false);
  printGrid(this, snapshot, windowTitle());
  for (const char* b : {"cmdBaobiao", "CmdExit"}) ctl<QWidget>(QLatin1String(b))->setEnabled(true);
}

void FrmScoreList::Form_Resize() {
  const double width = twips::width(this), height = twips::height(this);
  twips::place(grid_, 100, 100, width - 200, height - 1200);
  auto* exit = ctl<QWidget>(QStringLiteral("CmdExit"));
  auto* print = ctl<QWidget>(QStringLiteral("cmdBaobiao"));
  const double buttonTop = height - twips::height(exit) - 500;
  twips::move(exit, width - twips::width(exit) - 1300, buttonTop);
  twips::move(print, width - twips::width(exit) - twips::width(print) - 1300, buttonTop);
}

// Unloads this instance, under whatever key it was opened.
void FrmScoreList::cmdExit_Click() { unloadSelf(); }

}  // namespace recui
