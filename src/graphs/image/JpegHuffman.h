// Huffman tables fitted to symbol counts (the standard's procedure with the
// code length limited to 16 bits) and the codes of a table.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Bit k set where coefficient k of a block is not zero.
inline uint64_t NonZeroCoefficients(const int16_t* block) {
  uint64_t mask = 0;
#if defined(__SSE2__)
  // Sixteen coefficients a step: compare with zero, pack to bytes, one bit each.
  const __m128i zero = _mm_setzero_si128();
  for (int i = 0; i < 4; ++i) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i + 8));
    const __m128i zeros = _mm_packs_epi16(_mm_cmpeq_epi16(low, zero), _mm_cmpeq_epi16(high, zero));
    const auto zeroBits = static_cast<uint32_t>(_mm_movemask_epi8(zeros));
    mask |= uint64_t{~zeroBits & 0xFFFFu} << (16 * i);
  }
#else
  for (int k = 0; k < 64; ++k) mask |= uint64_t{block[k] != 0} << k;
#endif
  return mask;
}

// The AC symbols of a block (zig-zag order) with `nonZero` its non-zero
// coefficients: a run of zeros before each non-zero value (runs over 15 as
// 0xF0), and an end of block when the block ends in zeros. symbol(code, value).
template <class Symbol>
void ForEachACSymbol(const int16_t* block, uint64_t nonZero, Symbol&& symbol) {
  nonZero &= ~uint64_t{1};
  int32_t last = 0;
  while (nonZero != 0) {
    const int32_t k = std::countr_zero(nonZero);
    nonZero &= nonZero - 1;
    int32_t run = k - last - 1;
    while (run > 15) {
      symbol(0xF0, 0);
      run -= 16;
    }
    symbol(run * 16 + JpegCategory(block[k]), block[k]);
    last = k;
  }
  if (last < 63) symbol(0x00, 0);
}

}  // namespace varnel
