// The encoder's files through the reference decoder (djpeg of
// libjpeg-turbo-progs), and its quality beside the reference encoder.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "graphs/image/ImageFixtures.h"
#include "platform/ProcessLauncher.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct Sampling {
  const char* name;
  std::array<int32_t, 6> factors;
  const char* cjpegOption;
};

const std::vector<Sampling> kSamplings = {
    {"4:2:0", {2, 2, 1, 1, 1, 1}, "2x2,1x1,1x1"},
    {"4:4:4", {1, 1, 1, 1, 1, 1}, "1x1,1x1,1x1"},
    {"4:2:2", {2, 1, 1, 1, 1, 1}, "2x1,1x1,1x1"},
    {"4x4 in two scans", {4, 4, 1, 1, 1, 1}, nullptr},  // too many blocks for the reference's one scan
    {"grey", {1, 1, 0, 0, 0, 0}, nullptr},
};

// Runs a tool of libjpeg-turbo-progs; a missing tool fails the test by name.
bool RunTool(const std::vector<std::string>& arguments) {
  const LaunchOutcome outcome = RunProgram(arguments, 30000);
  if (outcome == LaunchOutcome::NotStarted)
    ADD_FAILURE() << arguments[0] << " is missing: install libjpeg-turbo-progs "
                  << "(scripts/install-deps.sh)";
  return outcome == LaunchOutcome::Succeeded;
}

struct Pnm {
  int width = 0, height = 0, channels = 0;
  std::vector<uint8_t> samples;
};

Pnm ReadPnm(const std::filesystem::path& path) {
  std::string bytes;
  Pnm pnm;
  if (!ReadWholeFile(path, bytes, SIZE_MAX)) return pnm;
  std::istringstream in(bytes);
  std::string magic;
  int maxValue = 0;
  in >> magic >> pnm.width >> pnm.height >> maxValue;
  in.get();
  pnm.channels = magic == "P6" ? 3 : 1;
  pnm.samples.resize(size_t(pnm.width) * pnm.height * pnm.channels);
  in.read(reinterpret_cast<char*>(pnm.samples.data()), std::streamsize(pnm.samples.size()));
  return pnm;
}

// The picture as the decoder should give it back: RGB, or grey by the JFIF weights.
std::vector<uint8_t> SourceSamples(const clsMVImageDIB& image, bool grey) {
  std::vector<uint8_t> samples;
  std::vector<uint8_t> bgr(size_t(image.Width()) * 3);
  for (int32_t y = 0; y < image.Height(); ++y) {
    image.ReadPixels(0, y, image.Width(), bgr.data());
    for (int32_t x = 0; x < image.Width(); ++x) {
      const uint8_t* p = bgr.data() + size_t(x) * 3;
      if (grey) {
        samples.push_back(uint8_t(std::lround(0.299 * p[2] + 0.587 * p[1] + 0.114 * p[0])));
      } else {
        samples.insert(samples.end(), {p[2], p[1], p[0]});
      }
    }
  }
  return samples;
}

void WritePpm(const clsMVImageDIB& image, const std::filesystem::path& path) {
  const std::vector<uint8_t> samples = SourceSamples(image, false);
  std::string text = "P6\n" + std::to_string(image.Width()) + " " +
                     std::to_string(image.Height()) + "\n255\n";
  text.append(samples.begin(), samples.end());
  ASSERT_TRUE(WriteFileAtomically(path, text));
}

double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += double(a[i] - b[i]) * double(a[i] - b[i]);
  const double mse = sum / double(a.size());
  return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

class JpegDecoder : public ::testing::Test {
 protected:
  // Encodes, decodes with djpeg and checks size and component count; the
  // decoded samples in `decoded`.
  void EncodeAndDecode(const clsMVImageDIB& image, const Sampling& s, int32_t quality,
                       Pnm& decoded) {
    const auto jpeg = dir_.path() / "out.jpg";
    const auto pnm = dir_.path() / "out.pnm";
    image.SaveImageToJPEGFile(jpeg.string(), quality, s.factors[0], s.factors[1], s.factors[2],
                              s.factors[3], s.factors[4], s.factors[5]);
    ASSERT_TRUE(RunTool({"djpeg", "-pnm", "-outfile", pnm.string(), jpeg.string()}))
        << s.name << " " << image.Width() << "x" << image.Height();
    decoded = ReadPnm(pnm);
    EXPECT_EQ(decoded.width, image.Width());
    EXPECT_EQ(decoded.height, image.Height());
    EXPECT_EQ(decoded.channels, s.factors[2] ? 3 : 1);
  }
  test::TempDir dir_;
};

