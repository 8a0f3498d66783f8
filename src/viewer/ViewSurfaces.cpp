#include "viewer/ViewSurfaces.h"

#include "viewer/PictureHolder.h"

namespace varnel {

PictureHolder& HolderOf(const PLViewSurfaces& surfaces) {
  thread_local PictureHolder holder;
  return surfaces.picHolder != nullptr ? *surfaces.picHolder : holder;
}

PageDrawingHooks& DrawingHooks() {
  thread_local PageDrawingHooks hooks;
  return hooks;
}

}  // namespace varnel
