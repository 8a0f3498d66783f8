// The report document a control holds: pages as grids of rows and equal
// columns with their texts, boxes, images and draw spaces, the background
// image and the document information. Plain records; lengths in 1/100 mm
// from the paper's top-left corner, Y downwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/PelloraTypes.h"

namespace varnel {

struct PLRow {
  double Y = 0;
  double Height = 0;
};

struct PLColumn {
  double X = 0;
  double Width = 0;
};

struct PLTextEntity {
  int32_t RowIndex = 0;
  int32_t ColumnIndex = 0;
  int32_t CellsToSpan = 0;
  int16_t HorizontalJustify = 0;
  int16_t VerticalAlignment = 0;
  int16_t TextWrap = 0;
  std::string Text;
  PLFontGroup Font;
};

struct PLBoxEntity {
  int32_t StartRowIndex = 0;
  int32_t StartColumnIndex = 0;
  int32_t EndRowIndex = 0;
  int32_t EndColumnIndex = 0;
  int16_t BorderTop = 0;
  int16_t BorderLeft = 0;
  int16_t BorderRight = 0;
  int16_t BorderBottom = 0;
  int32_t Color = 0;
  int16_t Thickness = 0;
  int32_t FillColor = -1;
};

struct PLImageEntity {
  int32_t RowIndex = 0;
  int32_t ColumnIndex = 0;
  int16_t HorizontalJustify = 0;
  std::string Caption;  // kept with the record; no drawer reads it
  int32_t ColumnsToSpan = 0;
  std::string ImagePath;
  double ImageScale = 0;
  int16_t FitScale = 0;
};

struct PLBackgroundImage {
  int16_t HorizontalJustify = 0;
  int16_t VerticalAlignment = 0;
  std::string Caption;  // kept with the record; no drawer reads it
  std::string ImagePath;  // empty: no background
  double ImageScale = 0;
  int16_t FitScale = 0;
  int16_t IgnoreMargins = 0;
};

// A draw space's cell block. Its world mapping and vector entities come with
// the draw-space builders and drawers; pagination needs only the block.
struct PLDrawSpace {
  int32_t StartRowIndex = 0;
  int32_t StartColumnIndex = 0;
  int32_t EndRowIndex = 0;
  int32_t EndColumnIndex = 0;
};

struct PLPage {
  double Top = 0;
  double PrintableHeight = 0;
  double Left = 0;
  double PrintableWidth = 0;
  int32_t RowCount = 0;
  int32_t ColumnCount = 0;
  std::vector<PLRow> Rows;
  std::vector<PLColumn> Columns;
  int32_t FitRowIndex = -1;
  std::vector<PLTextEntity> Texts;
  int32_t TextCount = 0;
  std::vector<PLBoxEntity> Boxes;
  int32_t BoxCount = 0;
  std::vector<PLImageEntity> Images;
  int32_t ImageCount = 0;
  std::vector<PLDrawSpace> DrawSpaces;
  int32_t DrawSpaceCount = 0;
};

struct PLDocument {
  int16_t PaperOrientationIndex = 0;
  int16_t PaperSizeIndex = 0;
  int16_t UnitsIndex = 0;
  double MarginTop = 0;
  double MarginLeft = 0;
  double MarginRight = 0;
  double MarginBottom = 0;
  double PageHeight = 0;
  double PageWidth = 0;
  int32_t CurrentPage = 0;
  int32_t PageCount = 0;
  std::vector<PLPage> Pages{PLPage{}};  // one empty page while there is none
  int16_t ViewTarget = 0;
  PLBackgroundImage Background;
  std::string Title;
  std::string Subject;
  std::string Author;
  std::string Creator;
  std::string Producer;
  std::string CreationDate;
  std::string EmailSubject;
  std::string EmailRecipient;
  std::string EmailMessage;
  double Zoom = 1;
  // Set by the control once a document has been created; clearing the
  // document keeps it.
  int16_t Initialized = 0;
};

}  // namespace varnel
