#include "graphs/image/clsMVImageJPEG.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>

#include "core/Cp1252.h"
#include "core/VbError.h"
#include "graphs/image/AreaResampler.h"
#include "graphs/image/JpegHuffman.h"

namespace varnel {

namespace {

// Quantisation tables of the JPEG standard's example (luminance and
// chrominance), by rows of the block.
constexpr std::array<int16_t, 64> kLuminanceNatural = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int16_t, 64> kChrominanceNatural = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// 1 / (2√2 a(k)) with a(0) = 1 and a(k) = √2 cos(kπ/16).
constexpr std::array<double, 8> kScaleFactors = {
    0.353553390593273, 0.25489778955208,  0.270598050073098, 0.300672443467523,
    0.353553390593273, 0.449988111568207, 0.653281482438186, 1.28145772387074};

// YCbCr weights of JFIF, with the level shift of 128 on Y.
struct ColorWeights {
  float red, green, blue, offset;
};
constexpr std::array<ColorWeights, 3> kColorWeights = {{
    {0.299f, 0.587f, 0.114f, -128.0f},
    {-0.16874f, -0.33126f, 0.5f, 0.0f},
    {0.5f, -0.41869f, -0.08131f, 0.0f},
}};

std::array<int32_t, 64> MakeZigZag() {
  std::array<int32_t, 64> order{};
  int32_t position = 0;
  for (int diagonal = 0; diagonal < 15; ++diagonal) {
    // Even diagonals run up and to the right, odd ones down and to the left.
    for (int step = 0; step < 8; ++step) {
      const int row = (diagonal % 2 == 0) ? std::min(diagonal, 7) - step
                                          : std::max(0, diagonal - 7) + step;
      const int column = diagonal - row;
      if (row < 0 || row > 7 || column < 0 || column > 7) continue;
      order[size_t(column + 8 * row)] = position++;
    }
  }
  return order;
}

JPEGComponent Component(int32_t h, int32_t v, int32_t tq) {
  JPEGComponent component;
  component.H = h;
  component.V = v;
  component.Tq = tq;
  return component;
}

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value) { return std::nearbyint(value); }

// Eight floats handled as one value; each arithmetic operation on it is the
// same IEEE operation on every lane (the compiler's vector extension).
using Lanes = float __attribute__((vector_size(32)));
// Four lanes, and lane masks (all bits set where a comparison holds) or
// whole numbers of the same width.
using Lanes4 = float __attribute__((vector_size(16)));
using Mask4 = int32_t __attribute__((vector_size(16)));

// Eight 8-point forward transforms at once by the scaled flow graph of Arai,
// Agui and Nakajima: lane c of each row of `d` is one input sequence, and the
// outputs stay scaled. Each lane sees exactly the scalar operations in the
// scalar order, so the results are those of one transform at a time.
void Transform8Lanes(Lanes (&d)[8]) {
  const Lanes s07 = d[0] + d[7], t07 = d[0] - d[7];
  const Lanes s16 = d[1] + d[6], t16 = d[1] - d[6];
  const Lanes s25 = d[2] + d[5], t25 = d[2] - d[5];
  const Lanes s34 = d[3] + d[4], t34 = d[3] - d[4];

  // Even half.
  const Lanes e0 = s07 + s34, e3 = s07 - s34;
  const Lanes e1 = s16 + s25, e2 = s16 - s25;
  d[0] = e0 + e1;
  d[4] = e0 - e1;
  const Lanes rotated = (e2 + e3) * 0.707106781186548f;
  d[2] = e3 + rotated;
  d[6] = e3 - rotated;

  // Odd half.
  const Lanes o0 = t34 + t25, o1 = t25 + t16, o2 = t16 + t07;
  const Lanes z5 = (o0 - o2) * 0.382683432365091f;
  const Lanes z2 = 0.541196100146196f * o0 + z5;
  const Lanes z4 = 1.30656296487638f * o2 + z5;
  const Lanes z3 = o1 * 0.707106781186548f;
  const Lanes z11 = t07 + z3, z13 = t07 - z3;
  d[5] = z13 + z2;
  d[3] = z13 - z2;
  d[1] = z11 + z4;
  d[7] = z11 - z4;
}

void Transpose(const Lanes (&in)[8], Lanes (&out)[8]) {
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) out[c][r] = in[r][c];
}

