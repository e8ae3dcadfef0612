#include "shell/storedlook.h"

#include <QCryptographicHash>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStylePainter>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "shell/sheet.h"
#include "shell/sheetwidgets.h"
#include "platform/core/rng.h"

namespace shell {
namespace storedlook {

// What a look's name is made of. Fonts that compare equal have one key.
struct NameKey {
  QByteArray kind;
  QString text;
  QFont font;
  QColor color;
  int dpiX, dpiY;
  bool operator==(const NameKey&) const = default;
};

size_t qHash(const NameKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.kind, k.text, k.font, k.color.rgba(), k.dpiX, k.dpiY);
}

}  // namespace storedlook

namespace {

bool g_useLooks = true;
int g_generation = 0;  // a switch of useStoredLooks() forgets every lookup

// Whether the nearest ancestor that fills its background (the widget itself
// included) fills it white.
bool onWhite(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget())
    if (p->autoFillBackground() || p->isWindow()) {
      const QBrush& b = p->palette().brush(p->backgroundRole());
      return b.style() == Qt::SolidPattern && b.color() == QColor(Qt::white);
    }
  return false;
}

struct Drawn {
  QByteArray name;
  int baseline;
  QSize size;
};

// The look name, live baseline and size of a fixed text of the sheet. A
// label's look is of its whole text, also where it gives up its room while
// hidden (a question the paper does not ask).
Drawn describe(QWidget* w) {
  if (auto* m = qobject_cast<MathLabel*>(w)) return {m->lookName(), m->baseline(), m->MathLabel::sizeHint()};
  if (auto* f = qobject_cast<SheetFormula*>(w)) return {f->lookName(), f->baselinePx(), f->sizeHint()};
  if (auto* h = qobject_cast<HeadingLabel*>(w)) return {h->lookName(), h->baseline(), h->sizeHint()};
  return {};
}

}  // namespace

// A digest of everything that shapes the drawing. Remembered, because a
// window opened again asks for the same few hundred, and a font's key and
// the digest cost more than the lookup itself.
QByteArray lookName(const QWidget* w, const QByteArray& kind, const QString& text, const QColor& color) {
  const storedlook::NameKey key{kind, text, w->font(), color, w->logicalDpiX(), w->logicalDpiY()};
  static QHash<storedlook::NameKey, QByteArray> names;
  if (const auto it = names.constFind(key); it != names.constEnd()) return *it;
  // Papers write ever new texts: past what a few windows ask for, start over.
  if (names.size() >= 4096) names.clear();
  QCryptographicHash h(QCryptographicHash::Md5);
  const QByteArray parts[] = {kind, text.toUtf8(), key.font.key().toUtf8(), color.name(QColor::HexArgb).toLatin1(),
                              QByteArray::number(key.dpiX) + ' ' + QByteArray::number(key.dpiY)};
  for (const QByteArray& p : parts) {
    h.addData(p);
    h.addData(QByteArrayView("\n", 1));
  }
  return names.insert(key, "look " + h.result().toHex()).value();
}

QByteArray sheetHeightName(const QWidget* sheet, const QString& form, const QString& frame, const QFont& font) {
  // A window asks for a few dozen frames in one font: what they share is
  // put together once.
  static QByteArray lastShared;
  static QFont lastFont;
  static QString lastForm;
  static int lastDpiX = 0, lastDpiY = 0;
  if (lastShared.isEmpty() || lastForm != form || lastFont != font || lastDpiX != sheet->logicalDpiX() ||
      lastDpiY != sheet->logicalDpiY()) {
    lastForm = form;
    lastFont = font;
    lastDpiX = sheet->logicalDpiX();
    lastDpiY = sheet->logicalDpiY();
    lastShared = form.toUtf8() + '\n' + font.key().toUtf8() + '\n' + QByteArray::number(lastDpiX) + ' ' +
                 QByteArray::number(lastDpiY) + '\n';
  }
  QCryptographicHash h(QCryptographicHash::Md5);
  h.addData(lastShared);
  h.addData(frame.toUtf8());
  return "height " + h.result().toHex();
}

int storedSheetHeight(const QWidget* sheet, const QString& form, const QString& frame, const QFont& font) {
  // Only where the looks the heights were measured with are found too.
  if (!g_useLooks || sheet->devicePixelRatioF() != 1.0) return -1;
  const QImage record = storedPicture(sheetHeightName(sheet, form, frame, font));
  return record.isNull() ? -1 : record.offset().y();
}

