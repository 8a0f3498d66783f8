#include "viewer/modRTF.h"

#include <QClipboard>
#include <algorithm>
#include <QGuiApplication>
#include <QMimeData>
#include <cmath>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "viewer/ExportTarget.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"

namespace varnel {
namespace {

constexpr const char* kCrLf = "\r\n";
// A paragraph of one line 2 twips high, in a 1-point font.
constexpr const char* kLeastParagraph = "\\fs2\\sl-2\\slmult0";

thread_local RtfWriterState tRtf;

}  // namespace

std::string FormatRTFNumber(double value) {
  return IntText(static_cast<long long>(std::round(value)));
}

RTFCell& GetRTFCell(int32_t row, int32_t column) {
  const int32_t columns = tRtf.Rows.empty() ? 0 : tRtf.Rows[0].ColumnCount;
  if (row < 0 || column < 0 || row >= static_cast<int32_t>(tRtf.Rows.size()) || column >= columns)
    RaiseError(kErrSubscriptOutOfRange, "Pellora2010");
  return tRtf.Cells[static_cast<size_t>(row) * columns + column];
}

namespace {

void InitRTFPageGrid(int32_t rows, int32_t columns) {
  RTFRow row;
  row.ColumnCount = columns;
  tRtf.Rows.assign(rows, row);
  tRtf.Cells.clear();
  tRtf.Cells.reserve(static_cast<size_t>(rows) * columns);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      RTFCell cell;
      cell.Column = c;
      cell.Row = r;
      tRtf.Cells.push_back(std::move(cell));
    }
  }
  tRtf.PageText.clear();
}

void ApplyRTFCellBorders(const PLPage& page) {
  for (int32_t b = 0; b < page.BoxCount; ++b) {
    const PLBoxEntity& box = page.Boxes.at(b);
    const int16_t width = CheckedInt16(static_cast<int64_t>(box.Thickness) * 15);
    for (int32_t c = box.StartColumnIndex; c <= box.EndColumnIndex; ++c) {
      if (box.BorderTop == kTrue) GetRTFCell(box.StartRowIndex, c).TopBorder = width;
      if (box.BorderBottom == kTrue) GetRTFCell(box.EndRowIndex, c).BottomBorder = width;
    }
    for (int32_t r = box.StartRowIndex; r <= box.EndRowIndex; ++r) {
      if (box.BorderLeft == kTrue) GetRTFCell(r, box.StartColumnIndex).LeftBorder = width;
      if (box.BorderRight == kTrue) GetRTFCell(r, box.EndColumnIndex).RightBorder = width;
    }
  }
}

void SetRTFRowHeights(const PLPage& page) {
  for (size_t i = 0; i < tRtf.Rows.size(); ++i) {
    tRtf.Rows[i].Height = CheckedInt32(page.Rows.at(i).Height * -1 * 1440 / 2540 + 13);
    tRtf.Rows[i].TableWidth = CheckedInt32(page.PrintableWidth);
  }
  FitRTFRowHeightsToLetters();
  for (RTFRow& row : tRtf.Rows)
    if (row.GrowsToFit) row.Height = -row.Height;
}

void AppendRTFParagraph(const std::string& text, bool noParagraphEnd) {
  tRtf.PageText +=
      std::string("\\pard") + "\\f0\\fs28" + kCrLf + text + (noParagraphEnd ? "" : "\\par") + kCrLf;
}

std::string BuildRTFTable() {
  std::string table;
  const int32_t lastRow = tRtf.Cells.empty() ? -1 : tRtf.Cells.back().Row;
  for (int32_t r = 0; r <= lastRow; ++r) table += BuildRTFTableRow(r, 0);
  return table;
}

}  // namespace

RtfWriterState& RtfState() { return tRtf; }

