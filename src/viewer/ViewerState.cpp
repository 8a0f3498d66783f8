#include "viewer/ViewerState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPrinter>
#include <QPrinterInfo>

namespace varnel {

ViewerThreadState& ViewerState() {
  thread_local ViewerThreadState state;
  return state;
}

const UnitFactors& Units() { return ViewerState().Units; }

QPrinter& CurrentPrinter() {
  ViewerThreadState& state = ViewerState();
  if (!state.Printer) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    state.Printer = defaultPrinter.isNull()
                        ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                        : std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    if (defaultPrinter.isNull()) state.Printer->setOutputFormat(QPrinter::PdfFormat);
  }
  return *state.Printer;
}

void ProcessPendingRepaints() {
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

ExportGuard::ExportGuard() : acquired_(!ViewerState().ExportRunning) {
  if (acquired_) ViewerState().ExportRunning = true;
}

ExportGuard::~ExportGuard() {
  if (acquired_) ViewerState().ExportRunning = false;
}

}  // namespace varnel
