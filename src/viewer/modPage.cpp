#include "viewer/modPage.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "viewer/PictureHolder.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modImage.h"
#include "viewer/modText.h"

namespace varnel {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The first two bytes of a file; "" when it is missing or shorter.
std::string FirstTwoBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char bytes[2];
  if (!file.read(bytes, 2)) return {};
  return std::string(bytes, 2);
}

}  // namespace

void InitUnitFactors() {
  UnitFactors& units = ViewerState().Units;
  units.UnitsPerInch = 2540;
  units.UnitsPerCentimeter = 1000;
  units.UnitsPerMillimeter = 100;
  units.PixelsPerUnit = 96 / units.UnitsPerInch;
  units.UnitsPerPoint = (1.0 / 72) * units.UnitsPerInch;
  units.UnitsPerTwip = (1.0 / 1440) * units.UnitsPerInch;
  units.TwipsPerMillimeter = 1440 / 25.4;
}

int16_t IsDocumentInitialized(const PLDocument& document, int16_t showMessage) {
  if (document.Initialized == kFalse && showMessage != 0) {
    ShowMessage("",
                "A Pellora document has not been initialized. The report can not be "
                "displayed or exported.");
    return kFalse;
  }
  return document.Initialized;
}

int16_t ValidateImageFile(const std::string& path) {
  const std::string lower = Lower(path);
  if (EndsWith(lower, "bmp")) {
    if (FirstTwoBytes(path) == "BM") return 1;
    ShowMessage("", path + " is not a valid BMP file and will be not be added to this report.");
    return -999;
  }
  if (EndsWith(lower, "jpg") || EndsWith(lower, "jpeg")) return 1;
  if (EndsWith(lower, "gif")) {
    if (FirstTwoBytes(path) == "GI") return 1;
    ShowMessage("", path + " is not a valid GIF file and will be not be added to this report.");
    return -999;
  }
  ShowMessage("", path + " is not a supported image file and will be not be added to this report.");
  return -999;
}

int32_t CreatePage(PLDocument& document, int32_t columnCount) {
  ErrorTrap trap = LibraryTrap("creating page entity for Pellora");
  PLPage* page = nullptr;
  if (!trap.Run([&] {
        ++document.PageCount;
        document.Pages.resize(document.PageCount);
        page = &document.Pages.back();
        page->ColumnCount = columnCount;
        page->RowCount = 0;
      }))
    return 0;
  if (!trap.Run([&] {
        // The column index is 16-bit: at most 32768 columns.
        if (columnCount < 1 || columnCount > 32768)
          RaiseError(kErrSubscriptOutOfRange, "CreatePage");
        page->Columns.assign(columnCount, PLColumn{});
      }))
    return 0;
  if (!trap.Run([&] {
        page->FitRowIndex = -1;
        page->Top = document.MarginTop;
        page->PrintableHeight = document.PageHeight - document.MarginTop - document.MarginBottom;
        page->Left = document.MarginLeft;
        page->PrintableWidth = document.PageWidth - document.MarginLeft - document.MarginRight;
        for (int32_t i = 0; i < static_cast<int32_t>(page->Columns.size()); ++i) {
          page->Columns[i].Width = page->PrintableWidth / columnCount;
          page->Columns[i].X = i * page->PrintableWidth / columnCount + page->Left;
        }
      }))
    return 0;
  return document.PageCount - 1;
}

void DrawPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex, int16_t target,
              int16_t measureOnly) {
  if (measureOnly != 0) {
    DrawTextEntitiesOnPage(document, surfaces, pageIndex, target, kTrue, kTrue);
    return;
  }
  const PageDrawingHooks& hooks = DrawingHooks();
  DrawBackgroundImage(document, surfaces, pageIndex, target);
  if (hooks.DrawBoxes) hooks.DrawBoxes(document, surfaces, pageIndex, target);
  DrawTextEntitiesOnPage(document, surfaces, pageIndex, target, kFalse, kFalse);
  DrawImageEntitiesOnPage(document, surfaces, pageIndex, target);
  if (hooks.DrawDrawSpaces) hooks.DrawDrawSpaces(document, surfaces, pageIndex, target);
}

int32_t MeasureImageEntity(PLViewSurfaces& surfaces, PLPage& page, PLImageEntity& image) {
  PictureHolder& holder = HolderOf(surfaces);
  holder.Load(image.ImagePath);
  ProcessPendingRepaints();
  const int32_t lastColumn = image.ColumnIndex + image.ColumnsToSpan - 1;
  const double right = RoundEven(page.Columns.at(lastColumn).X + page.Columns.at(lastColumn).Width);
  const double available = RoundEven(right - page.Columns.at(image.ColumnIndex).X - 100);
  const double perTwip = Units().UnitsPerTwip;
  if (image.FitScale == kTrue) {
    const double widthRatio = available / (holder.WidthTwips() * perTwip);
    const double heightRatio =
        page.Rows.at(image.RowIndex).Height / (holder.HeightTwips() * perTwip);
    image.ImageScale = widthRatio < heightRatio ? widthRatio : heightRatio;
  }
  const double height =
      RoundEven(Single(Single(holder.HeightTwips() * image.ImageScale) * perTwip));
  holder.Clear();
  return static_cast<int32_t>(height);
}

}  // namespace varnel
