// The encoder's settings, its file layout and its entropy coding, read back
// byte by byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <map>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "graphs/image/ImageFixtures.h"
#include "graphs/image/clsMVImageJPEG.h"
#include "support/ErrorNumber.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::ErrorNumberOf;
using test::JpegSegment;
using test::ReadSegments;

int16_t QuantizerAt(const clsMVImageJPEG& e, int table, int row, int column) {
  return e.QuantTable(table).Quantizers[size_t(clsMVImageJPEG::ZigZag()[size_t(column + 8 * row)])];
}

std::string ErrorTextOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const VbError& e) {
    return std::to_string(e.Number()) + " " + e.Description();
  }
  return "";
}

TEST(JpegZigZag, FirstRowAndColumn) {
  const auto& z = clsMVImageJPEG::ZigZag();
  EXPECT_EQ((std::vector<int32_t>{z[0], z[1], z[2], z[3], z[4], z[5], z[6], z[7]}),
            (std::vector<int32_t>{0, 1, 5, 6, 14, 15, 27, 28}));
  EXPECT_EQ((std::vector<int32_t>{z[0], z[8], z[16], z[24], z[32], z[40], z[48], z[56]}),
            (std::vector<int32_t>{0, 2, 3, 9, 10, 20, 21, 35}));
  EXPECT_EQ(z[63], 63);
}

TEST(JpegQuality, ScalesTheStandardTablesWithHalvesToEven) {
  clsMVImageJPEG e;
  EXPECT_EQ(e.Quality(), 75);
  // Base values 16, 11, 10, 14 at quality 75.
  EXPECT_EQ(QuantizerAt(e, 0, 0, 0), 8);
  EXPECT_EQ(QuantizerAt(e, 0, 0, 1), 6);
  EXPECT_EQ(QuantizerAt(e, 0, 0, 2), 6);
  EXPECT_EQ(QuantizerAt(e, 0, 1, 2), 8);
  e.LetQuality(50);
  EXPECT_EQ(QuantizerAt(e, 0, 0, 0), 16);
  EXPECT_EQ(QuantizerAt(e, 0, 0, 1), 12);
  // 5000 / 16 = 312.5 gives the scale 312: 16 × 3.12 + 0.5 = 50.42.
  e.LetQuality(16);
  EXPECT_EQ(QuantizerAt(e, 0, 0, 0), 50);
  // Scale 102 (not 102.04): 99 × 1.02 + 0.5 = 101.48.
  e.LetQuality(49);
  EXPECT_EQ(QuantizerAt(e, 1, 7, 7), 101);
  for (const auto& [quality, expected] : std::vector<std::pair<int, int16_t>>{{100, 1}, {1, 255}}) {
    e.LetQuality(quality);
    for (int t = 0; t < 2; ++t)
      for (int16_t q : e.QuantTable(t).Quantizers) EXPECT_EQ(q, expected) << quality;
  }
  const auto before = e.QuantTable(0).Quantizers;
  for (int ignored : {0, 101, -5}) {
    e.LetQuality(ignored);
    EXPECT_EQ(e.Quality(), 1);
    EXPECT_EQ(e.QuantTable(0).Quantizers, before);
  }
}

TEST(JpegSampling, ComponentsAndRefusals) {
  clsMVImageJPEG e;
  ASSERT_EQ(e.Components().size(), 3u);
  EXPECT_EQ(e.Components()[0].H, 2);
  EXPECT_EQ(e.Components()[2].Tq, 1);
  e.SetSamplingFrequencies(1, 1, 0, 0, 0, 0);
  ASSERT_EQ(e.Components().size(), 1u);
  EXPECT_EQ(e.Components()[0].Tq, 0);
  e.SetSamplingFrequencies(3, 2, 1, 1, 2, 1);
  for (auto factors : std::vector<std::array<int32_t, 6>>{
           {2, 2, 1, 0, 1, 1}, {5, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, -1}}) {
    EXPECT_EQ(ErrorTextOf([&] {
                e.SetSamplingFrequencies(factors[0], factors[1], factors[2], factors[3],
                                         factors[4], factors[5]);
              }),
              "1 Invalid Sampling Value");
    EXPECT_EQ(e.Components().size(), 3u);  // unchanged
    EXPECT_EQ(e.HMax(), 3);
  }
}

