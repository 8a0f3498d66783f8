// The one Qt application object of a benchmark: offscreen unless the
// environment names a platform, made on first use and never destroyed.
// BenchQtApplication.h gives the widgets' application; a benchmark that draws
// without widgets takes GuiApplication. A program uses one of the two.
#pragma once

#include <QGuiApplication>

#include <cstdlib>

namespace varnel::bench {

// Never destroyed: benchmarks keep it in function statics, and an
// application destroyed among the exit handlers, after Qt's own program-wide
// objects, crashes in its destructor.
template <class Application>
Application& ApplicationMadeOnce(const char* benchmarkName) {
  static Application* app = [benchmarkName] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(benchmarkName), nullptr};
    return new Application(argc, argv);
  }();
  return *app;
}

inline QGuiApplication& GuiApplication(const char* benchmarkName) {
  return ApplicationMadeOnce<QGuiApplication>(benchmarkName);
}

}  // namespace varnel::bench
