// What a user waits for, as whole processes timed from exec to exit:
//   a  the reference: an empty 1024 x 768 window that quits at once;
//   b  the program (through the sheet driver) showing its start window;
//   c  the same, then a test window opened from its button, a paper
//      generated and submitted as a student clicks; one run per window.
// All run alternately, so a busy machine slows them alike; the figures are
// medians and the ratios to a, with the peak resident memory of each run.
//   bench_process REFERENCE DRIVER [ROUNDS]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
  double ms = 0;
  long rssKb = 0;
  bool ok = false;
};

// Runs `program` with `input` on its standard input until it exits.
Run runOnce(const std::string& program, const std::string& input) {
  int in[2];
  if (pipe(in) != 0) return {};
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    close(in[1]);
    if (int devnull = open("/dev/null", O_WRONLY); devnull >= 0) {
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  if (!input.empty() && write(in[1], input.data(), input.size()) < 0) return {};
  close(in[1]);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  Run r;
  r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  r.rssKb = ru.ru_maxrss;
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s REFERENCE DRIVER [ROUNDS]\n", argv[0]);
    return 2;
  }
  const std::string reference = argv[1], driver = argv[2];
  const int rounds = std::max(7, argc > 3 ? std::atoi(argv[3]) : 9);
  const std::string startWindow = "{\"show\":\"mainForm\"}\n";
  struct Window {
    const char* form;
    const char* generate;
    const char* submit;
  };
  const Window windows[] = {{"Form0", "Command1", "Command2"},  {"Form20", "Command1", "Command2"},
                            {"Form30", "Command1", "Command2"}, {"Form40", "Command3", "Command4"},
                            {"Form50", "Command1", "Command2"}, {"Frmzonghe", "Command1", "Command2"}};
  constexpr int kWindows = sizeof windows / sizeof windows[0];
  std::vector<std::string> paper;
  for (int w = 0; w < kWindows; ++w) {
    const std::string f = windows[w].form;
    paper.push_back(startWindow + "{\"click\":\"mainForm.Command1(" + std::to_string(w) + ")\"}\n{\"seed\":1}\n" +
                    "{\"click\":\"" + f + "." + windows[w].generate + "\"}\n{\"answer\":[\"Yes\"]}\n" +
                    "{\"click\":\"" + f + "." + windows[w].submit + "\"}\n");
  }
  std::vector<double> a, b;
  std::vector<std::vector<double>> c(kWindows);
  std::vector<long> rss(kWindows + 1, 0);
  runOnce(reference, "");  // warm the file cache for all
  for (const std::string& p : paper) runOnce(driver, p);
  for (int i = 0; i < rounds; ++i) {
    const Run ra = runOnce(reference, ""), rb = runOnce(driver, startWindow);
    if (!ra.ok || !rb.ok) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
    a.push_back(ra.ms);
    b.push_back(rb.ms);
    rss[kWindows] = std::max(rss[kWindows], rb.rssKb);
    for (int w = 0; w < kWindows; ++w) {
      const Run rc = runOnce(driver, paper[w]);
      if (!rc.ok) {
        std::fprintf(stderr, "the %s run failed\n", windows[w].form);
        return 1;
      }
      c[w].push_back(rc.ms);
      rss[w] = std::max(rss[w], rc.rssKb);
    }
  }
  const double ma = median(a), mb = median(b);
  std::printf("a reference window          %7.1f ms\n", ma);
  std::printf("b start window              %7.1f ms   b/a = %.2f (target <= 1.3)   peak %5.1f MB\n", mb, mb / ma,
              rss[kWindows] / 1024.0);
  for (int w = 0; w < kWindows; ++w) {
    const double mc = median(c[w]);
    std::printf("c %-9s paper submitted %7.1f ms   c/a = %.2f (target <= 2.0)   peak %5.1f MB (target <= 50)\n",
                windows[w].form, mc, mc / ma, rss[w] / 1024.0);
  }
  return 0;
}
