// What a student waits for on a real screen, timed by the screen's own
// pixels: a small X client polls rows of the root window every 0.3 ms
// while
//   a  the reference, an empty maximized Qt window, is launched;
//   b  the program is launched, until its start window is painted;
//   c  a start button is clicked, until its test window is painted
//      (one launch per button, its start window timed as b).
// A picture counts as painted once the polled pixels are those of the
// settled screen, learnt in a first, untimed launch of each (pixels that
// still change there, a blinking caret, are left out); "first pixels" of a
// launch is when the screen first changed. Every launch of the program
// follows one of the reference, so a busy machine slows both alike: the
// figures are medians with the range over the rounds, and each ratio is the
// median of the figure's ratios to the reference launched just before it.
// The peak resident memory is a launch's, ended 0.2 s after its test window
// is painted, the largest over the rounds.
//   bench_display REFERENCE ROUNDS CLICK_DELAY_MS X,Y (six times) PROGRAM...
// Several programs (a build before and after a change) take turns in each
// round. Runs on the X display of $DISPLAY, without a window manager; the
// button centres are in screen pixels (bench/display/run finds them).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Pixels = std::vector<std::uint32_t>;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }
void sleepMs(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

constexpr double kPollMs = 0.3;
constexpr double kTimeoutMs = 15000;

// The polled part of the screen: rows spread evenly, so that any window
// crosses several. (A column costs the server a copy per pixel: sixteen
// rows of a 3840 x 2160 screen come back in about 0.2 ms.)
class Screen {
 public:
  explicit Screen(xcb_connection_t* c) : c_(c) {
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    root_ = s->root;
    width_ = s->width_in_pixels;
    height_ = s->height_in_pixels;
    constexpr int kRows = 16;
    for (int k = 0; k < kRows; ++k) probes_.push_back({0, int16_t((2 * k + 1) * height_ / (2 * kRows)), width_, 1});
  }
  int width() const { return width_; }
  int height() const { return height_; }

  // The polled pixels now; empty when the server refused.
  Pixels grab() const {
    std::vector<xcb_get_image_cookie_t> asked;
    for (const xcb_rectangle_t& r : probes_)
      asked.push_back(xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, r.x, r.y, r.width, r.height, ~0u));
    Pixels px;
    px.reserve(std::size_t(width_) * probes_.size());
    bool ok = true;
    for (const xcb_get_image_cookie_t& cookie : asked) {
      std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(xcb_get_image_reply(c_, cookie, nullptr),
                                                                         &std::free);
      if (!reply || reply->depth < 24) {
        ok = false;
        continue;
      }
      const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
      const int n = xcb_get_image_data_length(reply.get()) / 4;
      for (int i = 0; i < n; ++i) px.push_back(data[i] & 0xffffffu);
    }
    return ok ? px : Pixels();
  }

  void moveTo(int x, int y) const {
    xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), 0);
    xcb_flush(c_);
  }
  void click() const {
    xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c_);
  }

 private:
  xcb_connection_t* c_;
  xcb_window_t root_;
  uint16_t width_, height_;
  std::vector<xcb_rectangle_t> probes_;
};

// A settled picture: its pixels, and which of them still changed while it
// was learnt.
struct Picture {
  Pixels px;
  std::vector<bool> varies;
  bool shownBy(const Pixels& now) const {
    if (now.size() != px.size()) return false;
    for (std::size_t i = 0; i < px.size(); ++i)
      if (now[i] != px[i] && !(i < varies.size() && varies[i])) return false;
    return true;
  }
};

// Waits until a window has come over `before` (a fair share of the polled
// pixels changed) and the polled pixels then stay the same for `quietMs`,
// then watches them a while longer for what keeps changing. No pixels when
// no window came.
Picture settle(const Screen& s, const Pixels& before, double quietMs = 1500) {
  const auto t0 = Clock::now();
  Pixels last = s.grab();
  auto covered = [&] {
    if (last.size() != before.size()) return false;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < last.size(); ++i) changed += last[i] != before[i];
    return changed * 50 >= last.size();
  };
  while (!covered()) {
    if (msSince(t0) > kTimeoutMs) return {};
    sleepMs(2);
    last = s.grab();
  }
  auto since = Clock::now();
  while (msSince(since) < quietMs && msSince(t0) < kTimeoutMs) {
    sleepMs(5);
    Pixels now = s.grab();
    if (now != last) {
      last = std::move(now);
      since = Clock::now();
    }
  }
  Picture p{last, std::vector<bool>(last.size(), false)};
  for (int k = 0; k < 4; ++k) {
    sleepMs(300);
    const Pixels now = s.grab();
    for (std::size_t i = 0; i < p.px.size() && i < now.size(); ++i)
      if (now[i] != p.px[i]) p.varies[i] = true;
  }
  return p;
}

