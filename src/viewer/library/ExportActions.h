// What the export buttons and items do with a control's document: save,
// copy to the clipboard, open in the program for the file type, and send
// as an e-mail attachment, each in one of the four formats (1 PDF, 2 CSV,
// 3 RTF, 4 DXF), and the four dispatchers that pick the format from the
// thread's defaults.
#pragma once

#include <QDateTime>
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"
#include "viewer/library/Pellora.h"

namespace varnel {

class ExportActions {
 public:
  ExportActions(PLDocument& document, PLViewSurfaces& surfaces)
      : document_(document), surfaces_(surfaces) {}

  // An empty path asks for the file with the save dialog.
  void SaveAs(int32_t format, std::string path);
  void CopyToClipboard(int32_t format);
  void OpenWith(int32_t format);
  void SendToEmail(int32_t format, const PLPageLayoutGroup& layout);

  void SaveAsDefault();
  void OpenDefaultWith();
  void SendDefaultToEmail(const PLPageLayoutGroup& layout);
  void CopyDefaultToClipboard();

 private:
  void Render(int16_t target, std::string path, int16_t toClipboard = 0);
  void RedrawPreview();
  void Paginate();
  PLDocument& document_;
  PLViewSurfaces& surfaces_;
};

// The temporary file of an export: the private temporary folder, the base
// name, "_", the local time as yyyymmdd_hhmmss and the extension. A name
// already taken (by an export in the same second) gets "_2", "_3", ...
// before its extension.
std::string TemporaryExportPath(const std::string& baseName, const std::string& extension,
                                const QDateTime& now = QDateTime::currentDateTime());

// The files the DXF writer makes of a path: one per page with "_Page" and
// the page number before the extension, or the path itself for one page.
std::vector<std::string> DxfPageFiles(const std::string& path, int32_t pageCount);

// The desktop services as the host or a test set them (Pellora::SetDesktop).
PelloraDesktop& Desktop();

}  // namespace varnel
