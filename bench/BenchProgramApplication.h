// The program's application for a benchmark that drives its windows: Qt's
// offscreen platform, settings and data under a temporary folder of the
// benchmark's own, the program-wide data initialised. Made once.
#pragma once

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchQtApplication.h"
#include "core/modMVAllData.h"

namespace varnel::bench {

inline QApplication& ProgramApplication(const char* benchmarkName) {
  static QApplication& app = [benchmarkName]() -> QApplication& {
    const std::string root =
        (std::filesystem::temp_directory_path() / ("varnel-" + std::string(benchmarkName))).string();
    std::filesystem::create_directories(root);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    QApplication& made = QtApplication(benchmarkName);
    InitializeAllData(root + "/VarnelDesk", "VarnelDesk", NumberLocale{});
    return made;
  }();
  return app;
}

}  // namespace varnel::bench
