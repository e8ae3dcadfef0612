// What a user waits for, as whole processes timed from exec to exit:
//   a  the reference: an empty 1024 x 768 window that quits at once;
//   b  the program (through the sheet driver) showing its start window;
//   c  the same, then the chapter-1 test window opened and a paper generated
//      as a student clicks.
// The three run alternately, so a busy machine slows them alike; the figures
// are medians and the ratios b/a and c/a, with the peak resident memory of c.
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
  const std::string paper = startWindow +
                            "{\"click\":\"mainForm.Command1(0)\"}\n"
                            "{\"seed\":1}\n"
                            "{\"click\":\"Form0.Command1\"}\n";
  std::vector<double> a, b, c;
  long rssC = 0;
  runOnce(reference, "");  // warm the file cache for all three
  runOnce(driver, paper);
  for (int i = 0; i < rounds; ++i) {
    const Run ra = runOnce(reference, ""), rb = runOnce(driver, startWindow), rc = runOnce(driver, paper);
    if (!ra.ok || !rb.ok || !rc.ok) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
    a.push_back(ra.ms);
    b.push_back(rb.ms);
    c.push_back(rc.ms);
    rssC = std::max(rssC, rc.rssKb);
  }
  const double ma = median(a), mb = median(b), mc = median(c);
  std::printf("a reference window        %7.1f ms\n", ma);
  std::printf("b start window            %7.1f ms   b/a = %.2f (target <= 1.5)\n", mb, mb / ma);
  std::printf("c chapter-1 paper         %7.1f ms   c/a = %.2f (target <= 2.3)\n", mc, mc / ma);
  std::printf("peak resident memory of c %7.1f MB   (target <= 55 MB)\n", rssC / 1024.0);
  return 0;
}
