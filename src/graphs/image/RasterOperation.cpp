#include "graphs/image/DeviceContext.h"

namespace varnel {

uint8_t ApplyRasterOperation(uint32_t rasterOperation, uint8_t source, uint8_t destination) {
  if (rasterOperation == kSrcCopy) return source;
  // Bit (P·4 + S·2 + D) of the operation's index byte is the result for that
  // combination of pattern, source and destination bits.
  const uint8_t table = static_cast<uint8_t>(rasterOperation >> 16);
  const uint8_t pattern = 0xFF;
  uint8_t result = 0;
  for (int combination = 0; combination < 8; ++combination) {
    if (!(table & (1u << combination))) continue;
    const uint8_t p = (combination & 4) ? pattern : static_cast<uint8_t>(~pattern);
    const uint8_t s = (combination & 2) ? source : static_cast<uint8_t>(~source);
    const uint8_t d = (combination & 1) ? destination : static_cast<uint8_t>(~destination);
    result |= static_cast<uint8_t>(p & s & d);
  }
  return result;
}

}  // namespace varnel