TEST(JpegSampling, ComponentSizesAndSharedDrawing) {
  clsMVImageDIB image;
  test::MakeGradientImage(image, 100, 75);
  clsMVImageJPEG e;
  ASSERT_EQ(e.SampleHDC(image.hdc(), 100, 75), 0);
  const auto& c = e.Components();
  EXPECT_EQ(c[0].Data.size(), 130u * 64);  // 104 × 80
  EXPECT_EQ(c[1].Data.size(), 35u * 64);   // 50 × 38 padded to 56 × 40
  EXPECT_EQ(c[2].Data.size(), 35u * 64);
  EXPECT_EQ((std::vector<int32_t>{c[0].Id, c[1].Id, c[2].Id}), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(e.SampleHDC(image.hdc(), 0, 75), 1);
}

TEST(JpegSampling, MidGreyGivesZeroCoefficients) {
  clsMVImageDIB image;
  image.Create(19, 13, 24);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 19; ++x) image.SetRawPixel(x, y, 0x808080);
  clsMVImageJPEG e;
  e.SampleHDC(image.hdc(), 19, 13);
  for (const JPEGComponent& c : e.Components())
    for (int16_t v : c.Data) ASSERT_EQ(v, 0);
}

TEST(JpegComment, LengthLimitAndBytes) {
  clsMVImageJPEG e;
  e.LetComment(std::string(65533, 'x'));
  EXPECT_EQ(e.Comment().size(), 65533u);
  EXPECT_EQ(ErrorTextOf([&] { e.LetComment(std::string(65534, 'x')); }),
            "1 Illegal Comment Length");
  EXPECT_EQ(e.Comment().size(), 65533u);

  clsMVImageDIB image;
  test::MakeGradientImage(image, 8, 8);
  std::vector<uint8_t> bytes;
  for (const auto& [comment, expected] : std::vector<std::pair<std::string, std::vector<uint8_t>>>{
           {"abc", {0xFF, 0xFE, 0x00, 0x05, 0x61, 0x62, 0x63}},
           {"\xC3\xA9\xE2\x82\xAC", {0xFF, 0xFE, 0x00, 0x04, 0xE9, 0x80}}}) {  // é and €
    image.SaveImageToJPEGByteArray(bytes, 75, 2, 2, 1, 1, 1, 1, comment);
    ASSERT_GT(bytes.size(), 27u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 20, bytes.begin() + 20 + long(expected.size())),
              expected);
  }
  image.SaveImageToJPEGByteArray(bytes, 75, 2, 2, 1, 1, 1, 1, "");
  for (const JpegSegment& s : ReadSegments(bytes)) EXPECT_NE(s.marker, 0xFE);
}

std::vector<uint8_t> MarkersOf(const std::vector<JpegSegment>& segments) {
  std::vector<uint8_t> markers;
  for (const JpegSegment& s : segments) markers.push_back(s.marker);
  return markers;
}

