// The drawing surfaces a control hands to the render, paginate and export
// routines, and the hooks by which the drawers of later parts of the viewer
// (boxes, draw spaces, the metafile and DXF writers, the preview's redraw
// mode) plug into page drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "viewer/PelloraTypes.h"

class QWidget;

namespace varnel {

class PreviewSurface;
class PictureHolder;
struct PLDocument;
struct PLWrapLine;

struct PLViewSurfaces {
  PreviewSurface* picPage = nullptr;   // the preview page (render target 0)
  PictureHolder* picHolder = nullptr;  // pictures are loaded here; a per-thread one when null
  QWidget* ParentWindow = nullptr;     // owner of the windows an export opens
};

PictureHolder& HolderOf(const PLViewSurfaces& surfaces);

// Draws one kind of page entity (boxes, draw spaces) of a page to a target.
using PageEntityDrawer =
    std::function<void(PLDocument&, PLViewSurfaces&, int32_t pageIndex, int16_t target)>;

// One line of a page text, placed, for a target this library does not draw
// itself (the metafile and DXF writers). wrapLine is null for a line drawn
// whole.
struct PlacedTextLine {
  double X = 0;
  double Y = 0;
  double Width = 0;
  std::string Text;
  const PLFontGroup* Font = nullptr;
  const PLWrapLine* WrapLine = nullptr;
  double Spacing = 0;
  int16_t Justify = 0;
};
using TextLineDrawer = std::function<void(PLDocument&, PLViewSurfaces&, const PlacedTextLine&)>;

// A picture placed at (x, y) with size (w, h), for such a target.
using PictureDrawer = std::function<void(PLDocument&, PLViewSurfaces&, const PictureHolder&,
                                         double x, double y, double w, double h)>;

struct PageDrawingHooks {
  PageEntityDrawer DrawBoxes;
  PageEntityDrawer DrawDrawSpaces;
  TextLineDrawer DrawMetafileText;
  TextLineDrawer DrawDxfText;
  PictureDrawer DrawMetafilePicture;
  // Switches the preview to drawing without a persistent image and redraws
  // it (the preview could not make its image).
  std::function<void()> RedrawWithoutPersistentImage;
};

// The hooks of the thread (empty ones do nothing).
PageDrawingHooks& DrawingHooks();

}  // namespace varnel
