// Rendering a report document: the one entry through which a control shows
// the current page on its preview, prints a range of pages or hands the
// document to an exporter (asking for a file name when none is given), and
// the pagination all of them need.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

// firstPage and lastPage are the printer's 1-based range; values below 1
// are replaced (1 and the page count) and written back. The path chosen in
// a save dialog is written back too.
void RenderDocument(PLDocument& document, PLViewSurfaces& surfaces, int32_t target,
                    std::string& path, int16_t toClipboard, int32_t& firstPage, int32_t& lastPage,
                    int16_t showErrors);
// How a print to the printer ended.
enum class PrintEnd {
  Printed,
  NotStarted,    // the printer's painter did not begin: nothing was printed
  PrinterError,  // the painter did not end cleanly or the printer reported an error
  Stopped,       // a run-time error ended it before its last page
};
// Prints the range as RenderDocument does for the printer (run-time errors
// shown), and says how it ended. A document without pages is not started.
PrintEnd PrintDocumentPages(PLDocument& document, PLViewSurfaces& surfaces, int32_t& firstPage,
                            int32_t& lastPage);
// Measures every page at zoom 1 and moves what does not fit onto new pages.
void PaginateDocument(PLDocument& document, PLViewSurfaces& surfaces);
// Tells of entities the host asked for that were rejected (every time, until
// the next document).
void ReportEntityCreationErrors();
// direct True: the preview draws without its persistent image and is drawn
// again; False: the persistent image is used again.
void SetPreviewRedrawMode(PLDocument& document, PLViewSurfaces& surfaces, int16_t direct);
// Whether the preview draws into its persistent image (the thread's state;
// on when the library starts).
bool PreviewPersistentImage();

// Puts the box and draw-space drawers into the thread's page drawing hooks
// where none is set.
void InstallDocumentDrawingHooks();

}  // namespace varnel