TEST(JpegLayout, ColourFrameSegments) {
  clsMVImageDIB image;
  test::MakeGradientImage(image, 40, 30);
  std::vector<uint8_t> bytes;
  image.SaveImageToJPEGByteArray(bytes, 75, 2, 2, 1, 1, 1, 1);
  ASSERT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20),
            (std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00,
                                  0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00}));
  const auto segments = ReadSegments(bytes);
  EXPECT_EQ(MarkersOf(segments), (std::vector<uint8_t>{0xD8, 0xE0, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4,
                                                       0xC4, 0xC4, 0xDA, 0xD9}));
  EXPECT_EQ(segments[2].body.size(), 65u);
  EXPECT_EQ(segments[2].body[0], 0x00);
  EXPECT_EQ(segments[3].body[0], 0x01);
  EXPECT_EQ(segments[4].body, (std::vector<uint8_t>{8, 0, 30, 0, 40, 3, 1, 0x22, 0, 2, 0x11, 1,
                                                    3, 0x11, 1}));
  EXPECT_EQ((std::vector<uint8_t>{segments[5].body[0], segments[6].body[0], segments[7].body[0],
                                  segments[8].body[0]}),
            (std::vector<uint8_t>{0x00, 0x10, 0x01, 0x11}));
  EXPECT_EQ(segments[9].body, (std::vector<uint8_t>{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}));
  EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
  EXPECT_EQ(bytes.back(), 0xD9);
}

TEST(JpegLayout, GreyFrameAndSeparateScans) {
  clsMVImageDIB image;
  test::MakeGradientImage(image, 20, 20);
  std::vector<uint8_t> bytes;
  image.SaveImageToJPEGByteArray(bytes, 75, 1, 1, 0, 0, 0, 0);
  auto segments = ReadSegments(bytes);
  EXPECT_EQ(MarkersOf(segments), (std::vector<uint8_t>{0xD8, 0xE0, 0xDB, 0xC0, 0xC4, 0xC4, 0xDA,
                                                       0xD9}));
  EXPECT_EQ(segments[3].body.size() + 2, 11u);
  EXPECT_EQ(segments[6].body.size() + 2, 8u);

  // 4 × 4 luminance: a scan of its own, then the two chrominance components together.
  image.SaveImageToJPEGByteArray(bytes, 75, 4, 4, 1, 1, 1, 1);
  segments = ReadSegments(bytes);
  std::vector<std::vector<uint8_t>> scans;
  for (const JpegSegment& s : segments)
    if (s.marker == 0xDA) scans.push_back(s.body);
  ASSERT_EQ(scans.size(), 2u);
  EXPECT_EQ(scans[0], (std::vector<uint8_t>{1, 1, 0x00, 0, 63, 0}));
  EXPECT_EQ(scans[1], (std::vector<uint8_t>{2, 2, 0x11, 3, 0x11, 0, 63, 0}));
}

// Reads the Huffman-coded blocks of a one-component frame back into
// coefficients, with the symbols of each block, and checks the padding.
struct DecodedScan {
  std::vector<int16_t> coefficients;
  std::vector<std::vector<int32_t>> symbols;  // AC symbols per block
  bool paddedWithOnes = false;
};

DecodedScan DecodeGreyScan(const std::vector<uint8_t>& bytes, size_t blocks) {
  std::map<std::pair<int, int>, std::map<std::pair<int, int>, int>> tables;  // (class, id) → (length, code) → symbol
  for (const JpegSegment& s : ReadSegments(bytes)) {
    if (s.marker != 0xC4) continue;
    auto& table = tables[{s.body[0] >> 4, s.body[0] & 15}];
    size_t k = 17;
    int code = 0;
    for (int length = 1; length <= 16; ++length) {
      for (int i = 0; i < s.body[size_t(length)]; ++i) table[{length, code++}] = s.body[k++];
      code <<= 1;
    }
  }
  std::vector<uint8_t> data;
  const std::vector<uint8_t> raw = test::FirstScanData(bytes);
  for (size_t i = 0; i < raw.size(); ++i) {
    data.push_back(raw[i]);
    if (raw[i] == 0xFF) ++i;  // the stuffed zero
  }
  size_t bit = 0;
  auto readBit = [&] {
    const int value = (data.at(bit / 8) >> (7 - bit % 8)) & 1;
    ++bit;
    return value;
  };
  auto readSymbol = [&](const std::map<std::pair<int, int>, int>& table) {
    int code = 0;
    for (int length = 1; length <= 16; ++length) {
      code = code << 1 | readBit();
      auto it = table.find({length, code});
      if (it != table.end()) return it->second;
    }
    throw std::runtime_error("no code");
  };
  auto readValue = [&](int size) {
    if (size == 0) return 0;
    int value = 0;
    for (int i = 0; i < size; ++i) value = value << 1 | readBit();
    return value < (1 << (size - 1)) ? value - (1 << size) + 1 : value;
  };
  DecodedScan scan;
  int predictor = 0;
  for (size_t b = 0; b < blocks; ++b) {
    std::array<int16_t, 64> block{};
    predictor += readValue(readSymbol(tables[{0, 0}]));
    block[0] = int16_t(predictor);
    std::vector<int32_t> symbols;
    for (int k = 1; k < 64;) {
      const int symbol = readSymbol(tables[{1, 0}]);
      symbols.push_back(symbol);
      if (symbol == 0) break;
      k += symbol >> 4;
      block[size_t(k++)] = int16_t(readValue(symbol & 15));
    }
    scan.symbols.push_back(symbols);
    scan.coefficients.insert(scan.coefficients.end(), block.begin(), block.end());
  }
  scan.paddedWithOnes = data.size() == (bit + 7) / 8;
  while (bit % 8) scan.paddedWithOnes &= readBit() == 1;
  return scan;
}

