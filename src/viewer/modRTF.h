// The RTF writer: a paginated report document as one Rich Text Format
// document, every page a table of its grid with the texts in their cells,
// boxes as cell borders, and images and draw spaces as metafile pictures in
// the cells where they start. To a file or to the clipboard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

struct RTFRow {
  int32_t Height = 0;  // twips after \trrh (negative: exact)
  int32_t ColumnCount = 0;
  // The row's left position (\trleft), twips: its cells' left margin
  // (\trpaddl). A reader puts each cell one such margin left of the edges
  // written, so the cell edges are written that far right too, and the
  // cells stand where the page's columns do, between the page's margins.
  int32_t Left = 50;
  int32_t TableWidth = 0;  // 1/100 mm
  // A text that may not wrap is wider than the cells it can take: the row's
  // height is at least, not exactly, its height, so the wrapped text shows.
  bool GrowsToFit = false;
  // The height its letters take in a reader, with the cell margins and
  // borders, twips; the exact height is never less.
  int32_t LettersHeight = 0;
  // A picture fills it: its height stays as the page has it.
  bool HoldsPicture = false;
  // How far the right edge of each column lies right of its place among
  // equal columns, 1/100 mm; empty while the columns are equal. A text that
  // may not wrap widens its cell where it would not fit in its equal share.
  std::vector<double> EdgeShifts;
};

enum class RTFVerticalMerge : int16_t { None, First, Continued };

struct RTFCell {
  int32_t Column = 0;
  int32_t Row = 0;
  std::string Text;
  int16_t Bold = 0, Underline = 0, Italic = 0;
  int16_t FontIndex = 0;
  int16_t FontSize = 14;  // half points
  int16_t LeftBorder = 0, RightBorder = 0, TopBorder = 0, BottomBorder = 0;
  int16_t Wrap = 0;
  int16_t VerticalAlignment = 0;
  int16_t Justification = 0;
  int32_t CellsToSpan = 1;
  double TextWidth = 0;  // the text's width as the PDF shows it, 1/100 mm
  // A draw space's picture covers its rows: the cell of its first row opens
  // a vertical merge, the cells below it continue it.
  RTFVerticalMerge VerticalMerge = RTFVerticalMerge::None;
};

struct RtfWriterState {
  int16_t ToClipboard = 0;
  std::string Path;
  int32_t PaperWidth = 0;  // twips
  int32_t PaperHeight = 0;
  int16_t Landscape = 0;
  std::vector<PLFontGroup> Fonts{PLFontGroup{}};  // the last entry is the spare one
  std::string DocumentText;
  std::string BodyText;
  std::string PageText;
  std::vector<RTFRow> Rows;
  std::vector<RTFCell> Cells;
};

RtfWriterState& RtfState();

void ExportDocumentToRTF(PLDocument& document, PLViewSurfaces& surfaces, const std::string& path,
                         int16_t toClipboard);
void SetRTFPaperSize(int16_t paperSize, int16_t orientation);
void WriteRTFPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex);
// The cell of the current page's grid; raises 9 outside it.
RTFCell& GetRTFCell(int32_t row, int32_t column);
// A whole number, halves away from zero.
std::string FormatRTFNumber(double value);
std::string EscapeRTFText(const std::string& text);
const PLFontGroup& GetRTFFontIndex(const PLFontGroup& font);
std::string BuildRTFTableRow(int32_t rowIndex, int32_t gap);
// Lets each text of the row that may not wrap take in the free cells beside
// it until it fits, and where they are not enough, widen its cell with the
// room the cells beside it can spare; a row where one cannot fit grows to
// show it wrapped. Settles the height the row's letters take.
void FitRTFNoWrapTexts(int32_t rowIndex, double columnWidth);
// Rows whose exact height would cut their letters get the height the
// letters take; rows with room beyond their letters give it back, so the
// page keeps its height and its page count.
void FitRTFRowHeightsToLetters();
std::string GetRTFFontStyleCodes(const std::string& text, int16_t bold, int16_t underline,
                                 int16_t italic);
std::string BuildRTFFontTable();
// The whole document: header, page setup, the pages and the closing brace.
std::string BuildRTFDocument(const PLDocument& document);

// Pictures (images as metafiles of their bitmap, draw spaces as metafiles
// drawn by the draw-space drawers with render target 5).
void PlaceRTFImagesAndDrawSpaces(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex);
// An image at `scale` of its size (the image entity's scale).
std::string BuildRTFImagePicture(const std::string& path, double scale);
std::string BuildRTFDrawSpacePicture(PLDocument& document, PLViewSurfaces& surfaces,
                                     int32_t pageIndex, int32_t drawSpaceIndex);

}  // namespace varnel