TEST_F(JpegDecoder, TableOfSizesAndSamplings) {
  for (auto [width, height] : std::vector<std::pair<int, int>>{
           {1, 1}, {17, 17}, {33, 19}, {100, 75}, {640, 480}}) {
    clsMVImageDIB image;
    test::MakeGradientImage(image, width, height);
    for (const Sampling& s : kSamplings) {
      SCOPED_TRACE(std::string(s.name) + " " + std::to_string(width) + "x" + std::to_string(height));
      Pnm decoded;
      EncodeAndDecode(image, s, 75, decoded);
    }
  }
}

TEST_F(JpegDecoder, QualityBesideTheReferenceEncoder) {
  clsMVImageDIB image;
  test::MakeGradientImage(image, 320, 240);
  WritePpm(image, dir_.path() / "source.ppm");
  for (const Sampling& s : kSamplings) {
    if (!s.factors[2]) continue;
    SCOPED_TRACE(s.name);
    Pnm ours;
    EncodeAndDecode(image, s, 75, ours);
    const std::vector<uint8_t> source = SourceSamples(image, false);
    const double ourPsnr = Psnr(ours.samples, source);
    EXPECT_GE(ourPsnr, 30.0);
    if (!s.cjpegOption) continue;

    const auto reference = dir_.path() / "reference.jpg";
    const auto referencePnm = dir_.path() / "reference.ppm";
    ASSERT_TRUE(RunTool({"cjpeg", "-quality", "75", "-sample", s.cjpegOption, "-optimize",
                         "-outfile", reference.string(), (dir_.path() / "source.ppm").string()}));
    ASSERT_TRUE(RunTool({"djpeg", "-pnm", "-outfile", referencePnm.string(), reference.string()}));
    const double referencePsnr = Psnr(ReadPnm(referencePnm).samples, source);
    EXPECT_GE(ourPsnr, referencePsnr - 1.0) << "reference " << referencePsnr;
  }
}

TEST_F(JpegDecoder, GreyFrameMatchesTheLuminance) {
  clsMVImageDIB image;
  test::MakeGradientImage(image, 100, 75);
  Pnm decoded;
  EncodeAndDecode(image, kSamplings.back(), 90, decoded);
  EXPECT_GE(Psnr(decoded.samples, SourceSamples(image, true)), 35.0);
}

TEST_F(JpegDecoder, NoiseAtQualityHundred) {
  clsMVImageDIB image;
  image.Create(17, 17, 24);
  test::FillNoise(image, 3);
  Pnm decoded;
  EncodeAndDecode(image, kSamplings[1], 100, decoded);
  EXPECT_GE(Psnr(decoded.samples, SourceSamples(image, false)), 35.0);
}

TEST_F(JpegDecoder, SeededRandomSizes) {
  std::mt19937 random(2026);
  for (int round = 0; round < 25; ++round) {
    const int width = int(random() % 40) + 1, height = int(random() % 40) + 1;
    const Sampling& s = kSamplings[random() % kSamplings.size()];
    const int quality = int(random() % 100) + 1;
    SCOPED_TRACE(std::string(s.name) + " " + std::to_string(width) + "x" + std::to_string(height) +
                 " q" + std::to_string(quality));
    clsMVImageDIB image;
    image.Create(width, height, 24);
    if (round % 2) {
      test::FillNoise(image, uint32_t(round));
    } else {
      test::FillGradientWithEdges(image);
    }
    Pnm decoded;
    EncodeAndDecode(image, s, quality, decoded);
  }
}

}  // namespace
}  // namespace varnel