std::vector<StoredPicture> sheetHeights(Sheet& sheet, const QString& form) {
  std::vector<StoredPicture> out;
  for (const auto& [frame, px] : sheet.laterHeights()) {
    QImage record(1, 1, QImage::Format_ARGB32_Premultiplied);
    record.fill(Qt::transparent);
    record.setOffset(QPoint(0, px));
    out.push_back({sheetHeightName(sheet.sheetWidget(), form, frame, sheet.textFont()), record});
  }
  return out;
}

const QImage* StoredLook::find(const QWidget* w, const QByteArray& kind, const QString& text,
                               const QColor& color) const {
  if (!g_useLooks) return nullptr;
  // The screen stands for its resolution and pixel ratio, which the name
  // holds.
  const QScreen* screen = w->screen();
  if (!looked_ || generation_ != g_generation || screen_ != screen || kind_ != kind || text_ != text ||
      color_ != color || font_ != w->font()) {
    looked_ = true;
    generation_ = g_generation;
    screen_ = screen;
    kind_ = kind;
    text_ = text;
    color_ = color;
    font_ = w->font();
    // Looks are drawn one device pixel per pixel.
    image_ = w->devicePixelRatioF() == 1.0 ? storedPicture(lookName(w, kind, text, color)) : QImage();
  }
  return image_.isNull() ? nullptr : &image_;
}

bool paintLook(QWidget* w, const QImage& look) {
  if (!onWhite(w)) return false;
  QPainter p(w);
  p.drawImage(QPoint(0, 0), look);
  return true;
}

namespace {

// The look of a text of the sheet as its widget draws it now, if it has one.
std::optional<StoredPicture> drawLook(QWidget* w) {
  const Drawn d = describe(w);
  if (d.name.isEmpty() || d.size.isEmpty()) return std::nullopt;
  w->resize(d.size);
  QImage img(w->size(), QImage::Format_RGB32);
  img.fill(Qt::white);
  w->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
  // White is the sheet showing through, which the look leaves as it is:
  // beside a neighbour's ink that reaches into the widget (a letter's slant
  // over a subscript's edge) it then paints none of its own.
  QImage look = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < look.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(look.scanLine(y));
    for (int x = 0; x < look.width(); ++x)
      if (line[x] == 0xffffffffu) line[x] = 0;
  }
  look.setOffset(QPoint(0, d.baseline));
  return StoredPicture{d.name, look};
}

// How many papers the store samples, and in how many of them a label must
// show a text for its look to be kept: one in a hundred keeps the statement
// variants and small numbers, and leaves out the equations and matrices
// that are new on almost every paper.
constexpr int kSampledPapers = 500;
constexpr int kRecurring = 5;
// Seeds of the sample's own, the same at every build.
constexpr std::uint64_t kFirstSampleSeed = 1'000'000;

}  // namespace

std::vector<StoredPicture> sheetLooks(const Sheet& sheet) {
  const StoredLooksOff drawn;
  std::vector<StoredPicture> looks;
  for (QWidget* w : sheet.fixedTexts())
    if (std::optional<StoredPicture> look = drawLook(w)) looks.push_back(std::move(*look));
  return looks;
}

std::vector<StoredPicture> writtenLooks(Sheet& sheet, const std::function<std::unique_ptr<ans::Captions>()>& sample) {
  std::map<std::pair<std::string, std::string>, int> papers;  // (label, text): how many wrote it
  for (int k = 0; k < kSampledPapers; ++k) {
    rnd::setNextSeed(kFirstSampleSeed + std::uint64_t(k));
    rnd::randomize();
    const std::unique_ptr<ans::Captions> paper = sample();
    if (!paper) return {};
    for (const auto& [label, text] : paper->labels()) ++papers[{label, text}];
  }
  const StoredLooksOff drawn;
  std::vector<StoredPicture> looks;
  for (const auto& [written, count] : papers) {
    // A blank caption empties its label, which then draws nothing.
    const QString text = QString::fromStdString(written.second);
    if (count < kRecurring || text.trimmed().isEmpty()) continue;
    // Hidden keys are plain labels, drawn never.
    auto* l = qobject_cast<MathLabel*>(sheet.label(QString::fromStdString(written.first)));
    if (!l) continue;
    const QString was = l->text();
    l->setText(text);
    if (std::optional<StoredPicture> look = drawLook(l)) looks.push_back(std::move(*look));
    l->setText(was);
  }
  return looks;
}

std::vector<LookButton::Variant> LookButton::variants() {
  std::vector<Variant> v;
  for (bool enabled : {true, false})
    for (bool active : {true, false})
      for (bool keys : {false, true}) v.push_back({enabled, active, keys});
  return v;
}

