#include "viewer/ViewSurfaces.h"

#include "viewer/ViewerState.h"

namespace varnel {

PictureHolder& HolderOf(const PLViewSurfaces& surfaces) {
  return surfaces.picHolder != nullptr ? *surfaces.picHolder : ViewerState().Holder;
}

PageDrawingHooks& DrawingHooks() { return ViewerState().Hooks; }

}  // namespace varnel
