#include "viewer/library/clsMVPrintDialog.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cctype>

#include "platform/qt/ModalRunner.h"
#include "viewer/ViewerState.h"

namespace varnel {
namespace {

constexpr int32_t kUseDevModeCopiesAndCollate = 0x40000;
constexpr int32_t kNoSelection = 0x4;
constexpr size_t kComparedLength = 30;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

clsMVPrintDialog::Printers SystemPrinters() {
  clsMVPrintDialog::Printers printers;
  printers.Names = [] {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
      names.push_back(name.toStdString());
    }
    return names;
  };
  printers.Current = [] { return CurrentPrinter().printerName().toStdString(); };
  printers.MakeCurrent = [](const std::string& name) {
    CurrentPrinter().setPrinterName(QString::fromStdString(name));
  };
  return printers;
}

// Qt's print dialog on the current printer; the page fields go in and come
// back through the printer.
bool SystemDialog(QWidget* owner, clsMVPrintDialog::Request& request) {
  QPrinter& printer = CurrentPrinter();
  QPrintDialog dialog(&printer, owner);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (request.MaxPage > 0) {
    dialog.setMinMax(request.MinPage, request.MaxPage);
    dialog.setFromTo(request.FromPage, request.ToPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  } else {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  }
  if (RunModal(dialog) != QDialog::Accepted) return false;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    request.FromPage = printer.fromPage();
    request.ToPage = printer.toPage();
  }
  request.PrinterName = printer.printerName().toStdString();
  return true;
}

}  // namespace

clsMVPrintDialog::clsMVPrintDialog(Printers printers, Dialog dialog) {
  const Printers system = SystemPrinters();
  printers_.Names = printers.Names ? printers.Names : system.Names;
  printers_.Current = printers.Current ? printers.Current : system.Current;
  printers_.MakeCurrent = printers.MakeCurrent ? printers.MakeCurrent : system.MakeCurrent;
  dialog_ = dialog ? std::move(dialog) : Dialog(SystemDialog);
}

int32_t clsMVPrintDialog::FirstPrinterContaining(const std::vector<std::string>& names,
                                                 const std::string& text) {
  if (text.empty()) return -1;
  const std::string wanted = Upper(text);
  for (size_t i = 0; i < names.size(); ++i) {
    if (Upper(names[i]).find(wanted) != std::string::npos) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t clsMVPrintDialog::LastPrinterAgreeing(const std::vector<std::string>& names,
                                              const std::string& chosen) {
  const std::string wanted = Upper(chosen).substr(0, kComparedLength);
  int32_t found = -1;
  for (size_t i = 0; i < names.size(); ++i) {
    if (Upper(names[i]).substr(0, kComparedLength) == wanted) found = static_cast<int32_t>(i);
  }
  return found;
}

void clsMVPrintDialog::PageRange(int32_t from, int32_t to, int32_t& FromPage, int32_t& ToPage) {
  FromPage = from == 0 ? -1 : from;
  ToPage = to == 0 ? -1 : to;
  if (FromPage > ToPage) std::swap(FromPage, ToPage);
}

bool clsMVPrintDialog::ShowPrintDialogAndSetPrinterObject(QWidget* lngOwnerFormHwnd,
                                                          const std::string& InitialPrinter,
                                                          int32_t PrintFlags, int32_t PageCount,
                                                          int32_t* FromPage, int32_t* ToPage) {
  Request request;
  request.Flags = PrintFlags | kUseDevModeCopiesAndCollate | kNoSelection;
  const std::string before = printers_.Current();
  const std::vector<std::string> names = printers_.Names();
  const int32_t initial = FirstPrinterContaining(names, InitialPrinter);
  if (initial >= 0) printers_.MakeCurrent(names[initial]);
  if (PageCount > 1) {
    // The dialog's page fields hold 16-bit page numbers.
    const int32_t last = std::min<int32_t>(PageCount, 32767);
    request.MinPage = 1;
    request.MaxPage = last;
    request.FromPage = 1;
    request.ToPage = last;
  }
  request.PrinterName = printers_.Current();
  if (!dialog_(lngOwnerFormHwnd, request)) {
    for (const std::string& name : names) {
      if (name == before) {
        printers_.MakeCurrent(name);
        break;
      }
    }
    return false;
  }
  ProcessPendingRepaints();  // only repaints: no second print can start
  const std::string chosen = Upper(request.PrinterName);
  if (chosen.substr(0, kComparedLength) != Upper(printers_.Current()).substr(0, kComparedLength)) {
    const int32_t index = LastPrinterAgreeing(names, chosen);
    if (index >= 0) printers_.MakeCurrent(names[index]);
  }
  int32_t from = -1;
  int32_t to = -1;
  PageRange(request.FromPage, request.ToPage, from, to);
  if (FromPage != nullptr) *FromPage = from;
  if (ToPage != nullptr) *ToPage = to;
  return true;
}

}  // namespace varnel