std::string EscapeRTFText(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '{':
        out += "\\{";
        break;
      case '}':
        out += "\\}";
        break;
      case '"':
        out += "\\'22";
        break;
      // A text of several lines keeps its lines: a line end alone is no
      // more than a blank to a reader.
      case '\r':
        break;
      case '\n':
        out += "\\line ";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void SetRTFPaperSize(int16_t paperSize, int16_t orientation) {
  // Twips: 1440 to the inch (A4 is 210 x 297 mm).
  int32_t width = 12240;
  int32_t height = 15840;
  if (paperSize == idPLPapersizeA4) {
    width = 11906;
    height = 16838;
  } else if (paperSize == idPLPapersizeLegal) {
    height = 20160;
  }
  tRtf.PaperWidth = width;
  tRtf.PaperHeight = height;
  tRtf.Landscape = kFalse;
  if (orientation != idPLOrientationPortrait) {
    std::swap(tRtf.PaperWidth, tRtf.PaperHeight);
    tRtf.Landscape = kTrue;
  }
}

const PLFontGroup& GetRTFFontIndex(const PLFontGroup& font) {
  for (const PLFontGroup& entry : tRtf.Fonts) {
    if (entry.Name == font.Name && entry.Size == font.Size && entry.Bold == font.Bold &&
        entry.Italic == font.Italic && entry.Underline == font.Underline)
      return entry;
  }
  PLFontGroup& spare = tRtf.Fonts.back();
  spare.Name = font.Name;
  spare.Size = RoundEven(font.Size);
  spare.Bold = font.Bold;
  spare.Italic = font.Italic;
  spare.Underline = font.Underline;
  spare.Color = static_cast<int32_t>(tRtf.Fonts.size() - 1);
  tRtf.Fonts.emplace_back();
  return tRtf.Fonts[tRtf.Fonts.size() - 2];
}

std::string GetRTFFontStyleCodes(const std::string& text, int16_t bold, int16_t underline,
                                 int16_t italic) {
  std::string styled = text;
  if (bold == kTrue) styled = "\\b " + styled + "\\b0 ";
  if (underline == kTrue) styled = "\\ul " + styled + "\\ul0 ";
  if (italic == kTrue) styled = "\\i " + styled + "\\i0 ";
  return styled;
}

std::string BuildRTFTableRow(int32_t rowIndex, int32_t gap) {
  const RTFRow& row = tRtf.Rows.at(rowIndex);
  const double columnWidth = (row.TableWidth * 1440.0 / 2540) / row.ColumnCount;
  std::string definitions;
  std::string contents;
  int32_t skip = 0;
  for (int32_t c = 0; c < row.ColumnCount; ++c) {
    if (skip > 0) {
      --skip;
      continue;
    }
    RTFCell& cell = GetRTFCell(rowIndex, c);
    if (cell.CellsToSpan > 1) {
      // The covered cells' texts follow in their order, a blank apart, as
      // the page shows them side by side.
      for (int32_t k = 1; k < cell.CellsToSpan; ++k) {
        const RTFCell& covered = GetRTFCell(rowIndex, c + k);
        if (!cell.Text.empty() && !covered.Text.empty()) cell.Text += ' ';
        cell.Text += covered.Text;
        cell.LeftBorder = std::max(cell.LeftBorder, covered.LeftBorder);
        cell.RightBorder = std::max(cell.RightBorder, covered.RightBorder);
        cell.TopBorder = std::max(cell.TopBorder, covered.TopBorder);
        cell.BottomBorder = std::max(cell.BottomBorder, covered.BottomBorder);
      }
      skip = cell.CellsToSpan - 1;
    }
    const std::pair<int16_t, const char*> borders[] = {{cell.BottomBorder, "\\clbrdrb\\brdrw"},
                                                       {cell.TopBorder, "\\clbrdrt\\brdrw"},
                                                       {cell.RightBorder, "\\clbrdrr\\brdrw"},
                                                       {cell.LeftBorder, "\\clbrdrl\\brdrw"}};
    for (const auto& [width, word] : borders)
      if (width != 0) definitions += word + IntText(width) + "\\brdrs";
    definitions += cell.VerticalAlignment == 1   ? "\\clvertalc"
                   : cell.VerticalAlignment == 2 ? "\\clvertalb"
                                                 : "\\clvertalt";
    if (cell.VerticalMerge == RTFVerticalMerge::First) definitions += "\\clvmgf";
    if (cell.VerticalMerge == RTFVerticalMerge::Continued) definitions += "\\clvmrg";
    if (cell.Wrap == 0) definitions += "\\clNoWrap";
    double factor = cell.Column + cell.CellsToSpan;
    if (factor == 0 && row.ColumnCount == 1) factor = 1;
    const double shift = row.EdgeShifts.empty() || factor < 1
                             ? 0
                             : row.EdgeShifts.at(static_cast<size_t>(factor) - 1) * 1440 / 2540;
    const double edge = columnWidth * factor + shift + row.Left;
    definitions += std::string(kCrLf) + "\\cellx" + FormatRTFNumber(edge) + kCrLf;
    contents += cell.Justification == 1 ? "\\qc" : cell.Justification == 2 ? "\\qr" : "\\ql";
    contents += "\\intbl \\f" + IntText(cell.FontIndex) + "\\fs" + IntText(cell.FontSize) + "{" +
                GetRTFFontStyleCodes(cell.Text, cell.Bold, cell.Underline, cell.Italic) + "}" +
                "\\cell" + kCrLf;
  }
  return "\\trowd\\tgraph" + IntText(gap) + "\\trrh" + IntText(row.Height) + "\\trleft" +
         IntText(row.Left) + kCrLf +
         "\\trpaddb12\\trpaddt10\\trpaddl50\\trpaddr50\\trpaddfb3\\trpaddft3\\trpaddfr3\\trpaddfl"
         "3" +
         kCrLf + definitions + contents + "\\row";
}

void WriteRTFPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex) {
  const PLPage& page = document.Pages.at(pageIndex);
  if (page.RowCount == 0 || page.ColumnCount == 0) return;
  InitRTFPageGrid(page.RowCount, page.ColumnCount);
  for (int32_t t = 0; t < page.TextCount; ++t) {
    const PLTextEntity& text = page.Texts.at(t);
    const std::string escaped = EscapeRTFText(text.Text);
    const PLFontGroup& entry = GetRTFFontIndex(text.Font);
    RTFCell& cell = GetRTFCell(text.RowIndex, text.ColumnIndex);
    cell = RTFCell{};
    cell.Row = text.RowIndex;
    cell.Column = text.ColumnIndex;
    cell.Text = escaped;
    cell.Bold = entry.Bold;
    cell.Underline = entry.Underline;
    cell.Italic = entry.Italic;
    cell.FontIndex = static_cast<int16_t>(entry.Color);
    cell.FontSize = CheckedInt16(entry.Size * 2);
    cell.Wrap = text.TextWrap;
    cell.Justification = text.HorizontalJustify;
    cell.VerticalAlignment = text.VerticalAlignment;
    cell.CellsToSpan = text.CellsToSpan;
    if (text.TextWrap == 0) {
      // The widest of its lines, as the PDF draws them.
      PLFontGroup font = text.Font;
      size_t start = 0;
      while (start <= text.Text.size()) {
        const size_t end = std::min(text.Text.find('\n', start), text.Text.size());
        const std::string line = WithoutTrailingReturn(text.Text.substr(start, end - start));
        cell.TextWidth = std::max(
            cell.TextWidth, GetDisplayTextWidth(document, surfaces, line, font, kTargetPDF, kTrue));
        start = end + 1;
      }
    } else if (text.Text.find('\n') == std::string::npos) {
      // A text that may wrap but stands on one line of the page (its
      // blanks at either end left out there) is kept on one line too.
      PLFontGroup font = text.Font;
      const size_t first = text.Text.find_first_not_of(' ');
      const std::string trimmed =
          first == std::string::npos
              ? std::string()
              : text.Text.substr(first, text.Text.find_last_not_of(' ') - first + 1);
      const PLColumn& lastColumn = page.Columns.at(
          std::min(text.ColumnIndex + std::max(text.CellsToSpan, 1), page.ColumnCount) - 1);
      const double available =
          lastColumn.X + lastColumn.Width - page.Columns.at(text.ColumnIndex).X - 100;
      if (!trimmed.empty() &&
          GetDisplayTextWidth(document, surfaces, trimmed, font, kTargetPDF, kTrue) < available)
        cell.TextWidth = GetDisplayTextWidth(document, surfaces, text.Text, font, kTargetPDF, kTrue);
    }
  }
  ApplyRTFCellBorders(page);
  PlaceRTFImagesAndDrawSpaces(document, surfaces, pageIndex);
  for (int32_t r = 0; r < page.RowCount; ++r)
    FitRTFNoWrapTexts(r, page.PrintableWidth / page.ColumnCount);
  SetRTFRowHeights(page);
  // A page after the first begins with a break and the least paragraph
  // a reader lays out; a paragraph ending the page before would need room
  // of its own below a full page.
  if (pageIndex > 0) tRtf.PageText += std::string("\\pard\\plain\\pagebb") + kLeastParagraph + "\\par" + kCrLf;
  AppendRTFParagraph(BuildRTFTable(), true);
  tRtf.BodyText += tRtf.PageText + kCrLf;
}

