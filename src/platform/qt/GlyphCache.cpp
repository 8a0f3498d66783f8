#include "platform/qt/GlyphCache.h"

#include <QByteArray>
#include <QtGlobal>

namespace varnel {

void CacheLargeGlyphs() {
  if (qEnvironmentVariableIsEmpty("QT_MAX_CACHED_GLYPH_SIZE"))
    qputenv("QT_MAX_CACHED_GLYPH_SIZE", QByteArray::number(kLargestCachedGlyphPixels));
}

}  // namespace varnel
