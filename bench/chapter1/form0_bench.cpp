// Form0 offscreen. Targets on the development machine: load plus generate
// under 150 ms, submit with scoring under 10 ms, resident memory with Form0
// open under 120 MB. The very first load of the process (fonts and caches
// still cold) is timed once before the repeated runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <fstream>
#include <string>

#include "chapter1/chapter1.h"
#include "platform/form.h"
#include "chapter1/form/form0.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"

namespace {

// Takes the first word of each line and skips the rest until VmRSS, given there in kB. Returns 0
// where the file or the entry does not exist.
double residentMb() {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      in >> kb;
      return kb / 1024.0;
    }
    std::getline(in, key);
  }
  return 0;
}

// processEvents leaves deferred deletions pending, so they are sent explicitly; otherwise objects
// handed to deleteLater would pile up from one run to the next.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ch1::Form0* loadAndGenerate(std::uint64_t seed) {
  auto* f = dynamic_cast<ch1::Form0*>(vb::forms::show(QStringLiteral("Form0")));
  // Set after the window is shown and right before the click, so that nothing done while loading
  // comes between the seed and the paper it is for.
  rnd::setNextSeed(seed);
  f->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  settle();
  return f;
}

void BM_LoadAndGenerate(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(loadAndGenerate(seed++));
    // Unloading is kept out of the time but is needed: the next pass must build the window again
    // instead of showing the one already there.
    state.PauseTiming();
    vb::forms::unload(QStringLiteral("Form0"));
    settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAndGenerate)->Unit(benchmark::kMillisecond);

// One window serves all passes. Each pass clears away the last paper, draws a new one and fills in
// its keys with the timer paused, so that only submit() is measured.
void BM_SubmitWithScoring(benchmark::State& state) {
  ch1::Form0* f = loadAndGenerate(1);
  std::uint64_t seed = 2;
  for (auto _ : state) {
    state.PauseTiming();
    // Queued ahead, here and before submit(), so that a question gets its Yes with nobody there to
    // click.
    msg::queueAnswer(msg::Result::Yes);
    f->findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // not timed: the previous paper
    rnd::setNextSeed(seed++);
    f->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // The keys are stored by the object name of the box they belong to, so every box named is
    // filled with its right answer.
    for (const auto& [box, key] : f->paper()->keyAnswers())
      f->findChild<QLineEdit*>(QString::fromStdString(box))->setText(QString::fromStdString(key));
    settle();
    msg::queueAnswer(msg::Result::Yes);
    state.ResumeTiming();
    f->submit();
  }
  vb::forms::unload(QStringLiteral("Form0"));
  settle();
}
BENCHMARK(BM_SubmitWithScoring)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  vb::preferOffscreen();
  QApplication app(argc, argv);
  vb::setUpHeadless();
  ch1::registerTestWindow();

  const double before = residentMb();
  QElapsedTimer t;
  t.start();
  ch1::Form0* f = loadAndGenerate(1);
  // Read before the grab, so painting adds to the memory figure below but not to this time.
  const double coldMs = t.nsecsElapsed() / 1e6;
  f->grab();  // painted once, as on screen
  std::printf("first load + generate (cold): %.1f ms (target < 150 ms)\n", coldMs);
  std::printf("resident memory with Form0 open: %.1f MB (%.1f MB before it) (target < 120 MB)\n", residentMb(),
              before);
  // Both benchmarks show Form0 by name, so it must be gone before they start.
  vb::forms::unload(QStringLiteral("Form0"));
  settle();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
