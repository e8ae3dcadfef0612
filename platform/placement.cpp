#include "platform/placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>

#include "platform/twips.h"

namespace vb {
namespace {

// A window manager frames a window only once it is on the screen; until
// then the frame it gave another window is the best guess.
QMargins g_lastFrame;

QPoint intoArea(QPoint p, QSize size, const QRect& area) {
  return {std::clamp(p.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
          std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

// The window made no larger than the room and moved inside the area.
void fit(QWidget* w) {
  const QRect area = availableArea(w);
  const QMargins m = frameMargins(w);
  const QSize size = w->size().boundedTo(area.size().shrunkBy(m));
  if (size != w->size()) w->resize(size);
  const QPoint at = intoArea(w->pos(), size.grownBy(m), area);
  if (at != w->pos()) w->move(at);
}

class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget* w) : QObject(w), w_(w) {
    setObjectName(QStringLiteral("vb_screenKeeper"));
    w->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    // A window the student maximised is the window manager's to size.
    if (obj != w_ || w_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
    const QEvent::Type t = e->type();
    // The frame comes with the first move or resize after the window shows.
    if (t == QEvent::Show || ((t == QEvent::Move || t == QEvent::Resize) && w_->isVisible() &&
                              frameMargins(w_) != fitted_)) {
      fitted_ = frameMargins(w_);
      fit(w_);
    }
    return false;
  }

 private:
  QWidget* w_;
  QMargins fitted_;
};

// What an opener's window remembers: the secondary window it showed last.
class Secondaries : public QObject {
 public:
  explicit Secondaries(QWidget* opener) : QObject(opener) { setObjectName(QStringLiteral("vb_secondaries")); }
  static Secondaries* of(QWidget* opener) {
    auto* s = opener->findChild<Secondaries*>(QStringLiteral("vb_secondaries"), Qt::FindDirectChildrenOnly);
    return s ? s : new Secondaries(opener);
  }
  QPointer<QWidget> last;
};

class Secondary : public QObject {
 public:
  Secondary(QWidget* w, QWidget* control) : QObject(w), w_(w), control_(control), opener_(control->window()) {
    setObjectName(QStringLiteral("vb_secondary"));
    // Window managers keep a dialog above the window it is transient for (a
    // plain window's transient parent is not even passed on to them). No
    // minimise button: they would minimise the opener along with it.
    w->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                      Qt::WindowCloseButtonHint);
    w->installEventFilter(this);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    connect(esc, &QShortcut::activated, w, &QWidget::close);
  }

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    // The show event comes before the window reaches the screen: what is set
    // now is what the window manager first sees.
    if (obj != w_ || e->type() != QEvent::Show || e->spontaneous() || !opener_) return false;
    if (QWindow* own = w_->windowHandle()) own->setTransientParent(opener_->windowHandle());
    if (!placed_) place();
    return false;
  }

 private:
  void place() {
    placed_ = true;
    fit(w_);
    const QRect area = availableArea(w_);
    const QSize size = w_->size().grownBy(frameMargins(w_));
    // Where the window itself stands, or else over the middle of its opener.
    const QPoint wanted = w_->testAttribute(Qt::WA_Moved)
                              ? w_->pos()
                              : opener_->frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
    std::vector<QRect> keepClear;
    if (control_ && control_ != opener_) keepClear.emplace_back(control_->mapToGlobal(QPoint(0, 0)), control_->size());
    Secondaries* s = Secondaries::of(opener_);
    if (s->last && s->last != w_ && s->last->isVisible()) keepClear.push_back(s->last->frameGeometry());
    s->last = w_;
    const QPoint at = clearPlace(size, area, wanted, keepClear);
    if (at != w_->pos()) w_->move(at);
  }

  QWidget* w_;
  QPointer<QWidget> control_, opener_;
  bool placed_ = false;
};

}  // namespace

QRect availableArea(const QWidget* window) {
  const QSize pretend = twips::pretendScreenSizePx();
  if (!pretend.isEmpty()) return {QPoint(0, 0), pretend};
  const QScreen* s = window ? window->screen() : nullptr;
  if (!s) s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins frameMargins(const QWidget* window) {
  const QWindow* h = window->windowHandle();
  const QMargins m = h && window->isVisible() ? h->frameMargins() : QMargins();
  if (m.isNull()) return g_lastFrame;
  g_lastFrame = m;
  return m;
}

QSize roomFor(const QWidget* window) { return availableArea(window).size().shrunkBy(frameMargins(window)); }

void keepOnScreen(QWidget* window) {
  if (!window->findChild<ScreenKeeper*>(QStringLiteral("vb_screenKeeper"), Qt::FindDirectChildrenOnly))
    new ScreenKeeper(window);
}

void setOpener(QWidget* window, QWidget* control) {
  if (!control || window->findChild<Secondary*>(QStringLiteral("vb_secondary"), Qt::FindDirectChildrenOnly)) return;
  new Secondary(window, control);
}

QPoint clearPlace(QSize size, const QRect& area, QPoint wanted, const std::vector<QRect>& keepClear) {
  wanted = intoArea(wanted, size, area);
  std::vector<int> xs{wanted.x(), area.left(), area.right() + 1 - size.width()};
  std::vector<int> ys{wanted.y(), area.top(), area.bottom() + 1 - size.height()};
  for (const QRect& r : keepClear) {
    xs.insert(xs.end(), {r.left() - size.width(), r.right() + 1, r.left()});
    ys.insert(ys.end(), {r.top() - size.height(), r.bottom() + 1, r.top()});
  }
  for (size_t n = keepClear.size(); n > 0; --n) {
    QPoint best;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (int x : xs)
      for (int y : ys) {
        const QPoint p = intoArea({x, y}, size, area);
        const QRect frame(p, size);
        if (!area.contains(frame) ||
            std::any_of(keepClear.begin(), keepClear.begin() + long(n), [&](const QRect& r) { return frame.intersects(r); }))
          continue;
        const QPoint d = p - wanted;
        const long long distance = 1LL * d.x() * d.x() + 1LL * d.y() * d.y();
        if (distance < bestDistance) bestDistance = distance, best = p;
      }
    if (bestDistance != std::numeric_limits<long long>::max()) return best;
  }
  return wanted;
}

}  // namespace vb
