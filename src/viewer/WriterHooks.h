// Puts the page-text and picture drawers of the metafile and DXF targets
// into the thread's page drawing hooks; the writers call it when they start.
#pragma once

namespace varnel {

void InstallWriterDrawingHooks();

}  // namespace varnel
