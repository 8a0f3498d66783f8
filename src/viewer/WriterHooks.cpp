#include "viewer/WriterHooks.h"

#include "viewer/ViewSurfaces.h"
#include "viewer/modDXF.h"
#include "viewer/modMetafile.h"
#include "viewer/modRender.h"

namespace varnel {

void InstallWriterDrawingHooks() {
  PageDrawingHooks& hooks = DrawingHooks();
  hooks.DrawMetafileText = DrawMetafileTextLine;
  hooks.DrawDxfText = DrawDXFTextLine;
  hooks.DrawMetafilePicture = DrawMetafilePicture;
  InstallDocumentDrawingHooks();
}

}  // namespace varnel
