#include "viewer/modText.h"

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "viewer/DrawingSurface.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modPDF.h"

namespace varnel {
namespace {

constexpr double kPrinterDrop = 35.277;  // one point: the printer draws a line this much lower

DrawingSurface& PreviewOf(PLViewSurfaces& surfaces) {
  if (surfaces.picPage == nullptr)
    throw VbError(kErrCannotCreatePersistentImage, "Pellora2010", "No preview page");
  return *surfaces.picPage;
}

DrawingSurface& PrinterDrawing() {
  DrawingSurface* printer = ViewerState().PrinterDrawing;
  if (printer == nullptr) throw VbError(482, "Printer", "Printer error");
  return *printer;
}

bool PreviewHasImage(const PLViewSurfaces& surfaces) {
  return surfaces.picPage != nullptr && surfaces.picPage->HasImage();
}

}  // namespace

int32_t AddRowToPage(PLDocument& document, int32_t pageIndex) {
  if (pageIndex < 0) RaiseError(kErrSubscriptOutOfRange, "AddRowToPage");
  if (pageIndex >= document.PageCount) {
    ShowMessage("", "Row cannot be added because page index exceeds document page count.");
    return 0;
  }
  PLPage& page = document.Pages.at(pageIndex);
  ++page.RowCount;
  page.Rows.resize(page.RowCount);
  page.Rows.back().Height = 0;
  RowsChangedFrom(page, page.RowCount - 1);
  UpdateRowPositions(document, pageIndex);
  return page.RowCount - 1;
}

void SetRowHeight(PLDocument& document, int32_t pageIndex, int32_t rowIndex, double height,
                  int16_t unit) {
  const UnitFactors& units = Units();
  double factor = units.UnitsPerInch;
  switch (unit) {
    case idPLUnitsCentimeter:
      factor = units.UnitsPerCentimeter;
      break;
    case idPLUnitsMillimeter:
      factor = units.UnitsPerMillimeter;
      break;
    case idPLUnitsTwip:
      factor = units.UnitsPerTwip;
      break;
    case idPLUnitsInch:
      factor = units.UnitsPerInch;
      break;
    default:
      ShowMessage("Add Row Error",
                  "Illegal row height unit definition. Assuming units are Inches.");
  }
  if (pageIndex < 0 || pageIndex >= static_cast<int32_t>(document.Pages.size()))
    RaiseError(kErrSubscriptOutOfRange, "SetRowHeight");
  PLPage& page = document.Pages[pageIndex];
  if (rowIndex < 0 || rowIndex >= static_cast<int32_t>(page.Rows.size()))
    RaiseError(kErrSubscriptOutOfRange, "SetRowHeight");
  page.Rows[rowIndex].Height = RoundEven(height * factor);
  RowsChangedFrom(page, rowIndex + 1);
  UpdateRowPositions(document, pageIndex);
}

void AddTextToPage(PLDocument& document, int32_t pageIndex, int32_t rowIndex, int32_t columnIndex,
                   const std::string& text, const PLFontGroup& font, int32_t cellsToSpan,
                   int16_t textWrap, int16_t horizontalJustify, int16_t verticalAlignment) {
  ErrorTrap trap = LibraryTrap("adding text entity to page at row " + IntText(rowIndex) +
                               ", column " + IntText(columnIndex) + "and text " + text);
  if (font.Size == 0) {
    EntityErrorLog& log = ViewerState().TextErrors;
    ++log.Count;
    log.Text += " -Text Error " + IntText(log.Count) + " - Uninitialized font at " + "[" +
                IntText(rowIndex) + ", " + IntText(columnIndex) + "][\"" + text + "\"]\r\n";
    return;
  }
  if (!trap.Run([&] {
        PLPage& page = document.Pages.at(pageIndex);
        PLTextEntity entity;
        entity.Text = text.empty() ? std::string(" ") : text;
        entity.RowIndex = rowIndex;
        entity.ColumnIndex = columnIndex;
        entity.Font = font;
        entity.CellsToSpan = cellsToSpan;
        entity.TextWrap = textWrap;
        entity.HorizontalJustify = horizontalJustify;
        entity.VerticalAlignment = verticalAlignment;
        page.Texts.push_back(std::move(entity));
        page.TextCount = static_cast<int32_t>(page.Texts.size());
      }))
    return;
  trap.Run([&] {
    SetRowHeightFromFontHeight(document, pageIndex, rowIndex, font);
    UpdateRowPositions(document, pageIndex);
  });
}

void AddTextArrayToPage(PLDocument& document, int32_t pageIndex, int32_t rowIndex,
                        const std::vector<std::string>& texts, const PLFontGroup& font,
                        int16_t horizontalJustify, int16_t verticalAlignment) {
  for (size_t i = 0; i < texts.size(); ++i) {
    bool placed = false;
    LibraryTrap("adding text array entities to page at row " + IntText(rowIndex) +
                " and at index " + IntText(static_cast<long long>(i)))
        .Run([&] {
          // The index counts in 16 bits; an entry without a column ends the row.
          const int16_t index = CheckedInt16(static_cast<int64_t>(i));
          if (index >= document.Pages.at(pageIndex).ColumnCount)
            RaiseError(kErrSubscriptOutOfRange, "AddTextArrayToPage");
          AddTextToPage(document, pageIndex, rowIndex, index, texts[i], font, 1, kFalse,
                        horizontalJustify, verticalAlignment);
          placed = true;
        });
    // The entries after one that could not be placed are dropped.
    if (!placed) return;
  }
}

void FitPrintingTextPrinter(PLViewSurfaces& surfaces, double x, double y, PLWrapLine& line,
                            const PLFontGroup& font, double spacing, int16_t horizontalJustify) {
  LibraryTrap("fit printing text (Printer Mode)").Run([&] {
    double drawn = 0;
    for (const std::string& width : line.WordWidths)
      drawn += LeadingNumber(width, CurrentLocale().decimalSeparator) + spacing;
    line.DrawnWidth = drawn;
    double offset = 0;
    if (horizontalJustify == idPLTextJustifyCenter) offset = (line.LineWidth - drawn) / 2;
    if (horizontalJustify == idPLTextJustifyRight) offset = line.LineWidth - drawn;
    double wordX = x + offset;
    DrawingSurface& preview = PreviewOf(surfaces);
    for (size_t i = 0; i < line.Words.size(); ++i) {
      preview.DrawText(Single(wordX), Single(y), line.Words[i], font);
      wordX += LeadingNumber(line.WordWidths.at(i), CurrentLocale().decimalSeparator) + spacing;
    }
  });
}

void DrawTextEntitiesOnPage(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                            int16_t target, int16_t measureOnly, int16_t fitRows) {
  ErrorTrap trap = LibraryTrap("drawing text entities on page");
  PLPage* page = nullptr;
  if (!trap.Run([&] { page = &document.Pages.at(pageIndex); }) || page == nullptr) return;
  if (page->TextCount == 0) return;
  double x = 0;
  double y = 0;
  bool previewLost = false;
  for (int32_t t = 0; t < page->TextCount; ++t) {
    const bool goOn = trap.Run([&] {
      PLTextEntity& text = page->Texts.at(t);
      if (fitRows != 0) SetRowHeightFromFontHeight(document, pageIndex, text.RowIndex, text.Font);
      std::vector<std::string> lines{text.Text};
      int32_t n = 1;
      double h = text.Font.Size * Units().UnitsPerPoint + 100;
      const int32_t lastColumn = text.ColumnIndex + text.CellsToSpan - 1;
      const double right = page->Columns.at(lastColumn).X + page->Columns.at(lastColumn).Width;
      const double left = page->Columns.at(text.ColumnIndex).X;
      const double available = right - left - 100;
      std::vector<PLWrapLine> wrapLines;
      double spacing = 0;
      const bool wrapped = text.TextWrap != 0;
      if (wrapped) {
        FormatTextWrap(document, surfaces, pageIndex, target, lines, n, h, text.Text, text.Font,
                       static_cast<int32_t>(RoundEven(available)), text.RowIndex,
                       fitRows != 0 ? kGrowRowOnly : kFalse);
        if (target == kTargetPreview || target == kTargetMetafile) {
          FormatTextWrapProperties(document, surfaces, lines, text.Font, wrapLines);
          spacing = FormatTextSpacingForPreview(wrapLines, available);
        }
      }
      const PLRow& row = page->Rows.at(text.RowIndex);
      for (int32_t j = 0; j < n; ++j) {
        const std::string line = WithoutTrailingReturn(lines.at(j));
        const double w = GetDisplayTextWidth(document, surfaces, line, text.Font, target, kTrue);
        switch (text.HorizontalJustify) {
          case idPLTextJustifyLeft:
            x = left + 50;
            break;
          case idPLTextJustifyCenter:
            x = (right + left) * 0.5 - 0.5 * w;
            break;
          case idPLTextJustifyRight:
            x = right - w - 50;
            break;
          default:
            break;
        }
        switch (text.VerticalAlignment) {
          case idPLTextAlignmentTop:
            y = j * h + row.Y;
            break;
          case idPLTextAlignmentMiddle:
            y = row.Height / 2 + row.Y - n * h / 2 + h * j - 50.0 / 2;
            break;
          case idPLTextAlignmentBottom:
            y = row.Y + row.Height - (n - j) * h - 50;
            break;
          default:
            break;
        }
        if (measureOnly != 0) continue;
        PlacedTextLine placed{x,          y,
                              w,          line,
                              &text.Font, wrapLines.empty() ? nullptr : &wrapLines.at(j),
                              spacing,    text.HorizontalJustify};
        switch (target) {
          case kTargetPreview:
            if (!PreviewHasImage(surfaces)) {
              previewLost = true;
              return;
            }
            if (wrapped)
              FitPrintingTextPrinter(surfaces, x, y, wrapLines.at(j), text.Font, spacing,
                                     text.HorizontalJustify);
            else
              PreviewOf(surfaces).DrawText(Single(x), Single(y), line, text.Font);
            break;
          case kTargetPrinter:
            PrinterDrawing().DrawText(Single(x), Single(y + kPrinterDrop), line, text.Font);
            break;
          case kTargetPDF: {
            const double xPoints = (x - 50.0 / 2) / Units().UnitsPerTwip / 20 + 1;
            const double yPoints = y / Units().UnitsPerTwip / 20;
            WriteTextToPDFStream(document, surfaces, PdfContentStream(pageIndex), line, xPoints,
                                 yPoints, text.Font, 0);
            break;
          }
          case kTargetMetafile:
            if (DrawingHooks().DrawMetafileText)
              DrawingHooks().DrawMetafileText(document, surfaces, placed);
            break;
          case kTargetDXF:
            if (DrawingHooks().DrawDxfText) DrawingHooks().DrawDxfText(document, surfaces, placed);
            break;
          default:
            break;
        }
      }
    });
    if (previewLost) {
      // Not reported: the preview draws again without its persistent image.
      if (DrawingHooks().RedrawWithoutPersistentImage)
        DrawingHooks().RedrawWithoutPersistentImage();
      return;
    }
    // Rows grown before the error are placed all the same.
    if (!goOn) break;
  }
  if (fitRows != 0) UpdateRowPositions(document, pageIndex);
}

}  // namespace varnel