// Coefficient stores of finished encoders, kept for the next encoder on this
// thread: in some environments a fresh store of megabytes costs more to map
// than to code. A few are kept, none larger than kKeptStoreBytes.
constexpr size_t kKeptStoreBytes = size_t{64} << 20;
constexpr size_t kKeptStores = 3;

std::vector<JPEGCoefficientStore>& KeptStores() {
  thread_local std::vector<JPEGCoefficientStore> kept;
  return kept;
}

void KeepStore(JPEGCoefficientStore&& store) {
  if (store.capacity() == 0 || store.capacity() * sizeof(int16_t) > kKeptStoreBytes) return;
  std::vector<JPEGCoefficientStore>& kept = KeptStores();
  if (kept.size() == kKeptStores) kept.erase(kept.begin());
  kept.push_back(std::move(store));
}

// An empty store with room for `count` coefficients, the smallest kept one
// that fits when there is one.
JPEGCoefficientStore TakeStore(size_t count) {
  std::vector<JPEGCoefficientStore>& kept = KeptStores();
  auto best = kept.end();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (it->capacity() >= count && (best == kept.end() || it->capacity() < best->capacity()))
      best = it;
  JPEGCoefficientStore store;
  if (best != kept.end()) {
    store = std::move(*best);
    kept.erase(best);
  }
  store.clear();
  store.reserve(count);
  return store;
}

}  // namespace

void RaiseJpegError(const std::string& message) { throw VbError(1, "clsMVImageJPEG", message); }

const std::array<int32_t, 64>& clsMVImageJPEG::ZigZag() {
  static const std::array<int32_t, 64> order = MakeZigZag();
  return order;
}

clsMVImageJPEG::clsMVImageJPEG() {
  for (size_t n = 0; n < 64; ++n) {
    luminanceBase_[size_t(ZigZag()[n])] = kLuminanceNatural[n];
    chrominanceBase_[size_t(ZigZag()[n])] = kChrominanceNatural[n];
  }
  SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
  LetQuality(75);
}

clsMVImageJPEG::~clsMVImageJPEG() {
  for (JPEGComponent& component : components_) KeepStore(std::move(component.Data));
}

void clsMVImageJPEG::LetQuality(int32_t value) {
  if (value < 1 || value > 100) return;
  qualityValue_ = value;
  const double scale = value >= 50 ? 200.0 - 2.0 * value : RoundHalfEven(5000.0 / value);
  const std::array<const std::array<int16_t, 64>*, 2> bases = {&luminanceBase_,
                                                               &chrominanceBase_};
  for (size_t t = 0; t < 2; ++t) {
    for (size_t z = 0; z < 64; ++z) {
      const double q = RoundHalfEven(((*bases[t])[z] * scale + 50.0) / 100.0);
      quantTables_[t].Quantizers[z] = static_cast<int16_t>(std::clamp(q, 1.0, 255.0));
    }
    SetQuantizationTable(static_cast<int>(t));
  }
}

void clsMVImageJPEG::SetQuantizationTable(int table) {
  JPEGQuantTable& t = quantTables_[size_t(table)];
  const int32_t highest = precision_ == 12 ? 65535 : 255;
  for (int v = 0; v < 8; ++v)
    for (int u = 0; u < 8; ++u) {
      const size_t z = size_t(ZigZag()[size_t(u + 8 * v)]);
      const int32_t quantizer = t.Quantizers[z];
      if (quantizer < 1 || quantizer > highest) RaiseJpegError("Bad Quantization Table");
      t.Divisors[z] = static_cast<float>(kScaleFactors[size_t(u)] * kScaleFactors[size_t(v)] /
                                         quantizer);
      t.BlockDivisors[size_t(u + 8 * v)] = t.Divisors[z];
    }
}

void clsMVImageJPEG::SetSamplingFrequencies(int32_t H1, int32_t V1, int32_t H2, int32_t V2,
                                            int32_t H3, int32_t V3) {
  auto valid = [](int32_t f) { return f >= 1 && f <= 4; };
  if (!valid(H1) || !valid(V1)) RaiseJpegError("Invalid Sampling Value");
  std::vector<JPEGComponent> components;
  if (H2 != 0 || V2 != 0 || H3 != 0 || V3 != 0) {
    if (!valid(H2) || !valid(V2) || !valid(H3) || !valid(V3))
      RaiseJpegError("Invalid Sampling Value");
    components = {Component(H1, V1, 0), Component(H2, V2, 1), Component(H3, V3, 1)};
  } else {
    components = {Component(1, 1, 0)};
  }
  components_ = std::move(components);
  hMax_ = vMax_ = 0;
  for (const JPEGComponent& c : components_) {
    hMax_ = std::max(hMax_, c.H);
    vMax_ = std::max(vMax_, c.V);
  }
}

