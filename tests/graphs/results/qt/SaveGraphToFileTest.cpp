// Saving the results graph as a file, offscreen, with a fake file dialog:
// JPEG through the reference decoder, bitmap through Qt, and every way the
// command ends without a file.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <fstream>
#include <iterator>

#include "graphs/image/ImageFixtures.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ResultsGraphFixtures.h"
#include "graphs/results/qt/SaveGraphToFile.h"
#include "platform/ProcessLauncher.h"
#include "platform/qt/FileDialogService.h"

namespace varnel {
namespace {

class FakeSaveDialog final : public IFileDialogService {
 public:
  FakeSaveDialog() { SetFileDialogService(this); }
  ~FakeSaveDialog() override { SetFileDialogService(nullptr); }
  FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  std::string ShowFolderDialog(QWidget*, const std::string&) override { return {}; }
  std::vector<FileDialogRequest> requests;
  FileDialogAnswer answer;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The resistance graph of three speeds, Single graph of speed and total drag.
struct SaveFixture : test::ResultsGraphFixture {
  SaveFixture() {
    context.pictureReader = nullptr;  // the Qt reader of the saved surface
    clsMVSpeedPerformance& r = *p.speedPerformance;
    r.LetCount(3);
    const double speeds[] = {10, 12, 14}, drags[] = {40000, 62000, 95000};
    for (int16_t i = 0; i < 3; ++i) {
      r.LetSpeed(speeds[i], i);
      r.LetDragTotal(drags[i], i);
    }
    table.Column(0).LetHeading("SPEED\r\n[kt]");
    table.Column(21).LetHeading("RTOTAL\r\n[lbf]");
  }
  void Answer(const std::filesystem::path& path, int filterIndex) {
    dialog.answer = {true, path.string(), filterIndex};
  }
  // The graph as the command draws it, for comparing pixels.
  QImage Expected() {
    QImageGraphSurface surface(8000, 8000, 15);
    clsMVCoordinateGraph graphOwn;
    ResultsGraphContext own{.objects = p, .state = state, .graph = graphOwn, .mode = context.mode,
                            .headings = &headings};
    PlotResistanceResultsGraph(own, surface, 0, 21, false, false);
    return surface.Image().convertToFormat(QImage::Format_RGB888);
  }
  FakeSaveDialog dialog;
  test::TempDir dir;
};

double Psnr(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) sum += d * d;
    }
  const double mse = sum / (3.0 * a.width() * a.height());
  return 10 * std::log10(255.0 * 255.0 / mse);
}

TEST(SaveGraphToFile, JpegDecodesAt533PixelsWith420Sampling) {
  SaveFixture f;
  const auto path = f.dir.path() / "graph.jpg";
  f.Answer(path, 0);
  SaveGraphToFile(f.context);

  ASSERT_EQ(f.dialog.requests.size(), 1u);
  const FileDialogRequest& request = f.dialog.requests[0];
  EXPECT_EQ(request.kind, FileDialogKind::Save);
  EXPECT_EQ(request.title, "Save file...");
  EXPECT_EQ(request.defaultExtension, "jpg");
  EXPECT_EQ(request.filterIndex, 0);
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "JPEG (*.jpg)");
  EXPECT_EQ(request.filters[0].patterns, "*.jpg");
  EXPECT_EQ(request.filters[1].description, "Bitmap (*.bmp)");
  EXPECT_EQ(request.filters[1].patterns, "*.bmp");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  const auto decoded = f.dir.path() / "graph.ppm";
  const LaunchOutcome outcome =
      RunProgram({"djpeg", "-pnm", "-outfile", decoded.string(), path.string()}, 30000);
  ASSERT_NE(outcome, LaunchOutcome::NotStarted) << "djpeg is missing: install libjpeg-turbo-progs";
  ASSERT_EQ(outcome, LaunchOutcome::Succeeded) << "djpeg reported a warning or an error";
  const QImage back = QImage(QString::fromStdString(decoded.string()))
                          .convertToFormat(QImage::Format_RGB888);
  ASSERT_EQ(back.size(), QSize(533, 533));
  EXPECT_GE(Psnr(back, f.Expected()), 30);

  bool frameSeen = false;
  for (const test::JpegSegment& segment : test::ReadSegments(ReadBytes(path))) {
    if (segment.marker != 0xC0) continue;
    frameSeen = true;
    const std::vector<uint8_t> components(segment.body.begin() + 6, segment.body.end());
    EXPECT_EQ(components, (std::vector<uint8_t>{1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1}));
  }
  EXPECT_TRUE(frameSeen);
}

