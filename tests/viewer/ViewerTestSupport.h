// Fixtures of the viewer tests: a document on Letter paper with one-inch
// margins, fonts, recorded boxes and errors, pictures made on the spot, and
// the placement of every text line as the drawers compute it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "support/BuildTreeFile.h"
#include "support/TestServices.h"
#include "viewer/PLDocument.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewSurfaces.h"
#include "viewer/ViewerState.h"
#include "viewer/modDocument.h"
#include "viewer/modFont.h"
#include "viewer/modPage.h"

namespace varnel::test {

// A GIF file of one colour (uncompressed LZW: a clear code before every
// run of literals keeps the codes 8 bits wide).
void WriteGif(const std::filesystem::path& path, int width, int height, QRgb color);
// BMP or JPEG by the file's extension, through Qt's writers; a gradient so
// that every picture has something to encode.
void WritePicture(const std::filesystem::path& path, int width, int height);

struct PlacedLine {
  double X;
  double Y;
  std::string Text;
};

class ViewerTest : public testing::Test {
 protected:
  void SetUp() override {
    InitUnitFactors();
    InitializeFonts();
    ResetEntityErrorLog();
    CreateNewDocument(doc, idPLOrientationPortrait, idPLPapersizeLetter, idPLUnitsInch, 1, 1, 1, 1);
    doc.Initialized = kTrue;
  }
  void TearDown() override { DrawingHooks() = PageDrawingHooks{}; }

  PLFontGroup Arial(int16_t sizeIndex = idPLFontSize10) {
    return CreateFontGroup(idPLFontArial, sizeIndex, kFalse, kFalse, kFalse, 0);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : services.messages.messages) texts.push_back(m.text);
    return texts;
  }
  // Every text line of the page as placed for drawing (the DXF target's
  // hook sees the placement without drawing anything).
  std::vector<PlacedLine> PlaceTexts(int32_t page) {
    std::vector<PlacedLine> lines;
    DrawingHooks().DrawDxfText = [&](PLDocument&, PLViewSurfaces&, const PlacedTextLine& line) {
      lines.push_back({line.X, line.Y, line.Text});
    };
    DrawPage(doc, surfaces, page, kTargetDXF, kFalse);
    DrawingHooks().DrawDxfText = nullptr;
    return lines;
  }

  ScopedTestServices services;
  PLDocument doc;
  PLViewSurfaces surfaces;
  TempDir dir;
};

}  // namespace varnel::test
