#include "viewer/TextMeasure.h"

#include <QFont>
#include <QFontInfo>
#include <QPrinterInfo>
#include <QRawFont>
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "viewer/PictureHolder.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modText.h"

namespace varnel {
namespace {

constexpr double kMeasuringDpi = 600;
constexpr int32_t kErrInvalidPropertyValue = 380;

QFont QtFontOf(const SurfaceFont& font) {
  QFont f(QString::fromStdString(font.Name));
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setPixelSize(100);
  return f;
}

// The raw font of a face and style, found once per thread.
QRawFont RawFontOf(const SurfaceFont& font) {
  thread_local std::map<std::tuple<std::string, bool, bool>, QRawFont> cache;
  const auto key = std::make_tuple(font.Name, font.Bold, font.Italic);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, QRawFont::fromFont(QtFontOf(font))).first;
  return it->second;
}

// The width of a text measured piece by piece: its first `chunk` characters,
// then the rest measured the same way. Each piece's width is held in single
// precision, as the measuring call gives it.
double ChunkedWidth(const QString& text, qsizetype chunk,
                    const std::function<double(const QString&)>& measurePiece) {
  double width = 0;
  for (qsizetype start = 0; start < text.size(); start += chunk)
    width += Single(measurePiece(text.mid(start, chunk)));
  return width;
}

double MeasurePiece(const QString& piece, const SurfaceFont& font) {
  if (piece.isEmpty() || font.Size <= 0) return 0;
  QRawFont raw = RawFontOf(font);
  if (!raw.isValid()) return 0;
  raw.setPixelSize(font.Size * kMeasuringDpi / 72.0);
  const QList<quint32> glyphs = raw.glyphIndexesForString(piece);
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  double pixels = 0;
  for (const QPointF& advance : advances) pixels += advance.x();
  return pixels * 2540.0 / kMeasuringDpi;
}

QString MeasuredText(const std::string& text) {
  return QString::fromStdString(WithoutTrailingReturn(text));
}

// The document units of one unit of a printer scale mode.
double ScaleModeUnits(int32_t scaleMode) {
  switch (scaleMode) {
    case 1:
      return 2540.0 / 1440.0;  // twip
    case 2:
      return 2540.0 / 72.0;  // point
    case 3:
      return 2540.0 / kMeasuringDpi;  // printer pixel
    case 5:
      return 2540;  // inch
    case 6:
      return 100;  // millimetre
    case 7:
      return 1000;  // centimetre
    default:
      throw VbError(kErrInvalidPropertyValue, "Printer");
  }
}

}  // namespace

std::string WithoutTrailingReturn(const std::string& line) {
  if (!line.empty() && line.back() == '\r') return line.substr(0, line.size() - 1);
  return line;
}

std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    words.push_back(
        text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  return words;
}

void SyncFontGroup(SurfaceFont& surface, const PLFontGroup& group, double sizeOverride) {
  LibraryTrap("syncing font group").Run([&] {
    surface.Name = group.Name;
    surface.Size = sizeOverride > 0 ? sizeOverride : group.Size;
    surface.Weight = group.Bold == kTrue ? 700 : 400;
    surface.Bold = group.Bold != 0;
    surface.Italic = group.Italic != 0;
    surface.Underline = group.Underline != 0;
  });
}

double MeasureTextWidth(const std::string& text, const SurfaceFont& font) {
  return MeasurePiece(MeasuredText(text), font);
}

std::string ResolvedFamily(const std::string& faceName) {
  SurfaceFont font;
  font.Name = faceName;
  return QFontInfo(QtFontOf(font)).family().toStdString();
}

double GetScaledTextWidthFromPrinter(const std::string& text, PLFontGroup& font) {
  double width = 0;
  LibraryTrap("getting scaled text width from printer").Run([&] {
    SurfaceFont printer;
    SyncFontGroup(printer, font, -1);
    // The printer's scale while a report prints is the document unit.
    width = ChunkedWidth(MeasuredText(text), 500,
                         [&](const QString& piece) { return MeasurePiece(piece, printer); });
  });
  return width;
}

double GetHimetricTextWidthFromPrinter(const std::string& text, PLFontGroup& font) {
  double width = 0;
  LibraryTrap("getting himetric text width from printer").Run([&] {
    SurfaceFont printer;
    const bool capped = font.Size > 2400;
    SyncFontGroup(printer, font, capped ? 2400 : -1);
    const double ratio = capped ? font.Size / 2400 : 1;
    const double perTwip = 2540.0 / 1440.0;
    width = ChunkedWidth(MeasuredText(text), 500,
                         [&](const QString& piece) {
                           return MeasurePiece(piece, printer) /
                                  perTwip;  // the printer's width in twips
                         }) *
            perTwip * ratio;
  });
  return width;
}

