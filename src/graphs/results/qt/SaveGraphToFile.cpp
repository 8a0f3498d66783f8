#include "graphs/results/qt/SaveGraphToFile.h"

#include <QBuffer>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/ErrorTrap.h"
#include "core/FileWriteCheck.h"
#include "core/VbError.h"
#include "graphs/image/qt/QImageDeviceContext.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/modGraphs.h"
#include "platform/qt/WaitCursor.h"
#include "platform/qt/clsMVFileDialog.h"

namespace varnel {

namespace {

constexpr double kExportSizeTwips = 8000;
constexpr double kFileTwipsPerPixel = 15;  // 96 DPI
constexpr int16_t kJpegType = 0, kBitmapType = 1;

// The picture as a 24-bit Windows bitmap file, replacing the file at once.
void SaveAsBitmapFile(const QImage& picture, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
    RaiseError(kErrInvalidProcedureCall, "SaveGraphToFile");
  std::string reason;
  if (!WriteFileAtomically(path, std::string_view(bytes.constData(), size_t(bytes.size())),
                           &reason))
    throw VbError(kErrPathFileAccess, "SaveGraphToFile", reason);
}

}  // namespace

bool QtGraphPictureReader::CopyAs24BitBitmap(GraphSurface& surface, clsMVImageDIB& bitmap) {
  auto* qtSurface = dynamic_cast<QImageGraphSurface*>(&surface);
  return qtSurface && CopyPictureAs24Bit(bitmap, qtSurface->Image());
}

void SaveGraphToFile(ResultsGraphContext& context, QWidget* owner) {
  ErrorTrap trap("saving graph to file");
  std::string path;
  int16_t type = -1;
  if (!trap.Run([&] {
        static constexpr char kFilter[] = "JPEG (*.jpg)\0*.jpg\0Bitmap (*.bmp)\0*.bmp\0";
        type = clsMVFileDialog().ShowSave(path, owner, std::string(kFilter, sizeof kFilter - 1),
                                          "jpg", "Save file...", "", "", kJpegType);
      }))
    return;
  if (path.empty() || type == -1) return;
  if (RefuseUnwritableFile("graph", path)) return;

  WaitCursor waitCursor;
  QtGraphPictureReader qtReader;
  ResultsGraphContext exportContext = context;
  if (!exportContext.pictureReader) exportContext.pictureReader = &qtReader;
  std::unique_ptr<QImageGraphSurface> picture;
  int32_t drawn = 0;
  if (!trap.Run([&] {
        picture = std::make_unique<QImageGraphSurface>(kExportSizeTwips, kExportSizeTwips,
                                                       kFileTwipsPerPixel);
      }))
    return;
  if (!trap.Run([&] {
        const int32_t mode = context.mode;
        if (mode < 0 || mode > 1) return;
        const size_t m = size_t(mode);
        const int32_t kind = context.state.GraphKind[m];
        if (kind != 0 && kind != 1) return;
        const GraphSelection& selection = kind == 0 ? context.state.SingleGraphSelection[m]
                                                    : context.state.MultipleGraphSelection[m];
        drawn = mode == 0 ? PlotResistanceResultsGraph(exportContext, *picture, selection.XCode,
                                                       selection.YCode, false, false)
                          : PlotPropulsionResultsGraph(exportContext, *picture, selection.XCode,
                                                       selection.YCode, false, false);
      }))
    return;
  // A graph without data has been reported; no file holds a blank picture.
  if (drawn == 0) return;
  // A file the system refused to take is told as that, never as a fault of
  // the program: the picture writers raise it, the watch knows its cause.
  FileWriteProblem refused = FileWriteProblem::None;
  trap.Run([&] {
    FileWriteWatch watch;
    try {
      if (type == kJpegType) SaveGraphPictureAsJPEG(exportContext, *picture, path);
      else if (type == kBitmapType) SaveAsBitmapFile(picture->Image(), path);
    } catch (const VbError&) {
      if (!watch.Failed()) throw;
    }
    refused = watch.Problem();
  });
  if (refused != FileWriteProblem::None) ShowFileNotWritten("graph", path, refused);
}

}  // namespace varnel
