#pragma once
// Time of day, date and a monotonic elapsed time behind one interface, so that
// tests can stand at midnight or ten hours later without waiting.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>
#include <QTimer>
#include <vector>

namespace clk {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
  // Milliseconds from an arbitrary origin; never jumps back, not at midnight.
  virtual qint64 monotonicMs() const = 0;
  QTime timeOfDay() const { return now().time(); }
};

Clock& clock();
// Replaces the clock (nullptr restores the system clock). Not owned.
void setClock(Clock* c);

// The date-time text stored as a paper's test and submit dates.
QString dateTimeText();
// The time-of-day text kept as a paper's start time (HH:MM:SS).
QString timeText();

// A clock that only moves when told; timers follow it (see Timer).
class FakeClock : public Clock {
 public:
  explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)));
  QDateTime now() const override { return now_; }
  qint64 monotonicMs() const override { return mono_; }
  void setTimeOfDay(QTime t) { now_.setTime(t); }
  void setNow(QDateTime t) { now_ = t; }
  // Moves time forward and fires the due timers in time order.
  void advance(qint64 ms);

 private:
  QDateTime now_;
  qint64 mono_ = 0;
};

// The forms' Timer control: Interval in ms, Enabled, and the Timer event.
// On the system clock it runs on a QTimer; on a FakeClock it fires only from
// FakeClock::advance, at the times the interval gives.
class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr, int intervalMs = 0);
  ~Timer() override;
  void setInterval(int ms);
  int interval() const { return interval_; }
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }

  // Used by FakeClock.
  qint64 dueMs() const { return due_; }
  void fireAt(qint64 ms);
  void skipBefore(qint64 ms);
  static const std::vector<Timer*>& all();

 signals:
  void Timer_Timer();

 private:
  void rearm();
  QTimer real_;
  int interval_ = 0;
  bool enabled_ = false;
  qint64 due_ = 0;
};

}  // namespace clk
