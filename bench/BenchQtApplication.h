// The one QApplication of a benchmark that needs Qt's widgets: offscreen
// unless the environment names a platform, made on first use, never
// destroyed (see BenchGuiApplication.h).
#pragma once

#include <QApplication>

#include "BenchGuiApplication.h"

namespace varnel::bench {

inline QApplication& QtApplication(const char* benchmarkName) {
  return ApplicationMadeOnce<QApplication>(benchmarkName);
}

}  // namespace varnel::bench
