#include "viewer/modImage.h"

#include <filesystem>

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "viewer/DrawingSurface.h"
#include "viewer/PictureHolder.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modPDF.h"
#include "viewer/modPage.h"

namespace varnel {
namespace {

constexpr double kInset = 160;

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec);
}

void ShowMissingPicture(const std::string& path) {
  ShowMessage("", "The specified image file does not exist. Please insure ( " + path +
                      " ) is the correct path for the image file.");
}

// Draws the picture in the holder at (x, y), w by h, for the target.
void DrawPicture(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex, int16_t target,
                 const std::string& path, double x, double y, double w, double h) {
  PictureHolder& holder = HolderOf(surfaces);
  switch (target) {
    case kTargetPreview:
    case kTargetPrinter: {
      DrawingSurface* surface = target == kTargetPreview
                                    ? static_cast<DrawingSurface*>(surfaces.picPage)
                                    : ViewerState().PrinterDrawing;
      if (surface == nullptr) {
        if (target == kTargetPrinter) throw VbError(482, "Printer", "Printer error");
        throw VbError(kErrCannotCreatePersistentImage, "Pellora2010", "No preview page");
      }
      PictureHolder again;  // the picture is read from its file once more to be painted
      again.Load(path);
      surface->DrawPicture(x, y, w, h, again.Image());
      ProcessPendingRepaints();
      break;
    }
    case kTargetPDF: {
      const int32_t index = LoadImageForPDF(document, path);
      const double perTwip = Units().UnitsPerTwip;
      WriteImageToPDFStream(index, PdfContentStream(pageIndex), Single(x / perTwip / 20),
                            Single(y / perTwip / 20), Single(w / perTwip / 20),
                            Single(h / perTwip / 20), 0);
      break;
    }
    case kTargetMetafile:
      if (DrawingHooks().DrawMetafilePicture)
        DrawingHooks().DrawMetafilePicture(document, surfaces, holder, x, y, w, h);
      ProcessPendingRepaints();
      break;
    default:
      break;
  }
}

}  // namespace

void AddImageToPage(PLDocument& document, int32_t pageIndex, int32_t rowIndex, int32_t columnIndex,
                    const std::string& path, int16_t justify, int32_t columnsToSpan, double scale,
                    int16_t fit) {
  ErrorTrap trap = LibraryTrap("adding image entity to page at row: " + IntText(rowIndex) +
                               ", column: " + IntText(columnIndex) + ", and path: " + path);
  if (ValidateImageFile(path) == -999) return;
  trap.Run([&] {
    PLPage& page = document.Pages.at(pageIndex);
    PLImageEntity image;
    image.RowIndex = rowIndex;
    image.ColumnIndex = columnIndex;
    image.HorizontalJustify = justify;
    image.ColumnsToSpan = columnsToSpan;
    image.ImagePath = path;
    image.ImageScale = scale;
    image.FitScale = fit;
    page.Images.push_back(std::move(image));
    page.ImageCount = static_cast<int32_t>(page.Images.size());
  });
}

void AddBackgroundImageToDocument(PLDocument& document, const std::string& path, int16_t justify,
                                  int16_t alignment, double scale, int16_t fit,
                                  int16_t ignoreMargins) {
  if (ValidateImageFile(path) == -999) return;
  PLBackgroundImage& background = document.Background;
  background.ImagePath = path;
  background.HorizontalJustify = justify;
  background.VerticalAlignment = alignment;
  background.ImageScale = scale;
  background.FitScale = fit;
  background.IgnoreMargins = ignoreMargins;
}