void clsMVImageJPEG::LetComment(const std::string& strValue) {
  std::string bytes = Utf8ToCp1252(strValue);
  if (bytes.size() > 65533) RaiseJpegError("Illegal Comment Length");
  commentText_ = strValue;
  commentBytes_ = std::move(bytes);
}

void clsMVImageJPEG::ForwardDCT(std::array<float, 64>& block) {
  // Columns first (a lane per column), then rows (a lane per row of the transpose).
  Lanes rows[8], columns[8];
  std::memcpy(rows, block.data(), sizeof rows);
  Transform8Lanes(rows);
  Transpose(rows, columns);
  Transform8Lanes(columns);
  Transpose(columns, rows);
  std::memcpy(block.data(), rows, sizeof rows);
}

uint64_t clsMVImageJPEG::QuantizeBlock(const std::array<float, 64>& block,
                                       const JPEGQuantTable& table, int16_t* out) const {
  const std::array<int32_t, 64>& zigZag = ZigZag();
  // Scaled and rounded in block order, four lanes at a time (the width every
  // x86-64 has), with one range test for the whole block, then scattered
  // into zig-zag order. Halves round to even by adding and taking away
  // 1.5 × 2^23 below 2^22; above, the value is kept (out of range anyway).
  constexpr float kShift = 12582912.0f;
  const Mask4 magnitudeBits = Mask4{} + 0x7FFFFFFF;
  Mask4 inRange = Mask4{} - 1;
  alignas(16) int32_t whole[64];
  for (size_t n = 0; n < 64; n += 4) {
    Lanes4 value, divisor;
    std::memcpy(&value, block.data() + n, sizeof value);
    std::memcpy(&divisor, table.BlockDivisors.data() + n, sizeof divisor);
    const Lanes4 scaled = value * divisor;
    const Lanes4 rounded = (scaled + kShift) - kShift;
    const Mask4 small =
        reinterpret_cast<Lanes4>(reinterpret_cast<Mask4>(scaled) & magnitudeBits) < 4194304.0f;
    const Lanes4 chosen = reinterpret_cast<Lanes4>((reinterpret_cast<Mask4>(rounded) & small) |
                                                   (reinterpret_cast<Mask4>(scaled) & ~small));
    inRange &= (chosen >= -32768.0f) & (chosen <= 32767.0f);
    const Mask4 integral = __builtin_convertvector(chosen, Mask4);
    std::memcpy(whole + n, &integral, sizeof integral);
  }
  if ((inRange[0] & inRange[1] & inRange[2] & inRange[3]) == 0)
    RaiseError(kErrOverflow, "clsMVImageJPEG");
  for (size_t n = 0; n < 64; ++n) out[zigZag[n]] = static_cast<int16_t>(whole[n]);
  return NonZeroCoefficients(out);
}

