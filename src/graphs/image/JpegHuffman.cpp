#include "graphs/image/JpegHuffman.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace varnel {

void GenerateOptimalTable(JpegSymbolCounts& counts, JPEGHuffmanTable& table) {
  constexpr int kSymbols = 257;
  counts[256] = 1;  // reserved, so that no real code is all 1-bits
  std::array<int32_t, kSymbols> codeSize{};
  std::array<int32_t, kSymbols> next;
  next.fill(-1);

  for (;;) {
    // The two smallest non-zero counts; ties go to the larger symbol.
    int32_t c1 = -1, c2 = -1;
    int64_t v1 = std::numeric_limits<int64_t>::max(), v2 = v1;
    for (int32_t i = 0; i < kSymbols; ++i) {
      const int64_t count = counts[size_t(i)];
      if (count == 0 || count > v2) continue;
      if (count > v1) {
        c2 = i;
        v2 = count;
      } else {
        c2 = c1;
        v2 = v1;
        c1 = i;
        v1 = count;
      }
    }
    if (c2 < 0) break;
    counts[size_t(c1)] += counts[size_t(c2)];
    counts[size_t(c2)] = 0;
    ++codeSize[size_t(c1)];
    while (next[size_t(c1)] >= 0) {
      c1 = next[size_t(c1)];
      ++codeSize[size_t(c1)];
    }
    next[size_t(c1)] = c2;
    ++codeSize[size_t(c2)];
    while (next[size_t(c2)] >= 0) {
      c2 = next[size_t(c2)];
      ++codeSize[size_t(c2)];
    }
  }

  std::vector<int32_t> bits(kSymbols + 1, 0);
  int32_t largest = 0;
  for (int32_t size : codeSize)
    if (size > 0) {
      ++bits[size_t(size)];
      largest = std::max(largest, size);
    }

  // Limit the code length to 16 bits.
  for (int32_t i = largest; i > 16; --i) {
    while (bits[size_t(i)] > 0) {
      int32_t j = i - 2;
      while (j > 0 && bits[size_t(j)] == 0) --j;
      bits[size_t(i)] -= 2;
      bits[size_t(i - 1)] += 1;
      bits[size_t(j + 1)] += 2;
      bits[size_t(j)] -= 1;
    }
  }
  int32_t longest = std::min(largest, 16);
  while (longest > 0 && bits[size_t(longest)] == 0) --longest;
  if (longest > 0) --bits[size_t(longest)];  // the reserved symbol's code

  table.Bits.fill(0);
  for (size_t length = 1; length <= 16; ++length)
    table.Bits[length - 1] = static_cast<uint8_t>(bits[length]);
  table.Values.fill(0);
  size_t k = 0;
  for (int32_t size = 1; size <= largest; ++size)
    for (int32_t symbol = 0; symbol < 256; ++symbol)
      if (codeSize[size_t(symbol)] == size && k < table.Values.size())
        table.Values[k++] = static_cast<uint8_t>(symbol);
  counts.fill(0);
}

void CheckHuffmanTable(JPEGHuffmanTable& table, int32_t highest) {
  table.CodeMask.fill(0);
  table.Code.fill(-1);
  int32_t code = 0;
  int32_t k = 0;
  for (int32_t length = 1; length <= 16; ++length) {
    const int32_t count = table.Bits[size_t(length - 1)];
    if (k + count > 256) RaiseJpegError("Bad Huffman Table");
    for (int32_t i = 0; i < count; ++i) {
      const uint8_t symbol = table.Values[size_t(k)];
      if (symbol > highest || table.Code[symbol] != -1) RaiseJpegError("Bad Huffman Table");
      table.CodeMask[symbol] = 1 << (length - 1);
      table.Code[symbol] = code;
      ++code;
      ++k;
    }
    if (code >= (1 << length)) RaiseJpegError("Bad Huffman Table");
    code <<= 1;
  }
  if (k == 0) RaiseJpegError("Bad Huffman Table");
}

}  // namespace varnel