void DrawBackgroundImage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                         int16_t target) {
  PLBackgroundImage& background = document.Background;
  if (background.ImagePath.empty()) return;
  if (!FileExists(background.ImagePath)) {
    ShowMissingPicture(background.ImagePath);
    return;
  }
  LibraryTrap("drawing image entities on page").Run([&] {
    PictureHolder& holder = HolderOf(surfaces);
    holder.Clear();
    holder.Load(background.ImagePath);
    ProcessPendingRepaints();
    const double perTwip = Units().UnitsPerTwip;
    if (background.FitScale != 0) {
      const double widthRatio = document.PageWidth / (holder.WidthTwips() * perTwip);
      const double heightRatio = document.PageHeight / (holder.HeightTwips() * perTwip);
      background.ImageScale = widthRatio < heightRatio ? widthRatio : heightRatio;
    }
    const double w = Single(Single(holder.WidthTwips() * background.ImageScale) * perTwip);
    const double h = Single(Single(holder.HeightTwips() * background.ImageScale) * perTwip);
    const bool ignore = background.IgnoreMargins != 0;
    double x = 0;
    double y = 0;
    switch (background.HorizontalJustify) {
      case idPLTextJustifyLeft:
        x = ignore ? 0 : document.MarginLeft;
        break;
      case idPLTextJustifyCenter:
        x = 0.5 * document.PageWidth - 0.5 * w;
        break;
      case idPLTextJustifyRight:
        x = (document.PageWidth - w) - (ignore ? 0 : document.MarginRight);
        break;
      default:
        break;
    }
    switch (background.VerticalAlignment) {
      case idPLTextAlignmentTop:
        y = ignore ? 0 : document.MarginTop;
        break;
      case idPLTextAlignmentMiddle:
        y = 0.5 * document.PageHeight - 0.5 * h;
        break;
      case idPLTextAlignmentBottom:
        y = (document.PageHeight - h) - (ignore ? 0 : document.MarginBottom);
        break;
      default:
        break;
    }
    DrawPicture(document, surfaces, pageIndex, target, background.ImagePath, Single(x), Single(y),
                w, h);
    holder.Clear();
  });
}

void DrawImageEntitiesOnPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                             int16_t target) {
  ErrorTrap trap = LibraryTrap("drawing image entities on page");
  PLPage* page = nullptr;
  if (!trap.Run([&] { page = &document.Pages.at(pageIndex); }) || page == nullptr) return;
  for (int32_t i = 0; i < page->ImageCount; ++i) {
    PLImageEntity& image = page->Images.at(i);
    if (!FileExists(image.ImagePath)) {
      ShowMissingPicture(image.ImagePath);
      continue;
    }
    const bool goOn = trap.Run([&] {
      PictureHolder& holder = HolderOf(surfaces);
      holder.Clear();
      holder.Load(image.ImagePath);
      ProcessPendingRepaints();
      const int32_t lastColumn = image.ColumnIndex + image.ColumnsToSpan - 1;
      const double right =
          RoundEven(page->Columns.at(lastColumn).X + page->Columns.at(lastColumn).Width);
      const double available =
          RoundEven(right - page->Columns.at(image.ColumnIndex).X - 2 * kInset);
      const double perTwip = Units().UnitsPerTwip;
      if (image.FitScale != 0) {
        const double widthRatio = available / (holder.WidthTwips() * perTwip);
        const double heightRatio =
            page->Rows.at(image.RowIndex).Height / (holder.HeightTwips() * perTwip);
        image.ImageScale = widthRatio < heightRatio ? widthRatio : heightRatio;
      }
      const double w = Single(Single(holder.WidthTwips() * image.ImageScale) * perTwip);
      const double h = Single(Single(holder.HeightTwips() * image.ImageScale) * perTwip);
      const double left = page->Columns.at(image.ColumnIndex).X + kInset;
      double x = 0;
      switch (image.HorizontalJustify) {
        case idPLTextJustifyLeft:
          x = left;
          break;
        case idPLTextJustifyCenter:
          x = left + 0.5 * available - 0.5 * w;
          break;
        case idPLTextJustifyRight:
          x = right - w - kInset;
          break;
        default:
          break;
      }
      const double y = page->Rows.at(image.RowIndex).Y + kInset;
      DrawPicture(document, surfaces, pageIndex, target, image.ImagePath, x, y, w, h);
      holder.Clear();
    });
    if (!goOn) return;
  }
}

}  // namespace varnel
