// Process start to start window shown, and the resident memory it takes.
// Runs the sheet driver (the real program's windows, headless) several times.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Measures one driver process per pass and keeps all passes for the median. The driver is spoken
// to over two pipes, one JSON step in and one reply line out.
int main(int argc, char** argv) {
  const std::string driver = argc > 1 ? argv[1] : "build/bin/quilora-driver";
  const int runs = argc > 2 ? std::atoi(argv[2]) : 10;
  std::vector<double> ms;
  long maxRssKb = 0;
  for (int i = 0; i < runs; ++i) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return 2;
    // The clock starts before the fork, so the figure covers fork, exec, library loading and the
    // driver's own start.
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      if (int devnull = open("/dev/null", O_WRONLY); devnull >= 0) dup2(devnull, 2);
      setenv("QT_QPA_PLATFORM", "offscreen", 0);
      execl(driver.c_str(), driver.c_str(), (char*)nullptr);
      // Reached only when execl fails; the parent then reads end of file, finds an empty reply and
      // reports that the window did not load.
      _exit(127);
    }
    close(in[0]);
    // Unless the parent gives up its copy of the write end, the reads below never see end of file.
    close(out[1]);
    const char step[] = "{\"show\":\"mainForm\"}\n";
    if (write(in[1], step, sizeof step - 1) < 0) return 2;
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    // Taken at the reply's newline, so the driver's shutdown is not counted.
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    close(in[1]);
    // Draining the output keeps the driver from blocking on a full pipe before it exits.
    while (read(out[0], &c, 1) == 1) {
    }
    close(out[0]);
    int status = 0;
    rusage ru{};
    // wait4 gives this child's own peak memory, in kilobytes on Linux.
    wait4(pid, &status, 0, &ru);
    if (line.find("\"loaded\":true") == std::string::npos) {
      std::fprintf(stderr, "start window did not load: %s\n", line.c_str());
      return 1;
    }
    ms.push_back(elapsed);
    maxRssKb = std::max(maxRssKb, ru.ru_maxrss);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("start window shown: median %.1f ms, best %.1f ms (target < 300 ms)\n", ms[ms.size() / 2], ms[0]);
  std::printf("resident memory: %.1f MB (target < 80 MB)\n", maxRssKb / 1024.0);
  return 0;
}
