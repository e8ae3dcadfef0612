#include "frmscorelist.h"

#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "msgbox.h"
#include "twips.h"
#include "users.h"

namespace recui {
namespace {

// The caption row drawn as the table's own header, so that it stays in view
// while the rows of a long class report scroll beneath it.
class CaptionHeader : public QHeaderView {
 public:
  explicit CaptionHeader(GridView* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
    setSectionResizeMode(QHeaderView::Fixed);
    setFont(grid->font());
  }

 protected:
  void paintSection(QPainter* p, const QRect& r, int col) const override {
    p->save();
    p->fillRect(r, QColor(224, 224, 224));
    p->setPen(palette().color(QPalette::Mid));
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->setPen(palette().color(QPalette::WindowText));
    p->drawText(r, Qt::AlignCenter, grid_->grid().text(0, col));
    p->restore();
  }

 private:
  GridView* grid_;
};

class CaptionedGrid : public GridView {
 public:
  explicit CaptionedGrid(QWidget* parent) : GridView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* header = new CaptionHeader(this);
    setHorizontalHeader(header);
    header->setFixedHeight(verticalHeader()->defaultSectionSize());
    header->show();
  }

  void showReport(const rec::ReportGrid& g) {
    setGrid(g);
    // Row 0 is the header above; the rows from 1 on scroll.
    setRowHidden(0, true);
    // The designed widths assume a narrower font than the screen may have:
    // a column grows until its caption and texts fit, never shrinks.
    // A class report repeats few texts many times: each is measured once.
    const QFontMetrics captions(horizontalHeader()->font()), cells(font());
    QHash<QString, int> measured;
    for (int c = 0; c < g.cols(); ++c) {
      int need = captions.horizontalAdvance(g.text(0, c));
      for (int r = 1; r < g.rows(); ++r) {
        const QString& t = g.text(r, c);
        auto it = measured.constFind(t);
        if (it == measured.constEnd()) it = measured.insert(t, cells.horizontalAdvance(t));
        need = std::max(need, *it);
      }
      setColumnWidth(c, std::max(columnWidth(c), need + 8));
    }
  }
};

}  // namespace

FrmScoreList::FrmScoreList(Session& s)
    : RecordsForm(QStringLiteral("FrmScoreList"), s),
      actor_(s.actor),
      query_{s.query.QryType, s.query.QryUserName, s.query.QryClass} {
  setCaption(QStringLiteral("学生成绩报表"));
  grid_ = new CaptionedGrid(this);
  auto* print = addButton(QStringLiteral("cmdBaobiao"), QStringLiteral("打  印"), 0, 0);
  auto* exit = addButton(QStringLiteral("CmdExit"), QStringLiteral("退  出"), 0, 0);
  connect(print, &QPushButton::clicked, this, [this] { cmdBaobiao_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void FrmScoreList::Form_Load() {
  const double height = twips::screenHeight() - 400, width = twips::screenWidth() - 1400;
  twips::resize(this, width, height);
  twips::move(this, 40, 0);
  twips::place(grid_, 100, 100, width - 200, height - 1200);
  auto* exit = ctl<QWidget>(QStringLiteral("CmdExit"));
  auto* print = ctl<QWidget>(QStringLiteral("cmdBaobiao"));
  const double buttonTop = height - twips::height(exit) - 500;
  twips::move(exit, width - twips::width(exit) - 1300, buttonTop);
  twips::move(print, width - twips::width(exit) - twips::width(print) - 1300, buttonTop);

  auto db = connectOrSay();
  if (!db) return;
  const rec::ScoreReport r = rec::scoreReport(*db, actor_, query_);
  db.reset();
  static_cast<CaptionedGrid*>(grid_)->showReport(r.grid);
  for (const QString& m : r.messages) msg::msgBox(m, msg::Buttons::OK, msg::Icon::None, QString(), this);
}

void FrmScoreList::cmdBaobiao_Click() {
  // Only the login that made the report exports it, and only while it lasts.
  if (!rec::allowed(s_.actor, rec::Action::Export) || s_.actor.StuID != actor_.StuID)
    return info(rec::refusedMessage());
  // A copy, with the buttons off until the file and the preview are done.
  const rec::ReportGrid snapshot = grid_->grid();
  for (const char* b : {"cmdBaobiao", "CmdExit"}) ctl<QWidget>(QLatin1String(b))->setEnabled(false);
  printGrid(this, snapshot, windowTitle());
  for (const char* b : {"cmdBaobiao", "CmdExit"}) ctl<QWidget>(QLatin1String(b))->setEnabled(true);
}

// Closing unloads this instance, under whatever key it was opened.
void FrmScoreList::cmdExit_Click() { close(); }

}  // namespace recui
