#include "viewer/modDXF.h"

#include <cmath>
#include <cstdio>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/modMVBasicDataFunctions.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/qt/WaitCursor.h"
#include "viewer/ExportTarget.h"
#include "viewer/FixedPointText.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/WriterHooks.h"
#include "viewer/frmDXFExportOptions.h"
#include "viewer/modPage.h"

namespace varnel {
namespace {

thread_local DxfWriterState tDxf;
thread_local DxfUnitAsker tAsker = nullptr;

using Lines = std::vector<std::string>;

// Splits a fixed framing text at every "|" into lines (empty lines kept).
Lines SplitFixed(const std::string& text) {
  Lines lines;
  size_t start = 0;
  for (;;) {
    const size_t bar = text.find('|', start);
    if (bar == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
}

void Append(Lines& to, const Lines& lines) { to.insert(to.end(), lines.begin(), lines.end()); }

// Every coordinate, length and angle passes through single precision.
std::string Num(double value) {
  return FixedPointText(static_cast<double>(static_cast<float>(value)), 1, 15);
}
std::string NumDouble(double value) { return FixedPointText(value, 1, 15); }

std::string X(const PLPoint2D& p) { return Num(p.X); }
std::string Y(const PLPoint2D& p) { return Num(p.y); }

// The next handle, as text, advancing the counter.
std::string TakeHandle() { return GetDXFHandle(tDxf.HandleCounter++); }

// The HEADER and TABLES chunks; two of them take the export's values.
constexpr size_t kInsUnitsChunk = 3;
constexpr size_t kLimMaxChunk = 7;
const char* const kHeaderChunks[] = {
    "  0|SECTION|  2|HEADER|  9",
    "$ACADVER|  1|AC1009|  9",
    "$INSBASE| 10|0.0| 20|0.0| 30|0.0|  9",
    "",  // $INSUNITS
    "$EXTMIN| 10|  0| 20|  0| 30|  0|  9",
    "$EXTMAX| 10|368| 20|326| 30|0.0|  9",
    "$LIMMIN| 10|0.0| 20|0.0|  9",
    "",  // $LIMMAX
    "$ORTHOMODE| 70|     1|  9",
    "$DIMSCALE| 40|8.0|  9",
    "$DIMSTYLE|  2|STANDARD|  9|$DIMTXT| 40|0.0018| 9",
    "$FILLETRAD| 40|0.0|  9",
    "$PSLTSCALE| 70|     1|  0",
    "ENDSEC|  0",
    "SECTION|  2|TABLES|  0",
    "TABLE|  2|VPORT| 70|     2|  0|VPORT|  2|*ACTIVE| 70|     0| 10|0.0| 20|0.0| 11|1.0| 21|1.0| "
    "12|50.0| 22|50.0| 13|0.0| 23|0.0| 14|1.0| 24|1.0| 15|0.0| 25|0.0| 16|0.0| 26|0.0| 36|1.0| "
    "17|0.0| 27|0.0| 37|0.0| 40|100.0| 41|1.55| 42|50.0| 43|0.0| 44|0.0| 50|0.0| 51|0.0| 71|     "
    "0| 72|   100| 73|     1| 74|     1| 75|     0| 76|     0| 77|     0| 78|     0|  0|ENDTAB|  0",
    "TABLE|  2|LTYPE| 70|     1|  0",
    "LTYPE|  2|CONTINUOUS|  70|     0|  3|PelloraDXFExport| 72|    65| 73|     0| 40|0.0|  0",
    "LTYPE|  2|DASHDOTDOT| 70|     0|  3|PelloraDXFExport| 72|    65| 73|     6| 40|     0.732|  "
    "49 |      0.34|  49|     -0.07 |  49 |     0.126| 49|     -0.0|  49|     0.126|  49|     "
    "-0.07|  0",
    "LTYPE|  2|DASH| 70|     0|  3|PelloraDXFExport| 72|    65| 73|     6| 40|     1.29|  49 |    "
    "  0.36|  49|     -0.07 |  49 |      0.36| 49|     -0.07|  49|      0.36|  49|     -0.07|  0",
    "LTYPE|  2|DASHDOT| 70|     0|  3|PelloraDXFExport| 72|    65| 73|     4| 40|     0.606|  49|  "
    "   0.126| 49|     -0.07|  49|     0.34|  49|     -0.07|  0",
    "LTYPE|  2|DOT| 70|     0|  3|PelloraDXFExport| 72|    65| 73|     6| 40|     0.588| 49|     "
    "0.126| 49|     -0.07|  49|     0.126| 49|     -0.07|  49|     0.126|  49|     -0.07|  0 "
    "|ENDTAB|  0",
    "TABLE|  2|STYLE| 70|  2|  0|STYLE|  2|PL-ARIAL| 70|  0| 40|0.2| 41|1.0| 50|0.0| 71|  0| "
    "42|0.2|  3|ARIAL|  4||  0|STYLE|  2|PL-TIMESNEWROMAN| 70|  0| 40|0.2| 41|1.0| 50|0.0| 71|  "
    "0| 42|0.2|  3|TIMES NEW ROMAN|  4||  0|STYLE|  2|PL-COURIERNEW| 70|  0| 40|0.2| 41|1.0| "
    "50|0.0| 71|  0| 42|0.2|  3|COURIER NEW|  4||  0|ENDTAB|  0",
    "TABLE|  2|LAYER| 70|     3|  0|LAYER|  2|0| 70|     0| 62|     7|  6|CONTINUOUS|  "
    "0|LAYER|  2|DRAWSPACE| 70|     0| 62|     7|  6|CONTINUOUS|  0|LAYER|  2|DEFPOINTS| 70|    "
    " 0| 62|     7| 6|CONTINUOUS|  0|ENDTAB|  0",
    "TABLE|  2|VIEW| 70|     0|  0|ENDTAB|  0",
    "TABLE|  2|DIMSTYLE| 70|     1|  0|DIMSTYLE|  2|STANDARD| 70|     0|  3||  4||  5||  6||  "
    "7|| 40|1.0| 41|0.18| 42|0.0625| 43|0.38| 44|0.18| 45|0.0| 46|0.0| 47|0.0| 48|0.0|140|0.18|"
    "141|0.09|142|0.0|143|25.4|144|1.0|145|0.0|146|1.0|147|0.09| 71|     0| 72|     0| 73|     "
    "1| 74|     1| 75|     0| 76|     0| 77|     0| 78|     0|170|     0|171|     2|172|     "
    "0|173|     0|174|     0|175|     0|176|     0|177|     0|178|     0|  0|ENDTAB|  0",
    "ENDSEC|  0",
};

// The level table of the palette's hues: strongest channel, and the weakest
// and moving values of the full and the pale tint.
struct Level {
  int M;
  int full[4];  // W, v(1), v(2), v(3)
  int pale[4];
};
constexpr Level kLevels[5] = {
    {255, {0, 63, 127, 191}, {170, 191, 212, 234}}, {189, {0, 46, 94, 141}, {126, 141, 157, 173}},
    {129, {0, 31, 64, 96}, {86, 96, 107, 118}},     {104, {0, 25, 52, 78}, {69, 78, 86, 95}},
    {79, {0, 19, 39, 59}, {53, 59, 66, 73}},
};

Lines DimensionBlockStart(const std::string& block) {
  return {"BLOCK", "  8", "0",   "  2", "*" + block, " 70",       "     1", " 10", " 0.0",
          " 20",   "0.0", " 30", "0.0", "  3",       "*" + block, "  1",    "",    "  0"};
}

Lines BlockLine(const PLPoint2D& a, const PLPoint2D& b) {
  return {"LINE", "  5", TakeHandle(), " 8", tDxf.BlockLayer, " 62", "     0", " 10", X(a),
          " 20",  Y(a),  " 30",        " 0", " 11",           X(b),  " 21",    Y(b),  " 31",
          " 0",   "  0"};
}

Lines BlockSolid(const PLPoint2D& a, const PLPoint2D& b, const PLPoint2D& c, const PLPoint2D& d) {
  return {"SOLID", "  5",    TakeHandle(), " 8",  tDxf.BlockLayer,
          " 62",   "     0", " 10",        X(a),  " 20",
          Y(a),    " 30",    " 0",         " 11", X(b),
          " 21",   Y(b),     " 31",        " 0",  " 12",
          X(c),    " 22",    Y(c),         " 32", " 0",
          " 13",   X(d),     " 23",        Y(d),  " 33",
          " 0",    "  0"};
}

double Distance(const PLPoint2D& a, const PLPoint2D& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.y - b.y) * (a.y - b.y));
}

// The TEXT at the insertion point, then the three definition points and the
// block's end; the handle counter then skips two values.
Lines BlockTextPointsAndEnd(const PLPoint2D& insertion, double height, const std::string& text,
                            const PLPoint2D& first, const PLPoint2D& second,
                            const PLPoint2D& third) {
  Lines lines{"TEXT",
              "  5",
              TakeHandle(),
              " 8",
              tDxf.BlockLayer,
              "62",
              "     0",
              " 10",
              X(insertion),
              " 20",
              Y(insertion),
              " 30",
              " 0",
              " 40",
              NumDouble(height),
              " 1",
              text == "None" ? "<>" : DXFValueLine(text)};
  Append(lines, {" 7", "ARIAL", " 0", "POINT", " 5", TakeHandle(), " 8", "DEFPOINTS", " 62", "  0",
                 " 10", X(first), " 20", Y(first), " 30", " 0", "  0"});
  for (const PLPoint2D* p : {&second, &third})
    Append(lines, {"POINT", " 5", TakeHandle(), " 8", "DEFPOINTS", " 62", "     0", " 10", X(*p),
                   " 20", Y(*p), " 30", " 0", "  0"});
  Append(lines, {"ENDBLK", "  5", TakeHandle(), "  8", "0", "  0"});
  tDxf.HandleCounter += 2;
  ++tDxf.BlockCounter;
  return lines;
}

const Lines kDimensionStyleOverride{"1001",  "ACAD", "1000", "DSTYLE", "1002", "{",  "1070",
                                    "  279", "1070", "  1",  "1002",   "}",    "  0"};

int32_t AskUnitWithDialog() {
  frmDXFExportOptions dialog;
  dialog.ShowModal();
  return dialog.GetDXFUnitIndex();
}

}  // namespace

DxfWriterState& DxfState() { return tDxf; }
void SetDXFUnitAsker(DxfUnitAsker asker) { tAsker = asker; }

std::string GetDXFHandle(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
  return text;
}

std::string DXFValueLine(const std::string& text) {
  std::string line = text;
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

void InitDXFColorTable() {
  auto& table = tDxf.ColorTable;
  table[0] = {0, 0, 0};
  const std::array<uint8_t, 3> first[] = {{255, 0, 0},     {255, 255, 0}, {0, 255, 0},
                                          {0, 255, 255},   {0, 0, 255},   {255, 0, 255},
                                          {255, 255, 255}, {65, 65, 65},  {128, 128, 128}};
  for (int i = 0; i < 9; ++i) table[1 + i] = first[i];
  for (int h = 0; h < 24; ++h) {
    const int sector = h / 4;
    const int k = h % 4;
    for (int j = 0; j < 5; ++j) {
      for (int t = 0; t < 2; ++t) {
        const int* values = t == 0 ? kLevels[j].full : kLevels[j].pale;
        const auto v = [&](int step) { return step >= 4 ? kLevels[j].M : values[step]; };
        const int M = kLevels[j].M;
        const int W = values[0];
        int rgb[3];
        switch (sector) {
          case 0:
            rgb[0] = M;
            rgb[1] = v(k);
            rgb[2] = W;
            break;
          case 1:
            rgb[0] = v(4 - k);
            rgb[1] = M;
            rgb[2] = W;
            break;
          case 2:
            rgb[0] = W;
            rgb[1] = M;
            rgb[2] = v(k);
            break;
          case 3:
            rgb[0] = W;
            rgb[1] = v(4 - k);
            rgb[2] = M;
            break;
          case 4:
            rgb[0] = v(k);
            rgb[1] = W;
            rgb[2] = M;
            break;
          default:
            rgb[0] = M;
            rgb[1] = W;
            rgb[2] = v(4 - k);
            break;
        }
        table[10 + 10 * h + 2 * j + t] = {static_cast<uint8_t>(rgb[0]),
                                          static_cast<uint8_t>(rgb[1]),
                                          static_cast<uint8_t>(rgb[2])};
      }
    }
  }
  const uint8_t greys[] = {51, 80, 105, 130, 190, 255};
  for (int i = 0; i < 6; ++i) table[250 + i] = {greys[i], greys[i], greys[i]};
}

std::string GetDXFColorIndex(int32_t color) {
  const int32_t red = color % 256;
  const int32_t green = (color / 256) % 256;
  const int32_t blue = color / 65536;
  double best = 3.0;
  int32_t index = 0;
  for (int32_t i = 0; i < 256; ++i) {
    const auto& entry = tDxf.ColorTable[i];
    const double distance = std::abs(entry[0] - red) / 255.0 + std::abs(entry[1] - green) / 255.0 +
                            std::abs(entry[2] - blue) / 255.0;
    if (distance < best) {
      best = distance;
      index = i;
    }
  }
  return IntText(index);
}

std::string GetDXFLineTypeName(int32_t lineStyle) {
  switch (lineStyle) {
    case 0:
      return "CONTINUOUS";
    case 1:
      return "DASH";
    case 2:
      return "DOT";
    case 3:
      return "DASHDOT";
    default:
      return {};
  }
}

std::string GetDXFTextStyleName(int32_t fontIndex) {
  switch (fontIndex) {
    case 0:
      return "PL-TIMESNEWROMAN";
    case 1:
      return "PL-ARIAL";
    case 2:
      return "PL-COURIERNEW";
    default:
      return {};
  }
}

int32_t GetFontIndexFromName(const std::string& name) {
  if (name == "Times New Roman") return 0;
  if (name == "Arial") return 1;
  if (name == "Courier" || name == "Courier New" || name == "Calibri") return 2;
  return 0;
}

bool SetDXFUnitsAndExtents(int16_t paperSize, int16_t orientation, int32_t unit) {
  const UnitFactors& units = Units();
  switch (unit) {
    case idPLUnitsFoot:
      tDxf.UnitScale = 1 / (units.UnitsPerInch * 12);
      tDxf.InsUnits = 2;
      break;
    case idPLUnitsInch:
      tDxf.UnitScale = 1 / units.UnitsPerInch;
      tDxf.InsUnits = 1;
      break;
    case idPLUnitsMillimeter:
      tDxf.UnitScale = 1 / units.UnitsPerMillimeter;
      tDxf.InsUnits = 4;
      break;
    case idPLUnitsCentimeter:
      tDxf.UnitScale = 1 / units.UnitsPerCentimeter;
      tDxf.InsUnits = 5;
      break;
    case idPLUnitsMeter:
      tDxf.UnitScale = 1 / (units.UnitsPerCentimeter * 100);
      tDxf.InsUnits = 6;
      break;
    default:
      ShowMessage(
          "", "An improper DXF unit has been selected and can not be processed. Aborting export.");
      return false;
  }
  double width = 8.5 * units.UnitsPerInch;
  double height = 11 * units.UnitsPerInch;
  if (paperSize == idPLPapersizeLegal) height = 14 * units.UnitsPerInch;
  if (paperSize == idPLPapersizeA4) {
    width = 21 * units.UnitsPerCentimeter;
    height = 29.7 * units.UnitsPerCentimeter;
  }
  if (orientation != idPLOrientationPortrait) std::swap(width, height);
  tDxf.ExtentX = static_cast<int32_t>(RoundEven(width * tDxf.UnitScale));
  tDxf.ExtentY = static_cast<int32_t>(RoundEven(height * tDxf.UnitScale));
  return true;
}

std::vector<std::string> BuildDXFHeaderAndTables() {
  Lines lines;
  for (size_t i = 0; i < std::size(kHeaderChunks); ++i) {
    if (i == kInsUnitsChunk)
      Append(lines, {"$INSUNITS", "  70", IntText(tDxf.InsUnits), "  9"});
    else if (i == kLimMaxChunk)
      Append(lines, {"$LIMMAX", " 10", IntText(tDxf.ExtentX), " 20", IntText(tDxf.ExtentY), "  9"});
    else
      Append(lines, SplitFixed(kHeaderChunks[i]));
  }
  return lines;
}

std::vector<std::string> BuildDXFFileLines() {
  Lines lines = BuildDXFHeaderAndTables();
  Append(lines, {"SECTION", "  2", "BLOCKS", "  0"});
  Append(lines, tDxf.Blocks);
  Append(lines, {"ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0"});
  Append(lines, tDxf.Entities);
  Append(lines, {"ENDSEC", "  0", "EOF"});
  return lines;
}

bool WriteDXFFile(const std::string& path, bool& questionMarked) {
  bool written = false;
  LibraryTrap("saving DXF export.").Run([&] {
    std::string bytes;
    for (const std::string& line : BuildDXFFileLines()) {
      bytes += Utf8ToCp1252ForReading(line, &questionMarked);
      bytes += "\r\n";
    }
    written = WriteExportFile(path, bytes);
  });
  return written;
}

void ExportDocumentToDXF(PLDocument& document, PLViewSurfaces& surfaces, const std::string& path,
                         int32_t& unit) {
  ExportGuard guard;
  if (!ExportMayStart(guard)) return;
  InstallWriterDrawingHooks();
  ErrorTrap trap = LibraryTrap("exporting document to DXF.");
  if (!trap.Run([&] {
        InitDXFColorTable();
        tDxf.HandleCounter = 60;
        tDxf.BlockCounter = 209;
        tDxf.Entities.clear();
        tDxf.Blocks.clear();
        tDxf.BlockLayer = "DRAWSPACE";
      }))
    return;
  if (tDxf.DefaultDXFUnit != -1) unit = tDxf.DefaultDXFUnit;
  if (unit == -1) {
    ArrowPointer arrow;
    unit = tAsker != nullptr ? tAsker() : AskUnitWithDialog();
  }
  const std::string folder = GetFolderFromPath(path);
  const std::string baseName = GetFileBaseName(path);
  if (!SetDXFUnitsAndExtents(document.PaperSizeIndex, document.PaperOrientationIndex, unit)) return;
  const auto pageFile = [&](int32_t i) {
    return folder + baseName + (document.PageCount > 1 ? "_Page" + IntText(i + 1) : std::string()) +
           ".dxf";
  };
  // The folder is tried before anything is drawn: a bad one is told once.
  if (ExportTargetRefused(pageFile(0))) return;
  const double zoom = document.Zoom;
  document.Zoom = 1.0;
  bool questionMarked = false;
  bool allWritten = true;
  for (int32_t i = 0; i < document.PageCount && allWritten; ++i) {
    const bool goOn = trap.Run([&] {
      tDxf.Entities.clear();
      tDxf.Blocks.clear();
      tDxf.BlockLayer = "DRAWSPACE";
      DrawPage(document, surfaces, i, kTargetDXF, kFalse);
      // A refused page has been told; the pages after it would meet the same.
      allWritten = WriteDXFFile(pageFile(i), questionMarked);
    });
    if (!goOn) {
      allWritten = false;
      break;
    }
  }
  document.Zoom = zoom;
  if (allWritten && questionMarked) {
    std::string files = pageFile(0);
    for (int32_t i = 1; i < document.PageCount; ++i) files += "\r\n" + pageFile(i);
    ShowMessage("File Export Warning", ReportQuestionMarksText(files));
  }
}

void WriteDXFLine(const std::string& layer, float x1, float y1, float x2, float y2, float,
                  int32_t lineStyle, int32_t color) {
  Append(tDxf.Entities, {"LINE",
                         "8",
                         layer,
                         " 6",
                         GetDXFLineTypeName(lineStyle),
                         " 62",
                         GetDXFColorIndex(color),
                         " 10",
                         Num(x1),
                         " 20",
                         Num(y1),
                         " 30",
                         "0",
                         " 11",
                         Num(x2),
                         " 21",
                         Num(y2),
                         " 31",
                         "0",
                         "0"});
}

void WriteDXFCircle(const std::string& layer, float centerX, float centerY, float radius, float,
                    int32_t lineStyle, int32_t color) {
  Append(tDxf.Entities,
         {"CIRCLE", "8", layer, " 6", GetDXFLineTypeName(lineStyle), " 62", GetDXFColorIndex(color),
          " 10", Num(centerX), " 20", Num(centerY), " 30", "0", " 40", Num(radius), "0"});
}

void WriteDXFArc(const std::string& layer, float centerX, float centerY, float radius,
                 float startAngle, float endAngle, float, int32_t lineStyle, int32_t color) {
  Append(tDxf.Entities, {"ARC",
                         "8",
                         layer,
                         " 6",
                         GetDXFLineTypeName(lineStyle),
                         " 62",
                         GetDXFColorIndex(color),
                         " 10",
                         Num(centerX),
                         " 20",
                         Num(centerY),
                         " 30",
                         "0",
                         " 40",
                         Num(radius),
                         " 50",
                         Num(startAngle),
                         " 51",
                         Num(endAngle),
                         "0"});
}

void WriteDXFPolyline(const std::string& layer, const std::vector<float>& x,
                      const std::vector<float>& y, int32_t pointCount, float, int32_t lineStyle,
                      int32_t color) {
  const std::string lineType = GetDXFLineTypeName(lineStyle);
  const std::string colour = GetDXFColorIndex(color);
  Append(tDxf.Entities, {"POLYLINE", "8", layer, " 66", "1", " 6", lineType, " 62", colour, " 10",
                         "0", " 20", "0", " 30", "0", " 70", "128", "0"});
  // The point loop counts in 16 bits.
  CheckSixteenBitPointCount(pointCount);
  for (int32_t i = 0; i < pointCount; ++i) {
    Append(tDxf.Entities, {"VERTEX", "8", layer, " 6", lineType, " 62", colour, " 10", Num(x.at(i)),
                           " 20", Num(y.at(i)), " 30", "0", " 70", "8", "0"});
  }
  Append(tDxf.Entities, {"SEQEND", "0"});
}

void WriteDXFText(const std::string& layer, float x, float y, int32_t fontIndex, float textHeight,
                  const std::string& text, float textWidth, int32_t color) {
  Append(tDxf.Entities, {"TEXT",
                         "8",
                         layer,
                         " 62",
                         GetDXFColorIndex(color),
                         " 10",
                         Num(x),
                         " 20",
                         Num(y),
                         " 30",
                         "0",
                         " 40",
                         Num(textHeight),
                         "1",
                         DXFValueLine(text),
                         " 7",
                         GetDXFTextStyleName(fontIndex),
                         " 72",
                         "5",
                         " 11",
                         NumDouble(static_cast<double>(x) + static_cast<double>(textWidth)),
                         " 21",
                         Num(y),
                         " 31",
                         "0",
                         " 73",
                         "0",
                         "0"});
}

void WriteDXFLinearDimension(const std::string& layer, const std::vector<PLPoint2D>& p,
                             const std::string& text) {
  if (p.size() < 17) RaiseError(kErrSubscriptOutOfRange, "Pellora2010");
  const std::string handle = TakeHandle();
  const std::string block = GetDXFHandle(tDxf.BlockCounter);
  Append(tDxf.Entities,
         {"DIMENSION", "  5",  handle,  "    8", layer,   "  2",  "*" + block, "  10",
          X(p.at(7)),  "  20", Y(p[7]), "  30",  "0.0",   "  11", X(p.at(14)), "  21",
          Y(p[14]),    "  31", "0.0",   "  70",  "32",    "  1",  "<>",        "  3",
          "DEFAULT",   "  13", X(p[0]), "  23",  Y(p[0]), " 33",  "0.0",       "  14",
          X(p[2]),     "  24", Y(p[2]), " 34",   "0.0"});
  Append(tDxf.Entities, kDimensionStyleOverride);
  Lines lines = DimensionBlockStart(block);
  for (int pair = 0; pair < 4; ++pair) Append(lines, BlockLine(p[2 * pair], p[2 * pair + 1]));
  Append(lines, BlockSolid(p[8], p[9], p[10], p[10]));
  Append(lines, BlockSolid(p[12], p[13], p[14], p[14]));
  Append(lines, BlockTextPointsAndEnd(p.at(16), Distance(p[8], p[10]), text, p[0], p[1], p[9]));
  Append(tDxf.Blocks, lines);
}

void WriteDXFAngularDimension(const std::string& layer, const std::vector<PLPoint2D>& p,
                              const std::vector<PLPoint2D>& arc1,
                              const std::vector<PLPoint2D>& arc2,
                              const std::vector<PLPoint2D>& arrow1,
                              const std::vector<PLPoint2D>& arrow2, const std::string& text) {
  if (p.size() < 9) RaiseError(kErrSubscriptOutOfRange, "Pellora2010");
  const std::string handle = TakeHandle();
  const std::string block = GetDXFHandle(tDxf.BlockCounter);
  Append(tDxf.Entities,
         {"DIMENSION", "  5",   handle,  "    8", layer,   "  2",   "*" + block, "  10",  X(p[0]),
          "  20",      Y(p[0]), "  30",  "0.0",   "  11",  X(p[8]), "  21",      Y(p[8]), "  31",
          "0.0",       "  70",  "34",    "  1",   "<>",    "  3",   "DEFAULT",   "  13",  X(p[6]),
          "  23",      Y(p[6]), " 33",   "0.0",   "  14",  X(p[2]), "  24",      Y(p[2]), " 34",
          "0.0",       "  15",  X(p[6]), "  25",  Y(p[6]), " 35",   "0.0",       "  16",  X(p[7]),
          "  26",      Y(p[7]), " 36",   "0.0"});
  Append(tDxf.Entities, kDimensionStyleOverride);
  Lines lines = DimensionBlockStart(block);
  Append(lines, BlockLine(p[0], p[1]));
  Append(lines, BlockLine(p[2], p[3]));
  for (const std::vector<PLPoint2D>* arc : {&arc1, &arc2}) {
    Append(lines, {"POLYLINE",
                   "  5",
                   GetDXFHandle(tDxf.HandleCounter),
                   " 8",
                   tDxf.BlockLayer,
                   " 62",
                   "     0",
                   " 66",
                   "1",
                   " 6",
                   "CONTINUOUS",
                   " 10",
                   "0",
                   " 20",
                   "0",
                   " 30",
                   "0",
                   " 70",
                   "128",
                   "0"});
    for (int64_t q = 0; q < static_cast<int64_t>(arc->size()); q = CheckedInt16(q + 1))
      Append(lines, {"VERTEX", "8", tDxf.BlockLayer, " 6", "CONTINUOUS", " 62", "    0", " 10",
                     X((*arc)[q]), " 20", Y((*arc)[q]), " 30", "0", " 70", "8", "0"});
    Append(lines, {"SEQEND", "0"});
    ++tDxf.HandleCounter;
  }
  Append(lines, BlockSolid(arrow1.at(0), arrow1.at(1), arrow1.at(2), arrow1[0]));
  Append(lines, BlockSolid(arrow2.at(0), arrow2.at(1), arrow2.at(2), arrow2[0]));
  Append(lines,
         BlockTextPointsAndEnd(p[7], Distance(arrow1[0], arrow1[2]), text, p[6], p[2], p[8]));
  Append(tDxf.Blocks, lines);
}

void DrawDXFTextLine(PLDocument& document, PLViewSurfaces&, const PlacedTextLine& line) {
  const double k = tDxf.UnitScale;
  const PLFontGroup& font = *line.Font;
  const double perPoint = Units().UnitsPerPoint;
  const float width = static_cast<float>(line.Width * k);
  const float x = static_cast<float>(line.X * k);
  const float y = static_cast<float>((document.PageHeight + document.MarginTop - line.Y) * k -
                                     Single(font.Size * perPoint * k));
  const float height = static_cast<float>(Single(0.75 * font.Size * perPoint * k));
  WriteDXFText("DOCUMENT", x, y, GetFontIndexFromName(font.Name), height, line.Text, width,
               font.Color);
}

}  // namespace varnel
