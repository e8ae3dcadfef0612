/*
 * Asks for the weight of each part of a grade, then shows the grade table computed with those
 * weights, one pair of windows per scheme. FrmWeights checks the typed texts and passes them on in
 * a GradeRequest, together with the class it took from the session's query. FrmGradeTable computes
 * once, in Form_Load, and keeps a strip of part names and weights above the matching grid columns.
 * The request has to reach the table before Form_Load, which computes nothing without it.
 */
#include "records/ui/gradeforms.h"

#include <QScrollBar>
#include <algorithm>

#include "records/core/catalogue.h"
#include "platform/twips.h"
#include "records/core/users.h"

namespace recui {
namespace {

constexpr double kMargin = 240;
constexpr double kBoxHeight = 375;
constexpr double kButtonWidth = 975, kButtonHeight = 375;
// In the table window the names end at 60 + 240 = 300 and the weights at 330 + 240 = 570, just
// above the grid's top at 600.
constexpr double kNameTop = 60, kWeightTop = 330, kLabelHeight = 240;
// A grade table's two buttons beside the right margin, and a few rows.
constexpr double kMinGradeWidth = 6000, kMinGradeHeight = 4500;

// The request goes in through the callback because the form is made by a registered factory that
// knows only the scheme and the session.
void openGradeTable(const rec::GradeScheme& s, const GradeRequest& request) {
  vb::forms::openNew(rec::sqlName(s.gradeWindow), [&request](vb::Form* f) {
    if (auto* table = dynamic_cast<FrmGradeTable*>(f)) table->setRequest(request);
  });
}

}  // namespace

// The class is copied here, so a later query in the session does not change what this window will
// compute.
FrmWeights::FrmWeights(const rec::GradeScheme& scheme, Session& s)
    : RecordsForm(rec::sqlName(scheme.weightWindow), s), scheme_(scheme), class_(s.query.Class2) {
  setCaption(rec::text(scheme.caption));
  const double w = scheme.clientWidth, h = scheme.clientHeight;
  const int n = static_cast<int>(scheme.tables.size());
  const bool twoRows = n > scheme.firstRowBoxes;
  // Rows of part labels with their boxes right under them.
  const double label1Top = twoRows ? 180 : 240;
  // With two rows the first boxes span 870 to 1245, which clears the second row of labels at 1380.
  const double rowTops[] = {twoRows ? 600.0 : 840.0, 1380};
  vb::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("输入各部分所占权值："), kMargin, label1Top);
  for (int k = 0; k < n; ++k) {
    const bool first = k < scheme.firstRowBoxes;
    // Each row shares the width among its own boxes. With 7 tables and 5 in the first row, k = 5
    // starts the second row at position 0 and gets half the width.
    const int inRow = first ? scheme.firstRowBoxes : n - scheme.firstRowBoxes;
    const int at = first ? k : k - scheme.firstRowBoxes;
    const double step = (w - 2 * kMargin) / inRow;
    const double left = kMargin + at * step, top = rowTops[first ? 0 : 1];
    const QString label = rec::text(scheme.boxLabels[static_cast<size_t>(k)]);
    vb::makeLabel(this, vb::arrayName(QStringLiteral("LblPart"), k), label, left, top);
    vb::TextBox* box = vb::makeTextBox(this, vb::arrayName(QStringLiteral("Text1"), k), left, top + 270,
                                       first ? 855 : 615, kBoxHeight);
    boxes_.push_back(box);
    connect(box, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(box, &vb::TextBox::KeyPress, this, [this, k](int ascii) { Text1_KeyPress(k, ascii); });
  }
  // Two rows of boxes need more height, so the buttons then sit 180 twips lower.
  const double buttonTop = h - kButtonHeight - (twoRows ? 420 : 600);
  auto* ok = addButton(QStringLiteral("Command1"), QStringLiteral("确 定"), w / 2 - kButtonWidth - 240, buttonTop,
                       kButtonWidth);
  auto* cancel = addButton(QStringLiteral("Command2"), QStringLiteral("取 消"), w / 2 + 240, buttonTop, kButtonWidth);
  twips::resize(this, w, h);
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // Enter moves from box to box; Esc and the close box cancel.
  setCancelButton(cancel);
}

void FrmWeights::Form_Load() {
  for (vb::TextBox* b : boxes_) b->clear();
  // Set here as well as in Text1_Change, since clearing a box that is already empty emits no
  // textChanged.
  ctl<QWidget>(QStringLiteral("Command1"))->setEnabled(false);
}

// Reads every box again on each change, so emptying one turns the button off even when the others
// hold numbers. Whether the weights are acceptable is left to checkWeights.
void FrmWeights::Text1_Change() {
  bool all = true;
  for (vb::TextBox* b : boxes_) all = all && rec::holdsNumber(b->text());
  ctl<QWidget>(QStringLiteral("Command1"))->setEnabled(all);
}

void FrmWeights::Text1_KeyPress(int index, int keyAscii) {
  if (keyAscii != 13 && keyAscii != 10) return;
  // With 5 boxes, index 3 moves on to box 4, and index 4 goes to the OK button.
  if (index + 1 < static_cast<int>(boxes_.size()))
    boxes_[static_cast<size_t>(index + 1)]->setFocus();
  else
    ctl<QWidget>(QStringLiteral("Command1"))->setFocus();
}

void FrmWeights::Command1_Click() {
  QStringList typed;
  for (vb::TextBox* b : boxes_) typed << b->text();
  const rec::WeightCheck c = rec::checkWeights(scheme_, typed);
  // A refusal keeps the window and what was typed, to be corrected.
  if (!c.ok) {
    info(c.message);
    // A negative box means the refusal concerns no single box, so the focus stays where it is.
    if (c.box >= 0) focusBox(vb::arrayName(QStringLiteral("Text1"), c.box));
    return;
  }
  // Carries both forms of the weights: the typed texts for the labels over the columns, the
  // checked numbers for the computation. The table is opened first, while this window's members
  // still exist to build the request from.
  openGradeTable(scheme_, GradeRequest{class_, typed, c.weights});
  unloadSelf();
}

void FrmWeights::Command2_Click() { unloadSelf(); }

FrmGradeTable::FrmGradeTable(const rec::GradeScheme& scheme, Session& s)
    : RecordsForm(rec::sqlName(scheme.gradeWindow), s), scheme_(scheme) {
  setCaption(rec::text(scheme.caption));
  grid_ = new GridView(this);
  auto* print = addButton(QStringLiteral("cmdBaobiao"), QStringLiteral("打印"), 0, 0, kButtonWidth);
  auto* exit = addButton(QStringLiteral("cmdExit"), QStringLiteral("退 出"), 0, 0, kButtonWidth);
  connect(print, &QPushButton::clicked, this, [this] { cmdBaobiao_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  setCancelButton(exit);
  setResizable(kMinGradeWidth, kMinGradeHeight);

  vb::makeLabel(this, vb::arrayName(QStringLiteral("Label1"), 0), QStringLiteral("章节:"), 100, kNameTop);
  vb::makeLabel(this, vb::arrayName(QStringLiteral("Label1"), 1), QStringLiteral("权值:"), 100, kWeightTop);
  // The labels are children of the strip so that it clips them when the grid scrolls sideways.
  // Their left edge and width are provisional until placePartLabels sets them.
  strip_ = new QWidget(this);
  strip_->setObjectName(QStringLiteral("PartLabels"));
  for (size_t k = 0; k < scheme.tables.size(); ++k) {
    const int i = static_cast<int>(k);
    auto* name = vb::makeLabel(strip_, vb::arrayName(QStringLiteral("LblPart"), i), rec::text(scheme.partNames[k]), 0,
                               kNameTop, 100, kLabelHeight);
    // Indexes 0 and 1 of Label1 are the fixed captions, so the weight of part k is Label1 number k
    // + 2.
    auto* weight = vb::makeLabel(strip_, vb::arrayName(QStringLiteral("Label1"), i + 2), QString(), 0, kWeightTop,
                                 100, kLabelHeight);
    for (vb::Label* l : {name, weight}) l->setAlignment(Qt::AlignCenter);
    partLabels_.emplace_back(name, weight);
  }
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placePartLabels(); });
  // The cells' area narrows when the vertical scroll bar comes.
  grid_->viewport()->installEventFilter(this);
}

// Only watches: the event goes on to the base class, so the viewport still handles its own resize.
bool FrmGradeTable::eventFilter(QObject* watched, QEvent* e) {
  if (watched == grid_->viewport() && e->type() == QEvent::Resize) placePartLabels();
  return RecordsForm::eventFilter(watched, e);
}

void FrmGradeTable::setRequest(const GradeRequest& request) {
  request_ = request;
  // Shows the weights as they were typed. A part without a text gets an empty caption, because
  // value() returns an empty string beyond the end of the list.
  for (size_t k = 0; k < partLabels_.size(); ++k)
    vb::setCaption(partLabels_[k].second, request.typed.value(static_cast<int>(k)));
}

void FrmGradeTable::placePartLabels() {
  // Over the columns as the grid draws them (a column may have grown to fit
  // its texts) and as scrolled; the strip hides what lies left of the cells
  // that scroll.
  const int first = scheme_.classColumn ? 3 : 2;
  const int columns = grid_->model()->columnCount();
  const QRect cells = grid_->viewport()->geometry();
  const int viewportLeft = cells.x();
  // The strip is as wide as the cells' area and ends where the grid begins. Label positions below
  // therefore count from the left edge of that area, not of the window.
  strip_->setGeometry(grid_->x() + viewportLeft, 0, cells.width(), grid_->y());
  int designed = 0;  // before the grid is filled, the columns as designed
  // Column 0 is left out. Without a class column first is 2, so part 0 starts after column 1; with
  // one, it starts after columns 1 and 2.
  for (int c = 1; c < first; ++c) designed += twips::toPx(scheme_.columns[static_cast<size_t>(c)].width);
  for (size_t k = 0; k < partLabels_.size(); ++k) {
    const int c = first + static_cast<int>(k);
    int x = 0, w = 0;
    if (c < columns) {
      x = grid_->gridColumnLeft(c) - viewportLeft;
      w = grid_->columnWidth(c);
    } else {
      x = designed;
      w = twips::toPx(scheme_.columns[static_cast<size_t>(c)].width);
      designed += w;
    }
    // Only the horizontal place follows the column; name and weight keep their own lines.
    for (vb::Label* l : {partLabels_[k].first, partLabels_[k].second}) l->setGeometry(x, l->y(), w, l->height());
  }
}

void FrmGradeTable::Form_Load() {
  twips::resize(this, twips::screenWidth() - scheme_.widthMargin, twips::screenHeight() - 500);
  move(0, 0);
  Form_Resize();
  // Opened only by its weight window's OK; without weights there is nothing
  // to compute.
  if (!request_) return;
  auto db = connectOrSay();
  if (!db) return;
  rec::GradeTable t = rec::gradeTable(*db, s_.actor, scheme_, request_->cls, request_->weights);
  // The connection is released before any message, so it is not held while the user reads.
  db.reset();
  // Tested before ok, since an expired login ends the whole session, while another failure only
  // reports and leaves this window with an empty grid.
  if (t.expired) return endSession(t.message);
  if (!t.ok) return info(t.message);
  grid_->setGrid(t.grid);
  // Filling the grid can change the columns without resizing the viewport, so the labels are
  // placed again here.
  placePartLabels();
}

// Buttons are placed from the right: with both 975 wide in a window of 6000, exit starts at 3725
// and print at 2750. The grid ends at h - 900, and a button 375 high starts at h - 875. The labels
// come last because they read the grid's new geometry.
void FrmGradeTable::Form_Resize() {
  const double w = twips::width(this), h = twips::height(this);
  auto* exit = ctl<QWidget>(QStringLiteral("cmdExit"));
  auto* print = ctl<QWidget>(QStringLiteral("cmdBaobiao"));
  const double top = h - twips::height(exit) - 500;
  twips::move(exit, w - twips::width(exit) - 1300, top);
  twips::move(print, w - twips::width(exit) - twips::width(print) - 1300, top);
  twips::place(grid_, 100, 600, w - 200, h - 1500);
  placePartLabels();
}

void FrmGradeTable::cmdBaobiao_Click() {
  // Both checks return before the buttons are turned off, so a refusal cannot leave them disabled.
  if (!rec::allowed(s_.actor, rec::Action::Export)) return info(rec::refusedMessage());
  if (!loginStillHolds()) return;
  // A copy, with the buttons off until the file and the preview are done.
  const rec::ReportGrid snapshot = grid_->grid();
  for (const char* b : {"cmdBaobiao", "cmdExit"}) ctl<QWidget>(QLatin1String(b))->setEnabled(false);
  printGrid(this, snapshot, windowTitle());
  for (const char* b : {"cmdBaobiao", "cmdExit"}) ctl<QWidget>(QLatin1String(b))->setEnabled(true);
}

void FrmGradeTable::cmdExit_Click() { unloadSelf(); }

// The factories keep a pointer to the scheme and a reference to the session, so both must outlive
// the registrations. Each scheme needs two window names of its own, as openGradeTable finds the
// table by name.
void registerGradeForms(Session& s) {
  for (const rec::GradeScheme& scheme : rec::gradeSchemes()) {
    const rec::GradeScheme* sc = &scheme;
    vb::forms::registerForm(rec::sqlName(sc->weightWindow), [&s, sc] { return new FrmWeights(*sc, s); });
    vb::forms::registerForm(rec::sqlName(sc->gradeWindow),
                            [&s, sc] { return new FrmGradeTable(*sc, s); });
  }
}

}  // namespace recui
