// Saving the current mode's results graph as a picture file, and the picture
// reader of the Qt graph surfaces.
#pragma once

#include "graphs/results/ResultsGraphContext.h"

class QWidget;

namespace varnel {

// Reads a QImageGraphSurface's image; false for any other surface.
class QtGraphPictureReader final : public GraphPictureReader {
 public:
  bool CopyAs24BitBitmap(GraphSurface& surface, clsMVImageDIB& bitmap) override;
};

// Asks for a file name and type ("JPEG (*.jpg)" first, "Bitmap (*.bmp)"),
// draws the graph of the context's mode and graph kind afresh on an
// offscreen picture of 8000 x 8000 twips at 96 DPI and writes it as the
// type the dialog settled on (the typed extension, else the filter). The
// target is checked first; a file the system refuses gets the plain "File
// Write Error" message. Nothing is written when the dialog is cancelled or
// the graph has no data. The wait cursor shows
// while it works. Without a picture reader in the context the Qt one serves.
void SaveGraphToFile(ResultsGraphContext& context, QWidget* owner = nullptr);

}  // namespace varnel
