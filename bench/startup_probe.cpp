// SPDX-License-Identifier: MIT

// startup_probe RUNS TITLE PROGRAM BASELINE
// Starts PROGRAM and BASELINE in turn, RUNS times each after one warm-up run
// of each, and for every run measures the time from the start of the process
// until a window titled TITLE is mapped on the X display, and the resident
// memory of the process at that moment. Prints the medians and the ratios.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Launches two programs alternately and compares how soon each shows its window and how much
// memory it then holds. main subscribes to the root window's map events once, before the first
// launch; Measure then forks a program, waits on the X connection for a mapped window with the
// right title, takes one of these samples and kills the process. A launch that shows no such
// window ends the whole probe, so the medians of both programs rest on equally many samples.
struct Sample {
  double milliseconds;
  long residentKiB;
};

// Gives the empty string when the window has no UTF-8 title. The length 1024 counts 32-bit units,
// so up to 4096 bytes are read.
std::string TitleOf(Display* display, Window window) {
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &items,
                         &after, &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), items);
  }
  if (data != nullptr) XFree(data);
  return title;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // Skips the six characters of the label; atol passes over the blanks and stops before the
    // unit, so "VmRSS:   51200 kB" gives 51200.
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// The wait reaps the child, so it is gone before the next launch is timed.
void Stop(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::optional<Sample> Measure(Display* display, const char* program, const std::string& title) {
  XSync(display, True);  // drop what earlier runs left
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stream buffers copied from
    // the parent, which then sees the child end and gives up.
    _exit(127);
  }
  const auto deadline = start + std::chrono::seconds(30);
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() < deadline) {
    // Drains Xlib's own queue before poll: events already read into it no longer make the socket
    // readable.
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || TitleOf(display, event.xmap.window) != title) continue;
      // Taken before the memory is read, so that reading /proc does not count as start-up time.
      const auto shown = Clock::now();
      const long resident = ResidentKiB(pid);
      Stop(pid);
      return Sample{std::chrono::duration<double, std::milli>(shown - start).count(), resident};
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) return std::nullopt;  // ended without the box
    // An event wakes this at once; otherwise 5 ms pass before the child and the deadline are
    // checked again.
    poll(&connection, 1, 5);
  }
  Stop(pid);
  return std::nullopt;
}

// Takes a copy because it sorts, and needs at least one sample. For 10, 12, 14 and 20 the middle
// index is 2, so the result is (12 + 14) / 2 = 13.
template <typename Field>
double Median(std::vector<Sample> samples, Field field) {
  std::sort(samples.begin(), samples.end(),
            [field](const Sample& a, const Sample& b) { return a.*field < b.*field; });
  const std::size_t middle = samples.size() / 2;
  const double upper = static_cast<double>(samples[middle].*field);
  if (samples.size() % 2 == 1) return upper;
  return (static_cast<double>(samples[middle - 1].*field) + upper) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: startup_probe RUNS TITLE PROGRAM BASELINE\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string title = argv[2];
  const char* programs[] = {argv[3], argv[4]};
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_probe: cannot open the display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  std::vector<Sample> samples[2];
  for (int run = -1; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {
      const std::optional<Sample> sample = Measure(display, programs[which], title);
      if (!sample) {
        std::fprintf(stderr, "startup_probe: %s showed no window '%s'\n", programs[which],
                     title.c_str());
        return 1;
      }
      if (run >= 0) samples[which].push_back(*sample);  // run -1 warms the caches
    }
  }

  const double time[2] = {Median(samples[0], &Sample::milliseconds),
                          Median(samples[1], &Sample::milliseconds)};
  const double memory[2] = {Median(samples[0], &Sample::residentKiB),
                            Median(samples[1], &Sample::residentKiB)};
  std::printf("start-up to the warning, medians of %d alternating runs each:\n", runs);
  std::printf("%-28s %12s %14s\n", "", "time (ms)", "resident (KiB)");
  for (int which = 0; which < 2; ++which) {
    std::printf("%-28s %12.1f %14.0f\n", programs[which], time[which], memory[which]);
  }
  // PROGRAM over BASELINE: 210 ms against 200 ms prints 1.050.
  std::printf("%-28s %12.3f %14.3f   (goal: at most 1.05)\n", "ratio", time[0] / time[1],
              memory[0] / memory[1]);
  XCloseDisplay(display);
  return 0;
}