double GetUserScaleTextWidthFromPrinter(const std::string& text, PLFontGroup& font, int32_t unit) {
  double width = 0;
  LibraryTrap("getting user scalemode text width from printer").Run([&] {
    int32_t scaleMode = unit;
    double divisor = 1;
    if (unit == idPLUnitsMeter) {
      scaleMode = idPLUnitsCentimeter;
      divisor = 100;
    } else if (unit == idPLUnitsFoot) {
      scaleMode = idPLUnitsInch;
      divisor = 12;
    }
    const double unitsPerScale = ScaleModeUnits(scaleMode);
    SurfaceFont printer;
    const bool capped = font.Size > 1500;
    SyncFontGroup(printer, font, capped ? 1500 : -1);
    const double ratio = capped ? font.Size / 1500 : 1;
    width = ChunkedWidth(MeasuredText(text), 4, [&](const QString& piece) {
      return MeasurePiece(piece, printer) / unitsPerScale / divisor * ratio;
    });
  });
  return width;
}

bool NoPrinterInstalled() { return QPrinterInfo::availablePrinterNames().isEmpty(); }

double GetHimetricTextWidthFromPictureBox(PictureHolder&, const std::string& text,
                                          PLFontGroup& font) {
  double width = 0;
  LibraryTrap("getting himetric text width from picturebox").Run([&] {
    SurfaceFont surface;
    SyncFontGroup(surface, font, -1);
    double ratio = 1;
    if (font.Size > 256) {
      surface.Size = 12;
      ratio = (font.Size * (2540.0 / 1440.0)) / (surface.Size * (2540.0 / 1440.0));
    }
    width = ChunkedWidth(MeasuredText(text), 500, [&](const QString& piece) {
      return MeasurePiece(piece, surface) * ratio;
    });
  });
  return width;
}

double GetDisplayTextWidth(PLDocument& document, PLViewSurfaces& surfaces, const std::string& text,
                           PLFontGroup& font, int16_t target, int16_t usePrinterMetrics) {
  double width = 0;
  LibraryTrap("getting display text width").Run([&] {
    // The printer measures never lack a printer here (they measure on the
    // fixed device), so the choice does not depend on the machine.
    const bool printerMetrics = usePrinterMetrics != 0;
    switch (target) {
      case kTargetPrinter:
        width = GetScaledTextWidthFromPrinter(text, font);
        break;
      case kTargetPreview: {
        if (printerMetrics) {
          width = GetHimetricTextWidthFromPrinter(text, font);
          break;
        }
        const double zoom = document.Zoom;
        const double ownSize = font.Size;
        double zoomed = std::min(ownSize * zoom, 24000.0);
        zoomed = std::round(zoomed * 10000) / 10000;
        font.Size = zoomed;
        width = GetHimetricTextWidthFromPictureBox(HolderOf(surfaces), text, font) / zoom;
        font.Size = ownSize;
        break;
      }
      case kTargetPDF:
      case kTargetMetafile:
      case kTargetDXF:
        width = printerMetrics ? GetHimetricTextWidthFromPrinter(text, font)
                               : GetHimetricTextWidthFromPictureBox(HolderOf(surfaces), text, font);
        break;
      default:
        width = 0;
    }
  });
  return width;
}

void FormatTextWrap(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex,
                    int16_t target, std::vector<std::string>& lines, int32_t& lineCount,
                    double& lineHeight, const std::string& text, PLFontGroup& font,
                    int32_t availableWidth, int32_t rowIndex, int16_t growRow) {
  LibraryTrap("formatting textwrap").Run([&] {
    lines.assign(1, std::string());
    lineCount = 0;
    std::vector<std::string> paragraphs;
    if (!text.empty()) {
      size_t start = 0;
      for (;;) {
        const size_t feed = text.find('\n', start);
        std::string paragraph =
            text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        const size_t first = paragraph.find_first_not_of(' ');
        const size_t last = paragraph.find_last_not_of(' ');
        paragraphs.push_back(
            first == std::string::npos ? std::string() : paragraph.substr(first, last - first + 1));
        if (feed == std::string::npos) break;
        start = feed + 1;
      }
    }
    for (const std::string& paragraph : paragraphs) {
      ++lineCount;
      lines.resize(std::max<size_t>(lines.size(), lineCount));
      if (paragraph.empty()) continue;
      const std::vector<std::string> words = SplitAtBlanks(paragraph);
      std::string current = words[0];
      for (size_t i = 1; i < words.size(); ++i) {
        const std::string candidate = current + " " + words[i];
        if (GetDisplayTextWidth(document, surfaces, candidate, font, target, kTrue) <
            availableWidth) {
          current = candidate;
        } else {
          lines[lineCount - 1] = current;
          ++lineCount;
          lines.resize(lineCount);
          current = words[i];
        }
      }
      lines[lineCount - 1] = current;
    }
    lineHeight = RoundEven(font.Size * 2540 / 72) + 50;
    const double needed = lineCount * lineHeight + 50;
    PLRow& row = document.Pages.at(pageIndex).Rows.at(rowIndex);
    if (needed > row.Height && growRow != 0) {
      row.Height = needed;
      RowsChangedFrom(document.Pages.at(pageIndex), rowIndex + 1);
      if (growRow != kGrowRowOnly) UpdateRowPositions(document, pageIndex);
    }
  });
}

