// Qt fills a glyph taller than its glyph cache's limit from the glyph's
// outline every time it is drawn. The report preview's texts at 400 % are
// beyond Qt's own limit and then cost more than all the page's lines, so
// the program raises the limit to kLargestCachedGlyphPixels.
#pragma once

namespace varnel {

inline constexpr int kLargestCachedGlyphPixels = 512;

// Qt reads the limit once, at the first text it draws: a program calls this
// before it makes its application. A limit already set in the environment
// is kept.
void CacheLargeGlyphs();

}  // namespace varnel
