/*
 * Supplies the date, the time and the program's timers from one replaceable clock. On a fake clock
 * the underlying QTimers stay stopped, and advance() walks the shared registry, firing whichever
 * timer is due earliest until the target time is reached. Replacing the clock re-arms the enabled
 * timers, because due times count from each clock's own origin.
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <algorithm>

namespace clk {
namespace {

class SystemClock : public Clock {
 public:
  SystemClock() { timer_.start(); }
  QDateTime now() const override { return QDateTime::currentDateTime(); }
  qint64 monotonicMs() const override { return timer_.elapsed(); }

 private:
  QElapsedTimer timer_;
};

SystemClock& systemClock() {
  static SystemClock c;
  return c;
}

Clock* g_clock = nullptr;
FakeClock* g_fake = nullptr;

std::vector<Timer*>& timers() {
  static std::vector<Timer*> t;
  return t;
}

}  // namespace

Clock& clock() { return g_clock ? *g_clock : systemClock(); }

void setClock(Clock* c) {
  g_clock = c;
  g_fake = dynamic_cast<FakeClock*>(c);
  // Running timers move over to the new time base.
  for (Timer* t : timers())
    if (t->enabled()) {
      t->setEnabled(false);
      t->setEnabled(true);
    }
}

QString dateTimeText() { return clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
QString timeText() { return clock().timeOfDay().toString(QStringLiteral("HH:mm:ss")); }

FakeClock::FakeClock(QDateTime start) : now_(start) {}

void FakeClock::advance(qint64 ms) {
  if (ms < 0) ms = 0;
  const qint64 target = mono_ + ms;
  const QDateTime startNow = now_;
  const qint64 startMono = mono_;
  // A long jump fires each timer at most for its last 100 intervals, as a busy
  // system coalesces ticks; ten hours then stay cheap.
  for (Timer* t : timers())
    if (t->enabled() && t->interval() > 0) t->skipBefore(target - 100LL * t->interval());
  // Searches the registry afresh after each firing, because a handler may start, stop or destroy
  // timers. Of two due together, the one constructed first fires first.
  for (;;) {
    Timer* next = nullptr;
    for (Timer* t : timers())
      if (t->enabled() && t->interval() > 0 && t->dueMs() <= target && (!next || t->dueMs() < next->dueMs()))
        next = t;
    if (!next) break;
    mono_ = std::max(mono_, next->dueMs());
    // Handlers read the moment of their own firing, not the end of the jump.
    now_ = startNow.addMSecs(mono_ - startMono);
    next->fireAt(mono_);
  }
  mono_ = target;
  now_ = startNow.addMSecs(target - startMono);
}

Timer::Timer(QObject* parent, int intervalMs) : QObject(parent), interval_(intervalMs) {
  timers().push_back(this);
  connect(&real_, &QTimer::timeout, this, [this] { emit Timer_Timer(); });
}

Timer::~Timer() {
  auto& t = timers();
  t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

void Timer::setInterval(int ms) {
  interval_ = ms;
  if (enabled_) rearm();
}

void Timer::setEnabled(bool on) {
  enabled_ = on;
  if (on)
    rearm();
  else
    real_.stop();
}

void Timer::rearm() {
  due_ = clock().monotonicMs() + interval_;
  // An interval of 0 or less never fires, whereas a bare QTimer at 0 would time out continually.
  if (g_fake || interval_ <= 0) {
    real_.stop();
  } else {
    real_.start(interval_);
  }
}

void Timer::fireAt(qint64 ms) {
  const qint64 step = std::max(1, interval_);
  // Moves on before the signal, so a handler that re-arms the timer has the last word.
  due_ += step;
  if (due_ <= ms) due_ = ms + step;
  emit Timer_Timer();
}

void Timer::skipBefore(qint64 ms) {
  const qint64 step = std::max(1, interval_);
  // Skips whole steps only, which keeps the rhythm: due 1500, step 1000 and ms 5200 give 4500,
  // less than one step before ms.
  if (due_ < ms) due_ += (ms - due_) / step * step;
}

const std::vector<Timer*>& Timer::all() { return timers(); }

}  // namespace clk
