// Huffman tables fitted to symbol counts (the standard's procedure with the
// code length limited to 16 bits) and the codes of a table.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "graphs/image/clsMVImageJPEG.h"

namespace varnel {

// Counts of symbols 0 to 255; entry 256 is reserved for the procedure.
using JpegSymbolCounts = std::array<int64_t, 257>;

// Fills the table's Bits and Values from the counts, which end all 0.
void GenerateOptimalTable(JpegSymbolCounts& counts, JPEGHuffmanTable& table);

// Derives CodeMask and Code from Bits and Values; raises "Bad Huffman Table"
// (error 1) for a table that is empty, too full, codes a symbol twice or one
// above `highest`.
void CheckHuffmanTable(JPEGHuffmanTable& table, int32_t highest);

// Number of bits of |value| (0 for 0): the size category of a coefficient.
inline int32_t JpegCategory(int32_t value) {
  return std::bit_width(static_cast<uint32_t>(value < 0 ? -value : value));
}

}  // namespace varnel
