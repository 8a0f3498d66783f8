// The pictures of the RTF writer: images and draw spaces as Windows
// metafiles in hexadecimal digits.
#include <cmath>

#include "viewer/DrawSpaceFrame.h"
#include "viewer/MetafileRecorder.h"
#include "viewer/PictureHolder.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modMetafile.h"
#include "viewer/modRTF.h"

namespace varnel {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr double kTwipsPerUnit = 1440.0 / 2540.0;

// A picture `width` by `height` hundredths of a millimetre, shown at
// `scale` of that size.
std::string PictureGroup(double width, double height, const std::string& hex, double scale = 1) {
  return std::string(
             "{\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0") +
         "\\picwgoal" + FormatRTFNumber(width * scale * kTwipsPerUnit) + "\\pichgoal" +
         FormatRTFNumber(height * scale * kTwipsPerUnit) + "\\picw" + FormatRTFNumber(width) + "\\pich" +
         FormatRTFNumber(height) + "\\wmetafile8" + kCrLf + kCrLf + hex + kCrLf + kCrLf + "}";
}

}  // namespace

std::string BuildRTFImagePicture(const std::string& path, double scale) {
  PictureHolder picture;
  picture.Load(path);
  const double width = RoundEven(picture.WidthTwips() / kTwipsPerUnit);
  const double height = RoundEven(picture.HeightTwips() / kTwipsPerUnit);
  return PictureGroup(width, height, EncodeMetaFileHex(ConvertPictureToMetaFile(path)), scale);
}

std::string BuildRTFDrawSpacePicture(PLDocument& document, PLViewSurfaces& surfaces,
                                     int32_t pageIndex, int32_t drawSpaceIndex) {
  PLPage& page = document.Pages.at(pageIndex);
  if (page.DrawSpaceCount == 0) return {};
  const PLDrawSpace& space = page.DrawSpaces.at(drawSpaceIndex);
  const PLColumn& endColumn = page.Columns.at(space.EndColumnIndex);
  const PLRow& endRow = page.Rows.at(space.EndRowIndex);
  const double top = RoundEven(page.Rows.at(space.StartRowIndex).Y);
  const double left = RoundEven(page.Columns.at(space.StartColumnIndex).X);
  const double right = RoundEven(endColumn.X + endColumn.Width);
  const double bottom = RoundEven(endRow.Y + endRow.Height);
  const double width = right - left;
  const double height = bottom - top;
  MetafileRecorder recorder;
  {
    ScopedMetafileDeviceContext context(recorder);
    ProcessPendingRepaints();
    FrameMetafilePageRegion(recorder, left, top, width, height);
    // The picture of this draw space holds this one alone.
    ScopedSingleDrawSpace only(drawSpaceIndex);
    if (DrawingHooks().DrawDrawSpaces)
      DrawingHooks().DrawDrawSpaces(document, surfaces, pageIndex, kTargetMetafile);
    ProcessPendingRepaints();
  }
  const std::string metafile = recorder.Close();
  ProcessPendingRepaints();
  return PictureGroup(width, height, EncodeMetaFileHex(metafile));
}

void PlaceRTFImagesAndDrawSpaces(PLDocument& document, PLViewSurfaces& surfaces,
                                 int32_t pageIndex) {
  PLPage& page = document.Pages.at(pageIndex);
  for (int32_t i = 0; i < page.ImageCount; ++i) {
    const PLImageEntity& image = page.Images.at(i);
    RTFCell& cell = GetRTFCell(image.RowIndex, image.ColumnIndex);
    cell.CellsToSpan = image.ColumnsToSpan;
    cell.Text += BuildRTFImagePicture(image.ImagePath, image.ImageScale);
  }
  for (int32_t d = 0; d < page.DrawSpaceCount; ++d) {
    const PLDrawSpace& space = page.DrawSpaces.at(d);
    const int32_t span = space.EndColumnIndex - space.StartColumnIndex + 1;
    const std::string picture = BuildRTFDrawSpacePicture(document, surfaces, pageIndex, d);
    ProcessPendingRepaints();
    RTFCell& cell = GetRTFCell(space.StartRowIndex, space.StartColumnIndex);
    cell.CellsToSpan = span;
    cell.Text += picture;
    // The picture is as tall as the draw space's rows: merged into one cell
    // with them, so that a row of exact height does not cut it off.
    if (space.EndRowIndex > space.StartRowIndex) cell.VerticalMerge = RTFVerticalMerge::First;
    for (int32_t r = space.StartRowIndex + 1; r <= space.EndRowIndex; ++r) {
      RTFCell& below = GetRTFCell(r, space.StartColumnIndex);
      below.CellsToSpan = span;
      below.VerticalMerge = RTFVerticalMerge::Continued;
    }
  }
}

}  // namespace varnel