std::string BuildRTFFontTable() {
  std::string table;
  for (size_t i = 0; i + 1 < tRtf.Fonts.size(); ++i)
    table += "{\\f" + IntText(static_cast<long long>(i)) + "\\fnil\\fcharset0 " +
             tRtf.Fonts[i].Name + ";}" + kCrLf;
  return table;
}

std::string BuildRTFDocument(const PLDocument& document) {
  const auto margin = [](double value) {
    return IntText(static_cast<long long>(RoundEven(std::round(value) * 1440 / 2540)));
  };
  std::string text = std::string("{") + "\\rtf1" + "\\ansi\\ansicpg1252\\uc1" + kCrLf +
                     "{\\fonttbl" + BuildRTFFontTable() + "}" + kCrLf;
  if (tRtf.Landscape == kTrue) text += "\\landscape";
  text += "\\paperw" + IntText(tRtf.PaperWidth) + "\\paperh" + IntText(tRtf.PaperHeight) +
          "\\margl" + margin(document.MarginLeft) + "\\margr" + margin(document.MarginRight) +
          "\\margt" + margin(document.MarginTop) + "\\margb" + margin(document.MarginBottom);
  // A reader ends the document with a paragraph after the last table: the
  // least one, so that a full last page keeps it.
  return text + tRtf.BodyText + "\\pard\\plain" + kLeastParagraph + "\\par}";
}