TEST(JpegEntropyCoding, BlocksDecodeToTheStoredCoefficients) {
  // A gradient picture, and rows that follow the block's highest vertical
  // frequency (a lone coefficient after a run of 34 zeros).
  clsMVImageDIB gradient, stripes;
  test::MakeGradientImage(gradient, 64, 48);
  stripes.Create(16, 16, 24);
  for (int y = 0; y < 16; ++y) {
    const auto level = uint32_t(std::lround(128 + 100 * std::cos((2 * (y % 8) + 1) * 7 * M_PI / 16)));
    for (int x = 0; x < 16; ++x) stripes.SetRawPixel(x, y, level * 0x010101u);
  }
  bool sawLongRun = false;
  for (const clsMVImageDIB* image : {&gradient, &stripes}) {
    clsMVImageJPEG e;
    e.SetSamplingFrequencies(1, 1, 0, 0, 0, 0);
    ASSERT_EQ(e.SampleHDC(image->hdc(), image->Width(), image->Height()), 0);
    std::vector<uint8_t> bytes;
    e.SaveJPEGImageToByteArray(bytes);
    const auto& stored = e.Components()[0].Data;
    const DecodedScan scan = DecodeGreyScan(bytes, stored.size() / 64);
    EXPECT_EQ(scan.coefficients, std::vector<int16_t>(stored.begin(), stored.end()));
    EXPECT_TRUE(scan.paddedWithOnes);
    // Each block's symbols follow its coefficients: runs over 15 as 0xF0,
    // end of block only after a trailing zero run.
    for (size_t b = 0; b < scan.symbols.size(); ++b) {
      const int16_t* block = stored.data() + b * 64;
      EXPECT_EQ(scan.symbols[b].back() == 0, block[63] == 0) << b;
      for (size_t i = 0; i < scan.symbols[b].size(); ++i)
        if (scan.symbols[b][i] == 0xF0) {
          sawLongRun = true;
          EXPECT_LT(i + 1, scan.symbols[b].size());
        }
    }
  }
  EXPECT_TRUE(sawLongRun);
}

TEST(JpegEntropyCoding, StuffingAfterEveryFFAndRepeatableBytes) {
  clsMVImageDIB image;
  image.Create(64, 64, 24);
  test::FillNoise(image, 7);
  std::vector<uint8_t> first, second, third;
  image.SaveImageToJPEGByteArray(first, 100, 2, 2, 1, 1, 1, 1);
  const std::vector<uint8_t> data = test::FirstScanData(first);
  size_t ffCount = 0;
  for (size_t i = 0; i + 1 < data.size(); ++i)
    if (data[i] == 0xFF) {
      ++ffCount;
      EXPECT_EQ(data[i + 1], 0x00);
      ++i;
    }
  EXPECT_GT(ffCount, 0u);

  clsMVImageJPEG e;
  e.LetQuality(100);
  e.SampleHDC(image.hdc(), 64, 64);
  e.SaveJPEGImageToByteArray(second);
  e.SaveJPEGImageToByteArray(third);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second, third);
}

