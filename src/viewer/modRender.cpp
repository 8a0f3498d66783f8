#include "viewer/modRender.h"

#include "core/UserMessages.h"
#include "platform/qt/FileDialogService.h"
#include "platform/qt/WaitCursor.h"
#include "viewer/DrawingSurface.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modBoxes.h"
#include "viewer/modCSV.h"
#include "viewer/modDXF.h"
#include "viewer/modDrawSpaceDrawers.h"
#include "viewer/modPDF.h"
#include "viewer/modPage.h"
#include "viewer/modPaginate.h"
#include "viewer/modRTF.h"

namespace varnel {
namespace {

struct PreviewRedrawState {
  bool PersistentImage = true;
  bool RedrawingDirectly = false;  // a direct redraw does not switch the image on again
};

PreviewRedrawState& RedrawState() {
  thread_local PreviewRedrawState state;
  return state;
}

struct SaveDialogSettings {
  const char* Description;
  const char* Pattern;
  const char* Extension;
  const char* Title;
};

const SaveDialogSettings* SaveDialogFor(int32_t target) {
  static const SaveDialogSettings kPdf{"Adobe Portable Document (*.pdf)", "*.pdf", "pdf",
                                       "Save PDF..."};
  static const SaveDialogSettings kCsv{"Comma Separated Values (*.csv)", "*.csv", "csv",
                                       "Save CSV..."};
  static const SaveDialogSettings kRtf{"Rich Text Format (*.rtf)", "*.rtf", "rtf", "Save RTF..."};
  static const SaveDialogSettings kDxf{"Drawing Exchange Format (*.dxf)", "*.dxf", "dxf",
                                       "Save DXF..."};
  switch (target) {
    case kTargetPDF:
      return &kPdf;
    case kTargetCSV:
      return &kCsv;
    case kTargetRTF:
      return &kRtf;
    case kTargetDXF:
      return &kDxf;
    default:
      return nullptr;
  }
}

// False when the user gave no file name.
bool AskForPath(const PLViewSurfaces& surfaces, int32_t target, std::string& path) {
  if (!path.empty()) return true;
  const SaveDialogSettings& settings = *SaveDialogFor(target);
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.owner = surfaces.ParentWindow;
  request.title = settings.Title;
  request.filters = {{settings.Description, settings.Pattern}};
  request.defaultExtension = settings.Extension;
  const FileDialogAnswer answer = FileDialogService().ShowFileDialog(request);
  if (!answer.accepted || answer.path.empty()) return false;
  path = answer.path;
  return true;
}

void RenderPreview(PLDocument& document, PLViewSurfaces& surfaces, ErrorTrap& trap) {
  if (document.Zoom < 5 && !RedrawState().RedrawingDirectly)
    SetPreviewRedrawMode(document, surfaces, kFalse);
  DrawingHooks().RedrawWithoutPersistentImage = [&document, &surfaces] {
    SetPreviewRedrawMode(document, surfaces, kTrue);
  };
  if (surfaces.picPage != nullptr) {
    surfaces.picPage->End();
    if (RedrawState().PersistentImage)
      surfaces.picPage->Begin(document.PageWidth, document.PageHeight, document.Zoom);
    else
      surfaces.picPage->BeginDirect(document.Zoom);
  }
  trap.Run([&] { DrawPage(document, surfaces, document.CurrentPage, kTargetPreview, kFalse); });
  if (surfaces.picPage != nullptr) surfaces.picPage->End();
}

PrintEnd RenderPrinter(PLDocument& document, PLViewSurfaces& surfaces, int32_t& firstPage,
                       int32_t& lastPage, ErrorTrap& trap) {
  const double zoom = document.Zoom;
  document.Zoom = 1;
  if (firstPage < 1) firstPage = 1;
  if (lastPage < 1) lastPage = document.PageCount;
  std::unique_ptr<PrinterSurface> printer;
  PrintEnd end = PrintEnd::Printed;
  for (int32_t i = firstPage - 1; i <= lastPage - 1; ++i) {
    const bool goOn = trap.Run([&] {
      CheckedInt16(int64_t{i});
      if (!printer) {
        printer = std::make_unique<PrinterSurface>(CurrentPrinter());
        if (!printer->Begin()) {
          end = PrintEnd::NotStarted;
          return;
        }
        ViewerState().PrinterDrawing = printer.get();
      } else {
        printer->NewPage();
      }
      DrawPage(document, surfaces, i, kTargetPrinter, kFalse);
    });
    if (!goOn && end == PrintEnd::Printed) end = PrintEnd::Stopped;
    if (end != PrintEnd::Printed) break;
  }
  ViewerState().PrinterDrawing = nullptr;
  if (printer && !printer->End() && end == PrintEnd::Printed) end = PrintEnd::PrinterError;
  document.Zoom = zoom;
  return end;
}

}  // namespace

bool PreviewPersistentImage() { return RedrawState().PersistentImage; }

void InstallDocumentDrawingHooks() {
  PageDrawingHooks& hooks = DrawingHooks();
  if (!hooks.DrawBoxes) hooks.DrawBoxes = DrawBoxEntitiesOnPage;
  if (!hooks.DrawDrawSpaces) hooks.DrawDrawSpaces = DrawDrawSpaceEntitiesOnPage;
}

void RenderDocument(PLDocument& document, PLViewSurfaces& surfaces, int32_t target,
                    std::string& path, int16_t toClipboard, int32_t& firstPage, int32_t& lastPage,
                    int16_t showErrors) {
  if (document.PageCount == 0) {
    ShowMessage("",
                "The current document contains no pages. Please define at least one page and "
                "refresh the document.");
    return;
  }
  if (showErrors != 0) ReportEntityCreationErrors();
  InstallDocumentDrawingHooks();
  ErrorTrap trap = LibraryTrap("displaying preview of document");
  switch (target) {
    case kTargetPreview:
      RenderPreview(document, surfaces, trap);
      return;
    case kTargetPrinter:
      RenderPrinter(document, surfaces, firstPage, lastPage, trap);
      return;
    case kTargetPDF:
    case kTargetCSV:
    case kTargetRTF:
    case kTargetDXF:
      break;
    default:
      return;
  }
  if (!AskForPath(surfaces, target, path)) return;
  ProcessPendingRepaints();
  WaitCursor hourglass;
  trap.Run([&] {
    switch (target) {
      case kTargetPDF:
        ExportPDF(document, surfaces, path);
        break;
      case kTargetCSV:
        ExportCSV(document, path, toClipboard);
        break;
      case kTargetRTF:
        ExportDocumentToRTF(document, surfaces, path, toClipboard);
        break;
      default: {
        int32_t unit = -1;
        ExportDocumentToDXF(document, surfaces, path, unit);
        break;
      }
    }
  });
}

PrintEnd PrintDocumentPages(PLDocument& document, PLViewSurfaces& surfaces, int32_t& firstPage,
                           int32_t& lastPage) {
  if (document.PageCount == 0) return PrintEnd::NotStarted;
  ReportEntityCreationErrors();
  InstallDocumentDrawingHooks();
  ErrorTrap trap = LibraryTrap("displaying preview of document");
  return RenderPrinter(document, surfaces, firstPage, lastPage, trap);
}

void PaginateDocument(PLDocument& document, PLViewSurfaces& surfaces) {
  ErrorTrap trap = LibraryTrap("sizing document row heights");
  const double zoom = document.Zoom;
  document.Zoom = 1;
  const int32_t count = document.PageCount;
  for (int32_t p = 0; p < count; ++p)
    if (!trap.Run([&] { DrawPage(document, surfaces, p, kTargetPreview, kTrue); })) return;
  if (!trap.Run([&] { PaginateOverflowingEntities(document, surfaces); })) return;
  document.Zoom = zoom;
}

void ReportEntityCreationErrors() {
  const ViewerThreadState& state = ViewerState();
  const int32_t sum =
      state.TextErrors.Count + state.DrawSpaceTextErrors.Count + state.TextLeaderErrors.Count;
  if (sum == 0) return;
  ShowMessage("Document Errors",
              "Entity creation errors were found during creation of the document. These "
              "entities have been omitted and the document may appear incomplete.\r\n\r\n" +
                  state.TextErrors.Text + state.DrawSpaceTextErrors.Text +
                  state.TextLeaderErrors.Text + "\r\n\r\n",
              MessageButtons::Ok, MessageIcon::Critical);
}

void SetPreviewRedrawMode(PLDocument& document, PLViewSurfaces& surfaces, int16_t direct) {
  PreviewRedrawState& state = RedrawState();
  const bool wasPersistent = state.PersistentImage;
  state.PersistentImage = direct == 0;
  // Redrawn once: a direct redraw that fails again is not repeated.
  if (direct == 0 || state.RedrawingDirectly || !wasPersistent) return;
  state.RedrawingDirectly = true;
  std::string noPath;
  int32_t first = -1;
  int32_t last = -1;
  RenderDocument(document, surfaces, kTargetPreview, noPath, kFalse, first, last, kTrue);
  state.RedrawingDirectly = false;
}

}  // namespace varnel
