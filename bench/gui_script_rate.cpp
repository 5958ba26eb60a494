// Times a script run through the window's ScriptPlatform (the Qt event loop
// processed at most every 10 ms), for comparison with `osmet script`, which
// has no event loop. A timed command-line run, not a Google Benchmark: the
// platform needs a QApplication.
//
// usage: gui_script_rate SCRIPT
//   Runs SCRIPT (any Qt platform; offscreen by default) and prints the wall
//   and CPU seconds, the passes of the event loop and how the run ended.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "base/cp932.h"
#include "base/errors.h"
#include "gui/script/qt_script_platform.h"
#include "script/poor_pascal.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::vector<std::string> ReadLines(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gui_script_rate SCRIPT\n";
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  osmet::QtScriptPlatform platform(nullptr);
  osmet::script::TPoorPascal pascal(platform);
  pascal.Source() = ReadLines(argv[1]);

  const double cpuBefore = CpuSeconds();
  QElapsedTimer clock;
  clock.start();
  int status = 0;
  try {
    pascal.Run();
  } catch (const osmet::ScriptError& e) {
    std::cerr << "error: " << osmet::cp932::ToUtf8(e.Text()) << '\n';
    status = 1;
  }
  const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  std::cout << "wall " << wall << " s, cpu " << CpuSeconds() - cpuBefore << " s, event passes "
            << platform.EventPasses() << ", " << (status ? "error" : "ended") << '\n';
  return status;
}