// Milliseconds from `t0` until the screen first differs from `before`, and
// until it shows `p`, polled every kPollMs; negative after the time-out.
struct Seen {
  double changed = -1, shown = -1;
};
Seen until(const Screen& s, const Picture& before, const Picture& p, Clock::time_point t0) {
  Seen seen;
  for (;;) {
    const auto asked = Clock::now();
    const double at = std::chrono::duration<double, std::milli>(asked - t0).count();
    const Pixels now = s.grab();
    if (seen.changed < 0 && !before.shownBy(now)) seen.changed = at;
    if (p.shownBy(now)) {
      seen.shown = at;
      if (seen.changed < 0) seen.changed = at;
      return seen;
    }
    if (msSince(t0) > kTimeoutMs) return seen;
    const double left = kPollMs - msSince(asked);
    if (left > 0) sleepMs(left);
  }
}

// `cache`, when given, is the launch's own folder of cached pictures: builds
// taking turns would otherwise each find the other's pictures stale.
pid_t launch(const std::string& program, const std::string& cache = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!cache.empty()) setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    if (int devnull = open("/dev/null", O_WRONLY); devnull >= 0) {
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Ends a launch; its peak resident memory in kB.
long end(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  return ru.ru_maxrss;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Figures {
  std::vector<double> ms;
  std::vector<double> ratios;  // each to the reference launched just before
  double median() const { return ::median(ms); }
  double low() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
  double high() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

}  // namespace

int main(int argc, char** argv) {
  constexpr int kButtons = 6;
  if (argc < 5 + kButtons) {
    std::fprintf(stderr, "usage: %s REFERENCE ROUNDS CLICK_DELAY_MS X,Y X,Y X,Y X,Y X,Y X,Y PROGRAM...\n", argv[0]);
    return 2;
  }
  const std::string reference = argv[1];
  const int rounds = std::max(1, std::atoi(argv[2]));
  const double clickDelay = std::atof(argv[3]);
  int bx[kButtons], by[kButtons];
  for (int i = 0; i < kButtons; ++i)
    if (std::sscanf(argv[4 + i], "%d,%d", &bx[i], &by[i]) != 2) {
      std::fprintf(stderr, "bad button centre %s\n", argv[4 + i]);
      return 2;
    }
  // Each program, its settled pictures and its figures (first pixels,
  // painted).
  struct Program {
    std::string path, cache;
    Picture startPainted, testPainted[kButtons];
    Figures start[2], test[kButtons][2];
    long rss[kButtons] = {};
  };
  std::vector<Program> programs;
  for (int k = 4 + kButtons; k < argc; ++k) {
    programs.emplace_back();
    programs.back().path = argv[k];
  }
  if (const char* cache = getenv("XDG_CACHE_HOME"); cache && programs.size() > 1)
    for (size_t k = 0; k < programs.size(); ++k) programs[k].cache = std::string(cache) + "/" + std::to_string(k);

  // The children draw on this display with Qt's own platform for it.
  unsetenv("QT_QPA_PLATFORM");
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  const Screen screen(c);
  // Out of the windows' way until a click.
  auto rest = [&] { screen.moveTo(screen.width() - 1, screen.height() - 1); };
  rest();
  const Picture blank{screen.grab(), {}};
  auto clear = [&] {
    const auto t0 = Clock::now();
    while (!blank.shownBy(screen.grab()) && msSince(t0) < kTimeoutMs) sleepMs(2);
  };

  // Learning each settled picture, untimed; it also fills the file cache.
  Picture refPainted;
  {
    const pid_t pid = launch(reference);
    refPainted = settle(screen, blank.px);
    end(pid);
    clear();
  }
  auto shown = [](const Picture& p, const char* what) {
    if (p.px.empty()) std::fprintf(stderr, "%s never showed\n", what);
    return !p.px.empty();
  };
  if (!shown(refPainted, "the reference window")) return 1;
  // A launch on a busy machine now and then misses its click: each is tried
  // up to three times, and the retries are counted.
  constexpr int kTries = 3;
  int retries = 0;
  for (Program& p : programs)
    for (int i = 0; i < kButtons; ++i)
      for (int attempt = 1;; ++attempt) {
        const pid_t pid = launch(p.path, p.cache);
        const Picture start = settle(screen, blank.px);
        if (i == 0) p.startPainted = start;
        if (!start.px.empty()) {
          screen.moveTo(bx[i], by[i]);
          sleepMs(100);
          const Pixels hovered = screen.grab();
          screen.click();
          p.testPainted[i] = settle(screen, hovered);
        }
        end(pid);
        rest();
        clear();
        if (!p.testPainted[i].px.empty()) break;
        if (attempt == kTries) {
          if (shown(start, "the start window"))
            std::fprintf(stderr, "button %d at %d,%d opened no window\n", i, bx[i], by[i]);
          return 1;
        }
        ++retries;
      }

  Figures ref[2];
  long refRss = 0;
  auto keep = [](Figures* f, const Seen& seen, double refMs) {
    f[0].ms.push_back(seen.changed);
    f[1].ms.push_back(seen.shown);
    f[1].ratios.push_back(seen.shown / refMs);
    return seen.shown >= 0;
  };
  auto failed = [&](const char* what) {
    std::fprintf(stderr, "%s was not painted within %.0f s\n", what, kTimeoutMs / 1000);
    return 1;
  };
  for (int r = 0; r < rounds; ++r)
    for (int i = 0; i < kButtons; ++i)
      for (Program& p : programs) {
        // Each launch of a program beside one of the reference.
        {
          const auto t0 = Clock::now();
          const pid_t pid = launch(reference);
          const Seen seen = until(screen, blank, refPainted, t0);
          refRss = std::max(refRss, end(pid));
          if (!keep(ref, seen, seen.shown)) return failed("the reference window");
          clear();
        }
        for (int attempt = 1;; ++attempt) {
          const auto t0 = Clock::now();
          const pid_t pid = launch(p.path, p.cache);
          const Seen started = until(screen, blank, p.startPainted, t0);
          Seen opened;
          if (started.shown >= 0) {
            // The student looks, then moves to a button; the hovered face
            // is drawn before the click.
            sleepMs(std::max(0.0, clickDelay - 100));
            screen.moveTo(bx[i], by[i]);
            sleepMs(100);
            const Picture hovered{screen.grab(), p.testPainted[i].varies};
            const auto t1 = Clock::now();
            screen.click();
            opened = until(screen, hovered, p.testPainted[i], t1);
            sleepMs(200);
          }
          const long kb = end(pid);
          rest();
          clear();
          if (opened.shown >= 0) {
            keep(p.start, started, ref[1].ms.back());
            keep(p.test[i], opened, ref[1].ms.back());
            p.rss[i] = std::max(p.rss[i], kb);
            break;
          }
          if (attempt == kTries) return failed(started.shown < 0 ? "the start window" : "a test window");
          ++retries;
        }
      }

  // What one poll costs, which bounds the figures' resolution.
  Figures poll;
  for (int k = 0; k < 50; ++k) {
    const auto t0 = Clock::now();
    screen.grab();
    poll.ms.push_back(msSince(t0));
  }

  const char* const names[kButtons] = {"Form0", "Form20", "Form30", "Form40", "Form50", "Frmzonghe"};
  const double a = ref[1].median();
  std::printf("screen %dx%d: %d rounds, a click %.0f ms after the start window is painted, a poll %.2f ms%s\n",
              screen.width(), screen.height(), rounds, clickDelay, poll.median(),
              retries ? (", " + std::to_string(retries) + " launches tried again").c_str() : "");
  std::printf("%-24s %13s %22s %9s %8s\n", "", "first pixels", "painted (range)", "/ a", "peak");
  // The first pixels of a click are mostly the pressed face, when a polled
  // row crosses it: not shown.
  auto row = [&](const std::string& what, const Figures* f, bool first, long kb) {
    std::printf("%-24s ", what.c_str());
    if (first)
      std::printf("%10.1f ms", f[0].median());
    else
      std::printf("%13s", "");
    std::printf(" %8.1f ms (%.0f-%.0f) %9.2f", f[1].median(), f[1].low(), f[1].high(), median(f[1].ratios));
    if (kb > 0)
      std::printf(" %5.1f MB\n", kb / 1024.0);
    else
      std::printf("\n");
  };
  row("a empty window launched", ref, true, refRss);
  for (const Program& p : programs) {
    if (programs.size() > 1) std::printf("%s\n", p.path.c_str());
    row("b start window painted", p.start, true, 0);
    for (int i = 0; i < kButtons; ++i) row(std::string("c click -> ") + names[i], p.test[i], false, p.rss[i]);
  }
  // One line a program for bench/display/run's summary.
  for (const Program& p : programs) {
    std::printf("summary %.2f %.3f", a, median(p.start[1].ratios));
    for (int i = 0; i < kButtons; ++i) std::printf(" %.3f", median(p.test[i][1].ratios));
    std::printf(" %.1f %s\n", *std::max_element(p.rss, p.rss + kButtons) / 1024.0, p.path.c_str());
  }
  xcb_disconnect(c);
  return 0;
}
