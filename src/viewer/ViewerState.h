// What the viewer keeps per thread: one state shared by every control on the
// thread (unit factors, the standard font table, the entity-creation error
// logs, the shared e-mail settings, the page setup dialog and its flag, the
// current printer, the drawing hooks and the state of a running export).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "viewer/PelloraTypes.h"
#include "viewer/PictureHolder.h"
#include "viewer/ViewSurfaces.h"

class QPrinter;

namespace varnel {

class DrawingSurface;
class IPageSetupDialog;

struct UnitFactors {
  double UnitsPerInch = 0;
  double UnitsPerCentimeter = 0;
  double UnitsPerMillimeter = 0;
  double UnitsPerPoint = 0;
  double UnitsPerTwip = 0;
  double PixelsPerUnit = 0;
  double TwipsPerMillimeter = 0;
};

struct EntityErrorLog {
  int32_t Count = 0;
  std::string Text;
};

// One picture of a running PDF export.
struct PLPDFImage {
  std::string Name;
  std::string Encoded;  // "1" when encoded as JPEG
  std::string ObjectNumber;
  std::string Data;  // the JPEG bytes
  int32_t Length = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  uint8_t BitsPerComponent = 0;
};

struct PdfWriterState {
  std::string OutputPath;
  std::string Output;  // the bytes written so far
  int16_t CurrentObject = 1;
  int16_t ImageCount = 0;
  int16_t FontCount = 12;
  int16_t InfoObject = 0;
  int16_t RootObject = 1;
  int32_t MediaWidth = 0;
  int32_t MediaHeight = 0;
  int32_t PageCount = 0;
  std::vector<std::string> ContentStreams;
  std::vector<PLPDFImage> Images;
  std::vector<std::string> ObjectOffsets;  // index = object number
  int32_t XrefStart = 0;
  bool QuestionMarked = false;  // a text of the file has "?" for a character without a byte
};

struct ViewerThreadState {
  UnitFactors Units;
  std::array<PLFontGroup, 10> StandardFonts{};
  EntityErrorLog TextErrors;
  EntityErrorLog DrawSpaceTextErrors;
  EntityErrorLog TextLeaderErrors;
  int32_t EmailMessagingIndex = idPLEmailMessagingNotDefined;
  int16_t EmailResolveName = 0;
  int16_t PageSetupDialogFlag = 0;
  // The printer measured on and printed to; made on first use.
  std::unique_ptr<QPrinter> Printer;
  // The printer's drawing surface while a document prints.
  DrawingSurface* PrinterDrawing = nullptr;
  bool ExportRunning = false;
  PdfWriterState Pdf;
  // The picture holder used when a control hands none.
  PictureHolder Holder;
  PageDrawingHooks Hooks;
  IPageSetupDialog* PageSetupDialog = nullptr;
};

ViewerThreadState& ViewerState();
const UnitFactors& Units();

// The thread's current printer (the system's default, else a PDF file).
QPrinter& CurrentPrinter();

// Lets only repaints run while a picture loads or an export writes: no user
// input, timer or other queued work, so nothing starts a second export.
void ProcessPendingRepaints();

// Marks an export running for the life of the object; Acquired() is false
// when one was already running on the thread.
class ExportGuard {
 public:
  ExportGuard();
  ~ExportGuard();
  ExportGuard(const ExportGuard&) = delete;
  ExportGuard& operator=(const ExportGuard&) = delete;
  bool Acquired() const { return acquired_; }

 private:
  bool acquired_;
};

}  // namespace varnel
