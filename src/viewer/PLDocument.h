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
  double Offset = 0;  // Y less the top margin, as summed when the row was placed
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
  std::string Caption;    // kept with the record; no drawer reads it
  std::string ImagePath;  // empty: no background
  double ImageScale = 0;
  int16_t FitScale = 0;
  int16_t IgnoreMargins = 0;
};

// The vector entities of a draw space, in world units (Y upwards).
struct PLDrawSpaceLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Thickness = 0;
  int32_t LineStyle = 0;
  int32_t LineColor = 0;
};

struct PLDrawSpaceText {
  double X = 0, Y = 0;
  std::string Text;
  PLFontGroup Font;
  int16_t HorizontalJustify = 0;
  int16_t VerticalAlignment = 0;
  double PadByTextHeightMultiplier = 0;
  int32_t TextColor = 0;
};

struct PLDrawSpaceCircle {
  double CenterX = 0, CenterY = 0;
  double RadiusX = 0, RadiusY = 0;  // a point on the circle, as given
  double Radius = 0;
  double Thickness = 0;
  int32_t LineStyle = 0;
  int32_t LineColor = 0;
};

struct PLDrawSpaceArc {
  double P0X = 0, P0Y = 0, P1X = 0, P1Y = 0, P2X = 0, P2Y = 0;
  double Radius = 0, CenterX = 0, CenterY = 0;
  double StartAngle = 0, MidAngle = 0, EndAngle = 0;  // radians in [0, 2 pi)
  double Thickness = 0;
  int32_t LineStyle = 0;
  int32_t LineColor = 0;
};

struct PLDrawSpacePolyline {
  std::vector<PLPoint2D> Points;
  int32_t PointCount = 0;
  double Thickness = 0;
  int32_t LineStyle = 0;
  int32_t LineColor = 0;
};

struct PLDrawSpaceBezier {
  std::vector<PLPoint2D> Points;
  int32_t PointCount = 0;
  int32_t StartOffset = 0;
  PLFontGroup Font;  // stays empty
  double Thickness = 0;
  int32_t LineStyle = 0;
  int32_t LineColor = 0;
};

struct PLDrawSpaceTextLeader {
  double TextX = 0, TextY = 0;
  std::string Text;
  PLFontGroup Font;
  int16_t HorizontalJustify = 0;
  int16_t VerticalAlignment = 0;
  double PadByTextHeightMultiplier = 0;
  int16_t Reserved = 0;
  double LeaderX = 0, LeaderY = 0;
  int32_t TextColor = 0;
  int32_t LeaderColor = 0;
};

struct PLDrawSpaceDimAngular {
  double P0X = 0, P0Y = 0, P1X = 0, P1Y = 0, P2X = 0, P2Y = 0, P3X = 0, P3Y = 0;
  PLFontGroup Font;
  int32_t TextHorzJustification = 0;
  int32_t TextVertAlignment = 0;
  int32_t TextColor = 0;
  int32_t DimColor = 0;
  int32_t SymbolIndex = 0;
  std::string Format;
};

struct PLDrawSpaceDimension {
  double Ray1X = 0, Ray1Y = 0, Ray2X = 0, Ray2Y = 0;
  double DimX = 0, DimY = 0;
  PLFontGroup Font;
  int32_t TextHorzJustification = 0;
  int32_t TextVertAlignment = 0;
  int32_t TextColor = 0;
  int32_t DimColor = 0;
  int32_t SymbolIndex = 0;
  std::string Format;
};

// A vector drawing laid over a block of cells: its world extents, the
// mapping from world to page that fitting or scaling computes, and its
// entities.
struct PLDrawSpace {
  int32_t StartRowIndex = 0;
  int32_t StartColumnIndex = 0;
  int32_t EndRowIndex = 0;
  int32_t EndColumnIndex = 0;
  double Width = 0;   // the cell block, 1/100 mm
  double Height = 0;
  double OffsetX = 0;  // 1/100 mm
  double OffsetY = 0;
  int16_t UnitsIndex = 0;  // the world unit (PLUnits)
  double ScaleMarginPercent = 0;
  double Scale = 0;
  double ScaleX = 0;  // 1/100 mm per world unit
  double ScaleY = 0;
  double WorldMinX = 0;
  double WorldMaxX = 0;
  double WorldMinY = 0;
  double WorldMaxY = 0;
  double WorldWidth = 0;
  double WorldHeight = 0;
  double OriginX = 0;
  double OriginY = 0;
  int16_t OriginGiven = 0;
  int16_t FitOrScale = 0;
  int32_t LineCount = 0;
  std::vector<PLDrawSpaceLine> Lines;
  int32_t TextCount = 0;
  std::vector<PLDrawSpaceText> Texts;
  int32_t CircleCount = 0;
  std::vector<PLDrawSpaceCircle> Circles;
  int32_t ArcCount = 0;
  std::vector<PLDrawSpaceArc> Arcs;
  int32_t PolylineCount = 0;
  std::vector<PLDrawSpacePolyline> Polylines;
  int32_t BezierCount = 0;
  std::vector<PLDrawSpaceBezier> Beziers;
  int32_t TextLeaderCount = 0;
  std::vector<PLDrawSpaceTextLeader> TextLeaders;
  int32_t DimAngularCount = 0;
  std::vector<PLDrawSpaceDimAngular> DimAngulars;
  int32_t DimensionCount = 0;
  std::vector<PLDrawSpaceDimension> Dimensions;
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
  // The rows above PlacedRowCount lie where their heights put them, from
  // the top margin PlacedMarginTop (see RowPositions.h).
  int32_t PlacedRowCount = 0;
  double PlacedMarginTop = 0;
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
