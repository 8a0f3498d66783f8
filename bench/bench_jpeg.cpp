// JPEG encoding per megapixel (1920 × 1080, 4:2:0, quality 75 and 100),
// beside libjpeg-turbo on the same RGB buffer with optimised Huffman tables
// into memory, in the same process. Target: within 2× of it (the ratios are
// printed after the run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "BenchRatio.h"
#include "graphs/image/clsMVImageDIB.h"

#ifdef VARNEL_BENCH_LIBJPEG
#include <jpeglib.h>
#endif

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

std::vector<uint8_t> TestPicture() {
  std::vector<uint8_t> rgb(size_t(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = rgb.data() + (size_t(y) * kWidth + x) * 3;
      p[0] = uint8_t(x * 255 / kWidth);
      p[1] = uint8_t(y * 255 / kHeight);
      p[2] = ((x / 64 + y / 48) % 3 == 0) ? 240 : uint8_t((x + y) / 12);
    }
  return rgb;
}

void Ours(benchmark::State& state) {
  const std::vector<uint8_t> rgb = TestPicture();
  varnel::clsMVImageDIB image;
  image.Create(kWidth, kHeight, 24);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = rgb.data() + (size_t(y) * kWidth + x) * 3;
      image.SetRawPixel(x, y, uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    image.SaveImageToJPEGByteArray(bytes, int32_t(state.range(0)), 2, 2, 1, 1, 1, 1);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["MPixel/s"] = benchmark::Counter(kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(Ours)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond);

#ifdef VARNEL_BENCH_LIBJPEG
void LibjpegTurbo(benchmark::State& state) {
  const std::vector<uint8_t> rgb = TestPicture();
  unsigned long size = 0;
  for (auto _ : state) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, int(state.range(0)), TRUE);
    info.optimize_coding = TRUE;
    info.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
      JSAMPROW row = const_cast<uint8_t*>(rgb.data()) + size_t(info.next_scanline) * kWidth * 3;
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    benchmark::DoNotOptimize(buffer);
    free(buffer);
  }
  state.counters["MPixel/s"] = benchmark::Counter(kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes"] = double(size);
}
BENCHMARK(LibjpegTurbo)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
  return varnel::bench::RunWithRatios(argc, argv, {{"Ours/75", "LibjpegTurbo/75", 2.0}, {"Ours/100", "LibjpegTurbo/100", 2.0}});
}
