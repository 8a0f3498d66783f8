#include "files/LegacyKeptBlocks.h"

#include "core/Cp1252.h"
#include "files/dialect/BlockTagText.h"

namespace varnel {

std::vector<LegacyKeptCharacter> LegacyKeptCharacters(std::string_view text,
                                                      std::span<const std::string_view> written) {
  std::vector<LegacyKeptCharacter> found;
  std::vector<bool> met(written.size(), false);
  // The part of the text from `partStart` on (a block with its header, or
  // the lines before the first block) and whether the export kept it.
  std::string block;
  bool kept = true;
  size_t partStart = 0;
  const auto endPart = [&](size_t end) {
    if (!kept || end <= partStart) return;
    for (const char32_t c : Cp1252MissingCharacters(text.substr(partStart, end - partStart))) {
      found.push_back({block, c});
    }
  };
  ForEachLine(text, [&](std::string_view line) {
    std::string_view name;
    if (!BlockHeaderName(line, name)) return;
    const size_t at = static_cast<size_t>(line.data() - text.data());
    endPart(at);
    partStart = at;
    block = std::string(name);
    kept = true;
    for (size_t i = 0; i < written.size(); ++i) {
      if (!met[i] && CompareFoldedKeys(name, written[i]) == 0) {
        met[i] = true;
        kept = false;
        break;
      }
    }
  });
  endPart(text.size());
  return found;
}

}  // namespace varnel