TEST(SaveGraphToFile, BitmapIs24BitsOf533PixelsWithTheSurfacesPixels) {
  SaveFixture f;
  const auto path = f.dir.path() / "graph.bmp";
  f.Answer(path, 1);
  SaveGraphToFile(f.context);
  const std::vector<uint8_t> bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 54u);
  auto read16 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  auto read32 = [&](size_t at) { return read16(at) | read16(at + 2) << 16; };
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(read32(18), 533);
  EXPECT_EQ(read32(22), 533);
  EXPECT_EQ(read16(28), 24);
  const QImage back = QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB888);
  EXPECT_EQ(back, f.Expected());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(SaveGraphToFile, JpegTypeWritesJpegWhateverTheName) {
  SaveFixture f;
  const auto path = f.dir.path() / "graph.bmp";
  f.Answer(path, 0);
  SaveGraphToFile(f.context);
  const std::vector<uint8_t> bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);
}

TEST(SaveGraphToFile, CancelDrawsNothing) {
  SaveFixture f;
  f.dialog.answer = {false, "", -1};
  SaveGraphToFile(f.context);
  EXPECT_EQ(f.graph.Series(0).MarkerPointCount, 0);
  EXPECT_TRUE(std::filesystem::is_empty(f.dir.path()));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Records whether the wait cursor shows when a warning is shown.
class CursorAtWarning final : public IUserMessages {
 public:
  CursorAtWarning() { SetUserMessages(this); }
  ~CursorAtWarning() override { SetUserMessages(nullptr); }
  void ShowWarningMessage(WarningKind, const std::string& message, const std::string& location,
                          double, int32_t) override {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    waiting.push_back(cursor && cursor->shape() == Qt::WaitCursor);
    texts.push_back(message + ": " + location);
  }
  MessageAnswer ShowMessage(const std::string&, const std::string&, MessageButtons,
                            MessageIcon) override {
    return MessageAnswer::Ok;
  }
  std::vector<bool> waiting;
  std::vector<std::string> texts;
};

TEST(SaveGraphToFile, MissingDataWarnsAndLeavesTheFileAsItWas) {
  SaveFixture f;
  CursorAtWarning messages;
  f.state.SingleGraphSelection[0] = {0, 0, 99};
  const auto path = f.dir.path() / "graph.jpg";
  {
    std::ofstream(path) << "an earlier picture";
  }
  for (int type : {0, 1}) {
    f.Answer(path, type);
    SaveGraphToFile(f.context);
  }
  EXPECT_EQ(messages.texts, (std::vector<std::string>(2, "Graph data: Error in Y-axis data.")));
  EXPECT_EQ(messages.waiting, (std::vector<bool>{true, true}));  // shown while the cursor waits
  const auto bytes = ReadBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "an earlier picture");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(SaveGraphToFile, AThirdTypeWritesNothing) {
  SaveFixture f;
  f.Answer(f.dir.path() / "graph.jpg", 2);
  SaveGraphToFile(f.context);
  EXPECT_TRUE(std::filesystem::is_empty(f.dir.path()));
  EXPECT_GT(f.graph.Series(0).MarkerPointCount, 0);  // drawn all the same
}

TEST(SaveGraphToFile, AnUnwritableTargetIsToldPlainlyAndLeavesNoFile) {
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    SaveFixture f;
    const auto notAFolder = f.dir.path() / "plain";
    {
      std::ofstream(notAFolder) << "x";
    }
    f.Answer(notAFolder / "graph.jpg", type);
    SaveGraphToFile(f.context);
    // One plain message, never the error window.
    EXPECT_TRUE(f.services.errors.errors.empty());
    ASSERT_EQ(f.services.messages.messages.size(), 1u);
    EXPECT_EQ(f.services.messages.messages[0].title, "File Write Error");
    EXPECT_NE(f.services.messages.messages[0].text.find("The folder does not exist."), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST(SaveGraphToFile, PropulsionMultipleGraphUsesItsOwnSelection) {
  SaveFixture f;
  f.context.mode = 1;
  f.state.GraphKind[1] = 1;
  f.state.MultipleGraphSelection[1] = {0, 0, 9};
  f.state.SingleGraphSelection[1] = {0, 0, 99};  // would warn
  // Three speeds with a computed operating point, 5000 at the third.
  for (int16_t i = 0; i < 3; ++i) f.p.speedPerformance->LetPowerBrakePerProp(3000 + 1000 * i, i);
  const auto path = f.dir.path() / "graph.jpg";
  f.Answer(path, 0);
  SaveGraphToFile(f.context);
  EXPECT_TRUE(f.services.messages.warnings.empty());
  EXPECT_EQ(f.graph.Series(0).MarkerY[2], 5000);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace varnel