QStyleOptionButton LookButton::option() const {
  QStyleOptionButton o;
  initStyleOption(&o);
  if (drawing_) {
    // As QStyleOption::initFrom and QWidget::palette() would set it up.
    const QStyle::State drawn = (drawing_->enabled ? QStyle::State_Enabled : QStyle::State_None) |
                                (drawing_->active ? QStyle::State_Active : QStyle::State_None) |
                                (drawing_->keyboardFocusChange ? QStyle::State_KeyboardFocusChange : QStyle::State_None);
    o.state = (o.state & ~(QStyle::State_Enabled | QStyle::State_Active | QStyle::State_KeyboardFocusChange |
                           QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken)) |
              drawn | QStyle::State_Raised | (drawing_->focused ? QStyle::State_HasFocus : QStyle::State_None);
    o.palette.setCurrentColorGroup(!drawing_->enabled ? QPalette::Disabled
                                   : drawing_->active ? QPalette::Active
                                                      : QPalette::Inactive);
  }
  return o;
}

QByteArray LookButton::kind(const QStyleOptionButton& o) const {
  // The numbers as their bytes: only the digest of the name is kept, and a
  // button asks at every paint.
  QByteArray k("button ");
  k.reserve(k.size() + 4 * (7 + QPalette::NColorRoles) + 32);
  const auto add = [&k](quint32 n) { k.append(reinterpret_cast<const char*>(&n), sizeof n); };
  for (int n : {o.rect.width(), o.rect.height(), int(o.state), int(o.features), int(o.direction),
                int(o.palette.currentColorGroup()), int(o.icon.isNull())})
    add(quint32(n));
  for (int r = 0; r < QPalette::NColorRoles; ++r) add(o.palette.color(QPalette::ColorRole(r)).rgba());
  return k + ' ' + style()->metaObject()->className();
}

void LookButton::paintLive(QPaintEvent* e) {
  if (!drawing_) return vb::CommandButton::paintEvent(e);
  // What vb::CommandButton::paintEvent does, in the state being drawn.
  {
    QStylePainter p(this);
    p.drawControl(QStyle::CE_PushButton, option());
  }
  if (drawing_->focused) vb::drawFocusMark(this);
}

const QImage* SheetButton::look(const QStyleOptionButton& o) const {
  // The focus mark is drawn over the style's drawing; none is stored.
  if (drawing() || hasFocus() || !o.icon.isNull()) return nullptr;
  const QImage* l = look_.find(this, kind(o), text(), o.palette.color(QPalette::ButtonText));
  return l && l->size() == size() ? l : nullptr;
}

bool SheetButton::lookFromStore() { return look(option()) != nullptr; }

void SheetButton::paintEvent(QPaintEvent* e) {
  if (const QImage* l = look(option()); l && paintLook(this, *l)) return;
  paintLive(e);
}