TEST(JpegSave, FileOutcomes) {
  test::TempDir dir;
  clsMVImageDIB image;
  test::MakeGradientImage(image, 30, 20);
  clsMVImageJPEG e;
  e.SampleHDC(image.hdc(), 30, 20);
  EXPECT_EQ(e.SaveJPEGImageToFile(""), 1);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  const auto path = dir.path() / "picture.jpg";
  ASSERT_TRUE(WriteFileAtomically(path, std::string(100000, 'z')));
  EXPECT_EQ(e.SaveJPEGImageToFile(path.string()), 0);
  std::vector<uint8_t> expected;
  e.SaveJPEGImageToByteArray(expected);
  std::string written;
  ASSERT_TRUE(ReadWholeFile(path, written, SIZE_MAX));
  EXPECT_EQ(written, std::string(expected.begin(), expected.end()));

  // Too wide for the frame header: overflow, the file stays as it was.
  clsMVImageDIB wide;
  ASSERT_TRUE(wide.Create(65536, 1, 24));
  EXPECT_EQ(ErrorNumberOf([&] { wide.SaveImageToJPEGFile(path.string(), 75, 2, 2, 1, 1, 1, 1); }),
            kErrOverflow);
  std::string after;
  ReadWholeFile(path, after, SIZE_MAX);
  EXPECT_EQ(after, written);

  // A folder that does not exist: the write fails with a run-time error.
  EXPECT_EQ(ErrorNumberOf([&] { e.SaveJPEGImageToFile((dir.path() / "no/such.jpg").string()); }),
            kErrPathFileAccess);
}

TEST(JpegSave, MissingImageQualityOrSampling) {
  test::TempDir dir;
  const auto path = dir.path() / "empty.jpg";
  clsMVImageDIB none;
  EXPECT_EQ(ErrorNumberOf([&] { none.SaveImageToJPEGFile(path.string(), 75, 2, 2, 1, 1, 1, 1); }),
            kErrSubscriptOutOfRange);
  EXPECT_FALSE(std::filesystem::exists(path));

  clsMVImageDIB image;
  test::MakeGradientImage(image, 16, 16);
  EXPECT_EQ(ErrorTextOf([&] { image.SaveImageToJPEGFile(path.string()); }),
            "1 Invalid Sampling Value");
  EXPECT_FALSE(std::filesystem::exists(path));

  // Quality left out keeps 75.
  std::vector<uint8_t> omitted, explicit75;
  image.SaveImageToJPEGByteArray(omitted, 0, 2, 2, 1, 1, 1, 1);
  image.SaveImageToJPEGByteArray(explicit75, 75, 2, 2, 1, 1, 1, 1);
  EXPECT_EQ(omitted, explicit75);
}

TEST(JpegInterleaving, SeventeenSquareUsesDummyBlocks) {
  clsMVImageDIB image;
  test::MakeGradientImage(image, 17, 17);
  clsMVImageJPEG e;
  ASSERT_EQ(e.SampleHDC(image.hdc(), 17, 17), 0);
  // 2 × 2 MCUs of 4 luminance blocks: 9 real (3 × 3), so 7 dummies.
  EXPECT_EQ(e.Components()[0].BlocksPerRow, 3);
  EXPECT_EQ(e.Components()[0].BlockRows, 3);
  EXPECT_EQ(e.Components()[1].Data.size(), 4u * 64);
  EXPECT_EQ(e.Components()[2].Data.size(), 4u * 64);
  std::vector<uint8_t> bytes;
  e.SaveJPEGImageToByteArray(bytes);
  EXPECT_EQ(bytes.back(), 0xD9);
}

}  // namespace
}  // namespace varnel
