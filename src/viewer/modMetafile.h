// Drawing a page into a metafile (render target 5): the thread's metafile
// device context, the metafile font of a surface font, the page texts and
// pictures drawn into it, and the hexadecimal digits RTF stores a metafile in.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/MetafileRecorder.h"
#include "viewer/PLDocument.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

// The metafile being recorded on this thread; null when none.
MetafileRecorder* MetafileDeviceContext();
// Makes the recorder the thread's metafile device context for the life of
// the object.
class ScopedMetafileDeviceContext {
 public:
  explicit ScopedMetafileDeviceContext(MetafileRecorder& recorder);
  ~ScopedMetafileDeviceContext();
  ScopedMetafileDeviceContext(const ScopedMetafileDeviceContext&) = delete;
  ScopedMetafileDeviceContext& operator=(const ScopedMetafileDeviceContext&) = delete;

 private:
  MetafileRecorder* previous_;
};

// Opens a picture: the window (origin and extent in logical units; a
// negative height puts Y upwards) is what a reader maps onto the picture's
// frame, whatever size it was given. Without it a reader takes the logical
// units for 1/100 mm and shows the picture at a size of its own.
void SetMetafileWindow(MetafileRecorder& recorder, double left, double top, double width,
                       double height);
// A picture of a region of the page (1/100 mm from the paper's top-left
// corner) drawn in page units with Y upwards: its window is the region and
// nothing drawn outside it shows.
void FrameMetafilePageRegion(MetafileRecorder& recorder, double left, double top, double width,
                             double height);

// The logical font of a surface font: height -(size x 2540 / 72) in 1/100 mm,
// weight 700 when bold else 0, quality 5.
MetafileFont CreateMetafileFont(const SurfaceFont& font);

// Draws the words of a wrapped line into the metafile from (x, y), spaced
// and justified as on the preview.
void FitPrintingTextGDI(double x, double y, double right, double bottom, PLWrapLine& line,
                        double spacing, int16_t horizontalJustify);

// One line of a page text drawn into the metafile (flags 0x920: one line,
// no clipping, no prefix; the placement already holds the justification).
void DrawMetafileTextLine(PLDocument& document, PLViewSurfaces& surfaces,
                          const PlacedTextLine& line);
// The picture in the holder copied at (x, -y), w by -h, in 1/100 mm.
void DrawMetafilePicture(PLDocument& document, PLViewSurfaces& surfaces,
                         const PictureHolder& holder, double x, double y, double w, double h);

// The page drawn into a new metafile in 1/100 mm, Y upwards.
std::string RecordPageMetafile(PLDocument& document, PLViewSurfaces& surfaces, int32_t pageIndex);

// A metafile that copies the picture file's bitmap at (0, 0), its window the
// bitmap's size in pixels.
std::string ConvertPictureToMetaFile(const std::string& path);

// The bytes as lower-case hexadecimal digit pairs.
std::string BytesToHexString(const std::string& bytes);
// The digits of a metafile followed by one zero byte ("00").
std::string EncodeMetaFileHex(const std::string& metafile);

}  // namespace varnel
