// The chapter and comprehensive test windows against Form0, offscreen, in one process and
// alternating, so that a shared, noisy machine slows all alike. Targets: for
// each window, loading plus the first paper no more than 20 % slower than
// Form0's, and a submission with scoring within 2 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/forms.h"
#include "platform/form.h"
#include "chapter1/form/form0.h"
#include "chapter2/form/form20.h"
#include "chapter3/form/form30.h"
#include "chapter4/form/form40.h"
#include "chapter5/form/form50.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/headless.h"
#include "shell/testframe.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"

namespace {

// Sends the deferred deletions too, which processEvents leaves pending, so that an unloaded window
// does not burden the next measurement.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the timing functions need to treat all windows alike. The paper belongs to each window's
// own class, so keys does the cast to it and returns box name to right answer.
struct Window {
  QString name;
  std::function<std::map<std::string, std::string>(vb::Form*)> keys;
};

vb::Form* loadAndGenerate(const Window& w, std::uint64_t seed) {
  vb::Form* f = vb::forms::show(w.name);
  rnd::setNextSeed(seed);
  // The button's object name differs from window to window, so it is read from the window's own
  // configuration.
  f->findChild<QPushButton*>(dynamic_cast<shell::TestFrame*>(f)->config().generateName)->click();
  settle();
  return f;
}

double msSince(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// The time covers showing the window, generating the paper and settling the events. It is read
// before the unload, which leaves the next call a window to build afresh.
double loadMs(const Window& w, std::uint64_t seed) {
  QElapsedTimer t;
  t.start();
  loadAndGenerate(w, seed);
  const double ms = msSince(t);
  vb::forms::unload(w.name);
  settle();
  return ms;
}

// Loads a window of its own for each measurement and times nothing but the click on the submit
// button, so the scoring runs by the same path as for a student.
double submitMs(const Window& w, std::uint64_t seed) {
  vb::Form* f = loadAndGenerate(w, seed);
  // The student scrolls through the paper to answer it.
  dynamic_cast<shell::TestFrame*>(f)->buildAsAtOnce();
  settle();
  // A name that matches no QLineEdit in the window is passed over.
  for (const auto& [box, key] : w.keys(f))
    if (auto* b = f->findChild<QLineEdit*>(QString::fromStdString(box))) b->setText(QString::fromStdString(key));
  settle();
  // Has to be queued before the click, which would otherwise wait on a question with nobody to
  // answer it.
  msg::queueAnswer(msg::Result::Yes);
  QElapsedTimer t;
  t.start();
  f->findChild<QPushButton*>(dynamic_cast<shell::TestFrame*>(f)->config().submitName)->click();
  const double ms = msSince(t);
  vb::forms::unload(w.name);
  settle();
  return ms;
}

// Sorts its own copy, so the caller's order is kept. An even count gives the upper of the two
// middle values: of 4 it takes index 2, the third. The list must not be empty.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  vb::preferOffscreen();
  QApplication app(argc, argv);
  vb::setUpHeadless();
  app::registerTestWindows();
  const Window form0{QStringLiteral("Form0"),
                     [](vb::Form* f) { return dynamic_cast<ch1::Form0*>(f)->paper()->keyAnswers(); }};
  const Window form20{QStringLiteral("Form20"),
                      [](vb::Form* f) { return dynamic_cast<ch2::Form20*>(f)->paper()->keyAnswers(); }};
  const Window form30{QStringLiteral("Form30"),
                      [](vb::Form* f) { return dynamic_cast<ch3::Form30*>(f)->paper()->keyAnswers(); }};
  const Window form40{QStringLiteral("Form40"),
                      [](vb::Form* f) { return dynamic_cast<ch4::Form40*>(f)->paper()->keyAnswers(); }};
  const Window form50{QStringLiteral("Form50"),
                      [](vb::Form* f) { return dynamic_cast<ch5::Form50*>(f)->paper()->keyAnswers(); }};
  const Window zonghe{QStringLiteral("Frmzonghe"),
                      [](vb::Form* f) { return dynamic_cast<zh::Frmzonghe*>(f)->paper()->keyAnswers(); }};
  // Holds pointers to the locals above, which live until main returns. The results below are
  // matched to the windows by their index here.
  const std::vector<const Window*> chapters = {&form20, &form30, &form40, &form50, &zonghe};

  // Warm each once: the first window of a process pays for fonts and caches.
  loadMs(form0, 1);
  for (const Window* w : chapters) loadMs(*w, 1);

  // At least 3 runs, so the medians always have values: an argument of 1, or one that is not a
  // number and reads as 0, gives 3. The default of 15 has a true middle, index 7.
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
  std::vector<double> load0, submit0;
  std::vector<std::vector<double>> load(chapters.size()), submit(chapters.size());
  for (int i = 0; i < runs; ++i) {
    // Every window gets the same seed within a round, and a new one in the next: 100, 101 and so
    // on, apart from the 1 used for warming up.
    const std::uint64_t seed = 100 + static_cast<std::uint64_t>(i);
    load0.push_back(loadMs(form0, seed));
    submit0.push_back(submitMs(form0, seed));
    for (size_t c = 0; c < chapters.size(); ++c) {
      load[c].push_back(loadMs(*chapters[c], seed));
      submit[c].push_back(submitMs(*chapters[c], seed));
    }
  }
  const double l0 = median(load0), s0 = median(submit0);
  std::printf("Form0: load + generate %.1f ms, submit + scoring %.2f ms\n", l0, s0);
  for (size_t c = 0; c < chapters.size(); ++c) {
    const double l = median(load[c]), s = median(submit[c]);
    // The ratio is between the two medians: 120 ms against 100 ms for Form0 gives 1.20, just
    // within the target. The targets are only printed; a miss does not change the exit code.
    std::printf("%s: load + generate %.1f ms (ratio %.2f, target <= 1.20), submit + scoring %.2f ms (target <= 2)\n",
                qPrintable(chapters[c]->name), l, l / l0, s);
  }
  return 0;
}
