// The print dialog shown before a report prints: it starts from the
// thread's current printer (or the first installed one whose name contains
// a given text), lets the user choose a printer and a page range, and on OK
// makes the chosen printer current with the settings chosen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "viewer/library/Pellora.h"

class QWidget;

namespace varnel {

class PELLORA_API clsMVPrintDialog {
 public:
  // The installed printers and the current one, by device name.
  struct Printers {
    std::function<std::vector<std::string>()> Names;
    std::function<std::string()> Current;
    std::function<void(const std::string& name)> MakeCurrent;
  };
  // What the dialog starts from and what it gives back: the page fields
  // (0 when the document offers no range) and the printer chosen.
  struct Request {
    int32_t MinPage = 0;
    int32_t MaxPage = 0;
    int32_t FromPage = 0;
    int32_t ToPage = 0;
    int32_t Flags = 0;
    std::string PrinterName;
  };
  // Shows the dialog; false when the user cancelled.
  using Dialog = std::function<bool(QWidget* owner, Request& request)>;

  // Empty members: the system's printers and Qt's print dialog on the
  // thread's current printer, through the modal seam.
  clsMVPrintDialog(Printers printers = {}, Dialog dialog = {});

  bool ShowPrintDialogAndSetPrinterObject(QWidget* lngOwnerFormHwnd,
                                          const std::string& InitialPrinter = {},
                                          int32_t PrintFlags = 0, int32_t PageCount = 0,
                                          int32_t* FromPage = nullptr, int32_t* ToPage = nullptr);

  // The first printer whose name contains the text (letter case ignored);
  // -1 for none or an empty text.
  static int32_t FirstPrinterContaining(const std::vector<std::string>& names,
                                        const std::string& text);
  // The last printer whose upper-cased name agrees with the chosen one in
  // the first 30 characters; -1 for none.
  static int32_t LastPrinterAgreeing(const std::vector<std::string>& names,
                                     const std::string& chosen);
  // The page fields as the caller gets them: 0 becomes -1, a range given
  // backwards is turned round.
  static void PageRange(int32_t from, int32_t to, int32_t& FromPage, int32_t& ToPage);

 private:
  Printers printers_;
  Dialog dialog_;
};

}  // namespace varnel
