// The DXF writer: every page of a report document as one drawing file of
// release 12 ("AC1009"), drawn through the page drawers with render target 7.
// The drawers call the entity and dimension writers, which append lines to
// the page's ENTITIES and BLOCKS sections; each file is a list of lines,
// every value one line, so no text can add lines or group codes to it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

struct DxfWriterState {
  int32_t DefaultDXFUnit = -1;  // a PLUnits code, or -1: ask at every export
  std::array<std::array<uint8_t, 3>, 256> ColorTable{};
  double UnitScale = 0;  // drawing units per document unit
  int16_t InsUnits = 0;
  int32_t ExtentX = 0;
  int32_t ExtentY = 0;
  std::vector<std::string> Entities;
  std::vector<std::string> Blocks;
  std::string BlockLayer;
  int32_t HandleCounter = 0;
  int32_t BlockCounter = 0;
};

// The thread's DXF state (shared by every control on the thread).
DxfWriterState& DxfState();

// The unit dialog as the export shows it; returns the picked PLUnits code.
// The default shows frmDXFExportOptions through the modal seam.
using DxfUnitAsker = int32_t (*)();
void SetDXFUnitAsker(DxfUnitAsker asker);  // nullptr: the dialog

void ExportDocumentToDXF(PLDocument& document, PLViewSurfaces& surfaces, const std::string& path,
                         int32_t& unit);
// False (after the message) for a unit code outside 4 to 8.
bool SetDXFUnitsAndExtents(int16_t paperSize, int16_t orientation, int32_t unit);
void InitDXFColorTable();
// The HEADER and TABLES sections, as lines.
std::vector<std::string> BuildDXFHeaderAndTables();
// The file's lines: header and tables, blocks, entities and "EOF".
std::vector<std::string> BuildDXFFileLines();
// Writes the file of the lines; false, after the message naming the path and
// the cause, when the system refused it. `questionMarked` is set when a text
// has "?" for a character without a byte in the code page.
bool WriteDXFFile(const std::string& path, bool& questionMarked);

void WriteDXFLine(const std::string& layer, float x1, float y1, float x2, float y2, float thickness,
                  int32_t lineStyle, int32_t color);
void WriteDXFCircle(const std::string& layer, float centerX, float centerY, float radius,
                    float thickness, int32_t lineStyle, int32_t color);
void WriteDXFArc(const std::string& layer, float centerX, float centerY, float radius,
                 float startAngle, float endAngle, float thickness, int32_t lineStyle,
                 int32_t color);
void WriteDXFPolyline(const std::string& layer, const std::vector<float>& x,
                      const std::vector<float>& y, int32_t pointCount, float thickness,
                      int32_t lineStyle, int32_t color);
void WriteDXFText(const std::string& layer, float x, float y, int32_t fontIndex, float textHeight,
                  const std::string& text, float textWidth, int32_t color);
void WriteDXFLinearDimension(const std::string& layer, const std::vector<PLPoint2D>& points,
                             const std::string& text);
void WriteDXFAngularDimension(const std::string& layer, const std::vector<PLPoint2D>& points,
                              const std::vector<PLPoint2D>& arc1,
                              const std::vector<PLPoint2D>& arc2,
                              const std::vector<PLPoint2D>& arrow1,
                              const std::vector<PLPoint2D>& arrow2, const std::string& text);

int32_t GetFontIndexFromName(const std::string& name);
std::string GetDXFColorIndex(int32_t color);
std::string GetDXFLineTypeName(int32_t lineStyle);
std::string GetDXFTextStyleName(int32_t fontIndex);
std::string GetDXFHandle(int32_t value);
// A text as one value line: CR and LF become blanks ("|" stays a character).
std::string DXFValueLine(const std::string& text);

// One line of a page text on the layer "DOCUMENT" (render target 7).
void DrawDXFTextLine(PLDocument& document, PLViewSurfaces& surfaces, const PlacedTextLine& line);

}  // namespace varnel
