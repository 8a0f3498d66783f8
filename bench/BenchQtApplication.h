// The one QApplication of a benchmark that needs Qt: offscreen unless the
// environment names a platform, made on first use.
#pragma once

#include <QApplication>

#include <cstdlib>

namespace varnel::bench {

// Never destroyed: benchmarks keep it in function statics, and a
// QApplication destroyed among the exit handlers, after Qt's own program-wide
// objects, crashes in its destructor.
inline QApplication& QtApplication(const char* benchmarkName) {
  static QApplication* app = [benchmarkName] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(benchmarkName), nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace varnel::bench
