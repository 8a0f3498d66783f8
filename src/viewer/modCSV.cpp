#include "viewer/modCSV.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/UserMessages.h"
#include "platform/qt/WaitCursor.h"
#include "viewer/ExportTarget.h"
#include "viewer/LibrarySupport.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"

namespace varnel {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kMarker = "* * * * * * *";

using Grid = std::vector<std::vector<std::string>>;

// Every double quote doubled.
std::string Quoted(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  return out;
}

Grid CollectPage(const PLPage& page) {
  Grid grid(static_cast<size_t>(page.ColumnCount) + 1,
            std::vector<std::string>(static_cast<size_t>(page.RowCount) + 1));
  for (int32_t t = 0; t < page.TextCount; ++t) {
    const PLTextEntity& text = page.Texts.at(t);
    grid.at(text.ColumnIndex).at(text.RowIndex) = Quoted(text.Text);
  }
  return grid;
}

}  // namespace

std::string BuildCSVPageText(const Grid& grid, const std::string& separator) {
  std::string text;
  const size_t rows = grid.empty() ? 0 : grid[0].size();
  for (size_t r = 0; r < rows; ++r) {
    for (const std::vector<std::string>& column : grid) {
      text += '"';
      text += column[r];
      text += '"';
      text += separator;
    }
    text += kCrLf;
  }
  return text;
}

void ExportCSV(PLDocument& document, const std::string& path, int16_t toClipboard) {
  if (document.PageCount <= 0) return;
  ExportGuard guard;
  if (!ExportMayStart(guard)) return;
  const bool clipboard = toClipboard == kTrue;
  if (!clipboard && ExportTargetRefused(path)) return;
  WaitCursor cursor;
  ErrorTrap trap = LibraryTrap("exporting to CSV file.");
  std::string accumulated;
  for (int32_t i = 0; i < document.PageCount; ++i) {
    const bool goOn = trap.Run([&] {
      const PLPage& page = document.Pages.at(i);
      const Grid grid = CollectPage(page);
      if (clipboard) {
        accumulated += BuildCSVPageText(grid, "\t");
        return;
      }
      const std::string separator = GetDecimalSeparator() == "," ? ";" : ",";
      std::string text = BuildCSVPageText(grid, separator);
      if (i == document.PageCount - 1) {
        text += kCrLf;
      } else {
        std::string marker;
        for (size_t c = 0; c < grid.size(); ++c)
          marker += std::string("\"") + kMarker + "\"" + separator;
        for (int k = 0; k < 3; ++k) text += marker + kCrLf;
      }
      accumulated += text;
    });
    if (!goOn) return;
  }
  if (clipboard) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(accumulated));
    return;
  }
  bool questionMarked = false;
  const std::string bytes = Utf8ToCp1252ForReading(accumulated + kCrLf, &questionMarked);
  WriteExportFileAndTell(path, bytes, questionMarked);
}

}  // namespace varnel