void FormatTextWrapProperties(PLDocument& document, PLViewSurfaces& surfaces,
                              const std::vector<std::string>& lines, PLFontGroup& font,
                              std::vector<PLWrapLine>& wrapLines) {
  LibraryTrap("formatting textwrap properties").Run([&] {
    wrapLines.assign(lines.size(), PLWrapLine{});
    for (size_t i = 0; i < lines.size(); ++i) {
      PLWrapLine& line = wrapLines[i];
      const std::string shown = WithoutTrailingReturn(lines[i]);
      line.BlankWidth = GetDisplayTextWidth(document, surfaces, " ", font, kTargetPreview, kFalse);
      if (shown.empty()) {
        line.WordWidths.assign(1, "0");
        line.LineWidth = 0;
        continue;
      }
      line.Words = SplitAtBlanks(shown);
      for (const std::string& word : line.Words)
        line.WordWidths.push_back(FormatGeneral(
            GetDisplayTextWidth(document, surfaces, word, font, kTargetPreview, kFalse)));
      line.LineWidth = GetDisplayTextWidth(document, surfaces, shown, font, kTargetPreview, kFalse);
    }
  });
}

double WordWidthValue(const std::string& text) {
  return LeadingNumber(text, CurrentLocale().decimalSeparator);
}

double FormatTextSpacingForPreview(std::vector<PLWrapLine>& wrapLines, double availableWidth) {
  double spacing = 0;
  LibraryTrap("formatting text spacing for preview").Run([&] {
    if (wrapLines.empty()) return;
    size_t widest = 0;
    double widestWidth = 0;
    for (size_t i = 0; i < wrapLines.size(); ++i) {
      if (wrapLines[i].LineWidth > widestWidth) {
        widest = i;
        widestWidth = wrapLines[i].LineWidth;
      }
    }
    PLWrapLine& line = wrapLines[widest];
    const long gaps = static_cast<long>(line.Words.size()) - 1;
    double sum = 0;
    for (long i = 0; i <= gaps && i < static_cast<long>(line.WordWidths.size()); ++i)
      sum += WordWidthValue(line.WordWidths[i]);
    line.WordSpacing = line.BlankWidth;
    if (gaps > 0) line.WordSpacing = (availableWidth - sum) / gaps;
    spacing = std::min(line.WordSpacing, line.BlankWidth);
  });
  return spacing;
}

void SetRowHeightFromFontHeight(PLDocument& document, int32_t pageIndex, int32_t rowIndex,
                                const PLFontGroup& font) {
  LibraryTrap("setting row height from font height").Run([&] {
    const double h = font.Size * 2540 / 72 + 12 * font.Size;
    PLRow& row = document.Pages.at(pageIndex).Rows.at(rowIndex);
    if (row.Height < h) {
      row.Height = h;
      RowsChangedFrom(document.Pages.at(pageIndex), rowIndex + 1);
    }
  });
}

void FitRowToAvailableSpace(PLDocument& document, int32_t pageIndex, int32_t rowIndex) {
  if (rowIndex == -1) return;
  LibraryTrap("fitting row to available page space").Run([&] {
    PLPage& page = document.Pages.at(pageIndex);
    page.FitRowIndex = rowIndex;
    double others = 0;
    for (int32_t r = 0; r < page.RowCount; ++r)
      if (r != rowIndex) others += page.Rows.at(r).Height;
    // Never negative: a row with no room left gets no height, instead of
    // one that overlaps the rows above it.
    const double remaining =
        std::max(0.0, document.PageHeight - document.MarginTop - document.MarginBottom - others);
    SetRowHeight(document, pageIndex, rowIndex, remaining / (2540.0 / 1440.0), idPLUnitsTwip);
    SetRowPositionsFromHeights(document, pageIndex);
  });
}

}  // namespace varnel