int32_t clsMVImageJPEG::SampleHDC(const DeviceContext* lHDC, int32_t lWidth, int32_t lHeight,
                                  int32_t lSrcLeft, int32_t lSrcTop) {
  precision_ = 8;
  imageHeight_ = lHeight;
  imageWidth_ = lWidth;
  if (lWidth <= 0 || lHeight <= 0) return 1;

  // The components' settings without their old coefficients, which stay
  // until the new ones are made.
  std::vector<JPEGComponent> components;
  for (const JPEGComponent& c : components_) {
    components.emplace_back();
    JPEGComponent& copy = components.back();
    copy.Id = c.Id;
    copy.H = c.H;
    copy.V = c.V;
    copy.Tq = c.Tq;
    copy.BlocksPerRow = c.BlocksPerRow;
    copy.BlockRows = c.BlockRows;
  }
  try {
    std::vector<uint8_t> sourceLine(size_t(lWidth) * 3);
    auto readSourceRow = [&](int32_t y) {
      if (lHDC) {
        lHDC->ReadPixels(lSrcLeft, lSrcTop + y, lWidth, sourceLine.data());
      } else {
        std::fill(sourceLine.begin(), sourceLine.end(), 0);
      }
      return static_cast<const uint8_t*>(sourceLine.data());
    };

    // Components of one padded size share one picture, made a strip of
    // eight rows at a time.
    for (size_t c = 0; c < components.size();) {
      const int64_t cw = (int64_t{lWidth} * components[c].H + hMax_ - 1) / hMax_;
      const int64_t ch = (int64_t{lHeight} * components[c].V + vMax_ - 1) / vMax_;
      const int64_t pw = (cw + 7) / 8 * 8, ph = (ch + 7) / 8 * 8;
      size_t end = c + 1;
      while (end < components.size() &&
             ((int64_t{lWidth} * components[end].H + hMax_ - 1) / hMax_ + 7) / 8 * 8 == pw &&
             ((int64_t{lHeight} * components[end].V + vMax_ - 1) / vMax_ + 7) / 8 * 8 == ph)
        ++end;
      for (size_t k = c; k < end; ++k) {
        components[k].Id = static_cast<int32_t>(k) + 1;
        components[k].BlocksPerRow = static_cast<int32_t>(pw / 8);
        components[k].BlockRows = static_cast<int32_t>(ph / 8);
        // Reserved here, grown a block row at a time as it is coded.
        components[k].Data = TakeStore(size_t(pw * ph));
      }

      // Stretched when sub-sampled; the last column and row repeated out to whole blocks.
      std::optional<AreaResampler> resampler;
      if (cw != lWidth || ch != lHeight)
        resampler.emplace(lWidth, lHeight, static_cast<int32_t>(cw), static_cast<int32_t>(ch));
      const size_t stride = size_t(pw) * 3;
      std::vector<uint8_t> strip(stride * 8);
      for (int64_t by = 0; by < ph / 8; ++by) {
        for (int64_t r = 0; r < 8; ++r) {
          const int64_t y = by * 8 + r;
          uint8_t* row = strip.data() + size_t(r) * stride;
          if (y >= ch) {
            const uint8_t* previous = r > 0 ? row - stride : strip.data() + 7 * stride;
            std::copy_n(previous, stride, row);
            continue;
          }
          if (resampler) {
            resampler->Row(static_cast<int32_t>(y), readSourceRow, row);
          } else {
            std::copy_n(readSourceRow(static_cast<int32_t>(y)), size_t(cw) * 3, row);
          }
          for (int64_t x = cw; x < pw; ++x) std::copy_n(row + (x - 1) * 3, 3, row + x * 3);
        }
        for (size_t k = c; k < end; ++k) CodeStrip(components[k], k, strip.data(), stride, by);
      }
      c = end;
    }
  } catch (const std::bad_alloc&) {
    return 1;
  }
  for (JPEGComponent& old : components_) KeepStore(std::move(old.Data));
  components_ = std::move(components);
  return 0;
}

// Converts one strip of eight picture rows into the component's colour and
// codes its blocks into block row `blockRow` of the component's data.
void clsMVImageJPEG::CodeStrip(JPEGComponent& component, size_t index, const uint8_t* strip,
                               size_t stride, int64_t blockRow) const {
  const ColorWeights& w = kColorWeights[index];
  const JPEGQuantTable& table = quantTables_[size_t(component.Tq)];
  std::array<float, 64> block;
  const size_t rowStart = size_t(blockRow) * size_t(component.BlocksPerRow) * 64;
  component.Data.resize(rowStart + size_t(component.BlocksPerRow) * 64);
  int16_t* out = component.Data.data() + rowStart;
  for (int32_t bx = 0; bx < component.BlocksPerRow; ++bx) {
    // Four pixels per step, each lane in the order of red·R + green·G + blue·B + offset.
    for (int r = 0; r < 8; ++r) {
      const uint8_t* p = strip + size_t(r) * stride + size_t(bx) * 24;
      for (int half = 0; half < 2; ++half, p += 12) {
        const Lanes4 red = {float(p[2]), float(p[5]), float(p[8]), float(p[11])};
        const Lanes4 green = {float(p[1]), float(p[4]), float(p[7]), float(p[10])};
        const Lanes4 blue = {float(p[0]), float(p[3]), float(p[6]), float(p[9])};
        const Lanes4 value = w.red * red + w.green * green + w.blue * blue + w.offset;
        std::memcpy(block.data() + 8 * r + 4 * half, &value, sizeof value);
      }
    }
    ForwardDCT(block);
    const uint64_t nonZero = QuantizeBlock(block, table, out);
    ForEachACSymbol(out, nonZero,
                    [&](int32_t symbol, int32_t) { ++component.ACSymbolCounts[size_t(symbol)]; });
    out += 64;
  }
}

}  // namespace varnel
