#include "viewer/modMetafile.h"

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "viewer/PictureHolder.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/WriterHooks.h"
#include "viewer/modPage.h"

namespace varnel {
namespace {

thread_local MetafileRecorder* tMetafile = nullptr;

MetafileRecorder& Metafile() {
  if (tMetafile == nullptr)
    throw VbError(kErrObjectNotSet, "Pellora2010", "No metafile is being recorded");
  return *tMetafile;
}

double WordWidth(const std::string& width) {
  return LeadingNumber(width, CurrentLocale().decimalSeparator);
}

}  // namespace

MetafileRecorder* MetafileDeviceContext() { return tMetafile; }

ScopedMetafileDeviceContext::ScopedMetafileDeviceContext(MetafileRecorder& recorder)
    : previous_(tMetafile) {
  tMetafile = &recorder;
}
ScopedMetafileDeviceContext::~ScopedMetafileDeviceContext() { tMetafile = previous_; }

void SetMetafileWindow(MetafileRecorder& recorder, double left, double top, double width,
                       double height) {
  recorder.SetMapMode(kMapModeAnisotropic);
  recorder.SetWindowOrg(left, top);
  recorder.SetWindowExt(width, height);
}

void FrameMetafilePageRegion(MetafileRecorder& recorder, double left, double top, double width,
                             double height) {
  SetMetafileWindow(recorder, left, -top, width, -height);
  recorder.IntersectClipRect(left, -top, left + width, -(top + height));
}

MetafileFont CreateMetafileFont(const SurfaceFont& font) {
  MetafileFont result;
  LibraryTrap("getting standard font for metafile").Run([&] {
    const double size = RoundEven(font.Size * 10000) / 10000;
    result.Height = CheckedInt16(-RoundEven(size * 2540 / 72));
    result.Weight = font.Bold ? 700 : 0;
    result.Italic = font.Italic ? 1 : 0;
    result.Underline = font.Underline ? 1 : 0;
    result.StrikeOut = 0;
    result.CharSet = 0;
    result.Quality = 5;
    result.FaceName = font.Name;
  });
  return result;
}

void FitPrintingTextGDI(double x, double y, double, double, PLWrapLine& line, double spacing,
                        int16_t horizontalJustify) {
  LibraryTrap("fit printing text (GDI mode)").Run([&] {
    double drawn = 0;
    for (const std::string& width : line.WordWidths) drawn += WordWidth(width) + spacing;
    line.DrawnWidth = drawn;
    double offset = 0;
    if (horizontalJustify == idPLTextJustifyCenter) offset = (line.LineWidth - drawn) / 2;
    if (horizontalJustify == idPLTextJustifyRight) offset = line.LineWidth - drawn;
    double wordX = x + offset;
    for (size_t i = 0; i < line.Words.size(); ++i) {
      Metafile().ExtTextOut(RoundEven(wordX), RoundEven(y), line.Words[i]);
      wordX += WordWidth(line.WordWidths.at(i)) + spacing;
    }
  });
}

void DrawMetafileTextLine(PLDocument& document, PLViewSurfaces&, const PlacedTextLine& line) {
  MetafileRecorder& metafile = Metafile();
  const double x = RoundEven(line.X);
  const double y = RoundEven(-line.Y);
  SurfaceFont original;  // the font picOriginal takes from the group
  SyncFontGroup(original, *line.Font, -1);
  const int16_t font = metafile.CreateFontIndirect(CreateMetafileFont(original));
  metafile.SelectObject(font);
  metafile.SetBkMode(kBackgroundTransparent);
  if (line.WrapLine != nullptr) {
    PLWrapLine wrapLine = *line.WrapLine;
    FitPrintingTextGDI(x, y, document.PageWidth, document.PageHeight, wrapLine, line.Spacing,
                       line.Justify);
  } else {
    metafile.ExtTextOut(x, y, line.Text);
  }
  metafile.DeleteObject(font);
}

void DrawMetafilePicture(PLDocument&, PLViewSurfaces&, const PictureHolder& holder, double x,
                         double y, double w, double h) {
  Metafile().StretchDib(RoundEven(x), RoundEven(-y), RoundEven(w), RoundEven(-h), holder.Image());
}

std::string RecordPageMetafile(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex) {
  InstallWriterDrawingHooks();
  MetafileRecorder recorder;
  ScopedMetafileDeviceContext context(recorder);
  recorder.SetMapMode(kMapModeHimetric);
  // The page's extent and origin, so that a reader knows the picture's frame.
  recorder.SetWindowExt(document.PageWidth, document.PageHeight);
  recorder.SetViewportExt(document.PageWidth, document.PageHeight);
  recorder.SetWindowOrg(0, 0);
  DrawPage(document, surfaces, pageIndex, kTargetMetafile, kFalse);
  return recorder.Close();
}

std::string ConvertPictureToMetaFile(const std::string& path) {
  PictureHolder picture;
  picture.Load(path);
  MetafileRecorder recorder;
  const QImage& image = picture.Image();
  SetMetafileWindow(recorder, 0, 0, image.width(), image.height());
  recorder.StretchDib(0, 0, image.width(), image.height(), image);
  return recorder.Close();
}

namespace {

// The digits of the bytes followed by `extraZeros` zero bytes.
std::string HexDigits(const std::string& bytes, size_t extraZeros) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(2 * (bytes.size() + extraZeros), '0');
  char* out = hex.data();
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    *out++ = kDigits[b >> 4];
    *out++ = kDigits[b & 15];
  }
  return hex;
}

}  // namespace

std::string BytesToHexString(const std::string& bytes) { return HexDigits(bytes, 0); }

std::string EncodeMetaFileHex(const std::string& metafile) {
  // The metafile followed by one zero byte.
  return HexDigits(metafile, 1);
}

}  // namespace varnel