std::vector<StoredPicture> SheetButton::drawLooks() {
  const StoredLooksOff drawn;
  ensurePolished();
  std::vector<StoredPicture> looks;
  for (const Variant& v : variants()) {
    drawAs(&v);
    const QStyleOptionButton o = option();
    QImage img(size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    looks.push_back({shell::lookName(this, kind(o), text(), o.palette.color(QPalette::ButtonText)), img});
    drawAs(nullptr);
  }
  return looks;
}

void BandButton::makeRow(const std::vector<BandButton*>& row) {
  const auto shared = std::make_shared<const std::vector<BandButton*>>(row);
  for (BandButton* b : row) b->row_ = shared;
}

QRect BandButton::rowRect() const {
  QRect r;
  for (const BandButton* b : *row_) r |= b->geometry();
  return r;
}

QByteArray BandButton::rowKind() const {
  // The band under the row, and each button's place, caption and option;
  // the name holds the first one's font, and a button with another says so.
  const BandButton* first = row_->front();
  const QRect r = rowRect();
  QByteArray k = "band buttons";
  for (int n : {parentWidget()->width(), parentWidget()->height(), r.x(), r.y(), r.width(), r.height()})
    k += ' ' + QByteArray::number(n);
  for (const BandButton* b : *row_) {
    k += " | " + QByteArray::number(b->x()) + ' ' + QByteArray::number(b->y()) + ' ' + b->text().toUtf8() + ' ' +
         b->kind(b->option());
    if (b->font() != first->font()) k += ' ' + b->font().key().toUtf8();
  }
  return k;
}

const QImage* BandButton::look() const {
  if (!row_) return nullptr;
  for (const BandButton* b : *row_)
    if (b->drawing() || !b->icon().isNull()) return nullptr;
  const QImage* l = look_.find(row_->front(), rowKind(), QString(), QColor());
  return l && l->size() == rowRect().size() ? l : nullptr;
}

bool BandButton::lookFromStore() const { return look() != nullptr; }

void BandButton::paintEvent(QPaintEvent* e) {
  if (const QImage* l = look()) {
    QPainter(this).drawImage(QPoint(0, 0), *l, QRect(pos() - rowRect().topLeft(), size()));
    return;
  }
  paintLive(e);
}

std::vector<StoredPicture> BandButton::drawRowLooks() {
  const StoredLooksOff drawn;
  const std::vector<BandButton*>& row = *row_;
  for (BandButton* b : row) b->ensurePolished();
  const QRect r = rowRect();
  std::vector<StoredPicture> looks;
  std::vector<Variant> states(row.size());
  const int n = static_cast<int>(row.size());
  for (bool active : {true, false})
    for (bool keys : {false, true})
      for (unsigned enabled = 0; enabled < (1u << n); ++enabled)
        for (int focus = -1; focus < n; ++focus) {
          if (focus >= 0 && !(enabled >> focus & 1u)) continue;  // only an enabled button takes the focus
          for (int i = 0; i < n; ++i) {
            states[size_t(i)] = {bool(enabled >> i & 1u), active, keys, i == focus};
            row[size_t(i)]->drawAs(&states[size_t(i)]);
          }
          // Painted in turn over the band, as the window paints them.
          QImage img = headerPicture(parentWidget()->size()).copy(r).convertToFormat(QImage::Format_RGB32);
          for (BandButton* b : row) b->render(&img, b->pos() - r.topLeft(), QRegion(), QWidget::RenderFlags());
          looks.push_back({shell::lookName(row.front(), rowKind(), QString(), QColor()), img});
          for (BandButton* b : row) b->drawAs(nullptr);
        }
  return looks;
}

std::vector<StoredPicture> buttonLooks(const Sheet& sheet) {
  std::vector<StoredPicture> looks;
  for (vb::CommandButton* b : sheet.solutionButtons())
    if (auto* s = dynamic_cast<SheetButton*>(b)) {
      std::vector<StoredPicture> mine = s->drawLooks();
      looks.insert(looks.end(), mine.begin(), mine.end());
    }
  return looks;
}

void useStoredLooks(bool on) {
  g_useLooks = on;
  ++g_generation;
}

StoredLooksOff::StoredLooksOff() : was_(g_useLooks) { useStoredLooks(false); }
StoredLooksOff::~StoredLooksOff() { useStoredLooks(was_); }

PaintedBox::PaintedBox(QWidget* parent, QString coverTitle) : vb::Frame(parent), title_(std::move(coverTitle)) {
  // The picture covers every pixel, so what lies underneath (the sheet
  // under the cover, its top under the band) is never painted for nothing.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintedBox::paintEvent(QPaintEvent*) {
  if (picture_.paper.isNull() || size_ != size()) {
    size_ = size();
    picture_ = title_.isEmpty() ? CoverPicture{headerPicture(size_), QImage(), QPoint()} : coverPicture(title_, size_);
  }
  QPainter p(this);
  p.drawImage(0, 0, picture_.paper);
  if (!picture_.words.isNull()) p.drawImage(picture_.at, picture_.words);
}

void PaintedBox::hideEvent(QHideEvent*) {
  if (title_.isEmpty()) return;
  releasePages(picture_.paper);
  releasePages(picture_.words);
  picture_ = {};
}

QByteArray BandLabel::lookName() const { return shell::lookName(this, kind(), text(), ink()); }

QImage BandLabel::drawLook() {
  QImage img = headerPicture(parentWidget()->size()).copy(geometry()).convertToFormat(QImage::Format_RGB32);
  render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
  return img;
}

const QImage* BandLabel::look() const {
  const QImage* l = look_.find(this, kind(), text(), ink());
  return l && l->size() == size() ? l : nullptr;
}

void BandLabel::paintEvent(QPaintEvent* e) {
  if (const QImage* l = look()) {
    QPainter(this).drawImage(0, 0, *l);
    return;
  }
  vb::Label::paintEvent(e);
}

QColor BandLabel::ink() const { return palette().color(foregroundRole()); }

QByteArray BandLabel::kind() const {
  // Its place on the band, its own background and how it lays out.
  const QWidget* band = parentWidget();
  QByteArray k = "band label";
  for (int n : {band->width(), band->height(), x(), y(), width(), height(), int(alignment()), int(isEnabled()),
                int(autoFillBackground()), int(palette().color(backgroundRole()).rgba())})
    k += ' ' + QByteArray::number(n);
  return k + ' ' + style()->metaObject()->className();
}

}  // namespace shell