void ExportDocumentToRTF(PLDocument& document, PLViewSurfaces& surfaces, const std::string& path,
                         int16_t toClipboard) {
  ExportGuard guard;
  if (!ExportMayStart(guard)) return;
  if (toClipboard != kTrue && ExportTargetRefused(path)) return;
  ErrorTrap trap = LibraryTrap("exporting Rich Text Format document");
  tRtf = RtfWriterState{};
  tRtf.ToClipboard = toClipboard;
  tRtf.Path = path;
  SetRTFPaperSize(document.PaperSizeIndex, document.PaperOrientationIndex);
  for (int32_t i = 0; i < document.PageCount; ++i) {
    const size_t bodyBefore = tRtf.BodyText.size();
    // A retry writes the page again from the start.
    const bool goOn = trap.Run([&] {
      tRtf.BodyText.resize(bodyBefore);
      WriteRTFPage(document, surfaces, i);
    });
    if (!goOn) return;
  }
  trap.Run([&] {
    tRtf.DocumentText = BuildRTFDocument(document);
    bool questionMarked = false;
    const std::string bytes = Utf8ToCp1252ForReading(tRtf.DocumentText, &questionMarked);
    if (toClipboard == kTrue) {
      auto* mime = new QMimeData;
      mime->setData("text/rtf", QByteArray::fromStdString(bytes));
      mime->setData("application/rtf", QByteArray::fromStdString(bytes));
      QGuiApplication::clipboard()->setMimeData(mime);
      return;
    }
    WriteExportFileAndTell(path, bytes + kCrLf, questionMarked);
  });
}

}  // namespace varnel
