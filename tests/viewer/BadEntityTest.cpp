// One bad entity, every writer: a text placed past the page's last column
// reaches the user as the same error of the library, in its own words.
#include <gtest/gtest.h>

#include "ViewerTestSupport.h"
#include "core/modMVAllData.h"
#include "support/SourceRecordingHandler.h"
#include "viewer/DrawingSurface.h"
#include "viewer/LibrarySupport.h"
#include "viewer/modDXF.h"
#include "viewer/modRender.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

class BadEntityTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    // The library's own start-up values: its title is the source of its errors.
    InitializeAllData(PelloraFolder() + kPelloraFileName, kPelloraTitle, NumberLocale{});
    DxfState().DefaultDXFUnit = idPLUnitsMillimeter;
    CreatePage(doc, 10);
    for (int r = 0; r < 3; ++r) AddRowToPage(doc, 0);
    AddTextToPage(doc, 0, 0, 0, "Speed", Arial());
    AddTextToPage(doc, 0, 1, 12, "Past the last column", Arial());
  }
};

TEST_F(BadEntityTest, EveryWriterReportsTheSameErrorInTheLibrarysWords) {
  struct Case {
    int32_t target;
    const char* file;
  };
  const Case cases[] = {{kTargetPreview, ""},          {kTargetPDF, "bad.pdf"},
                        {kTargetRTF, "bad.rtf"},       {kTargetCSV, "bad.csv"},
                        {kTargetDXF, "bad.dxf"}};
  PreviewSurface preview;
  surfaces.picPage = &preview;
  for (const Case& c : cases) {
    SourceRecordingHandler recorder;
    std::string path = *c.file ? (dir.path() / c.file).string() : "";
    int32_t first = -1, last = -1;
    RenderDocument(doc, surfaces, c.target, path, kFalse, first, last, kFalse);
    ASSERT_FALSE(recorder.errors.empty()) << c.target;
    for (const SourceRecordingHandler::Recorded& error : recorder.errors) {
      EXPECT_EQ(error.number, kErrSubscriptOutOfRange) << c.target << " " << error.location;
      EXPECT_EQ(error.description, "Subscript out of range") << c.target;
      EXPECT_EQ(error.source, kPelloraTitle) << c.target;
    }
  }
}

}  // namespace
}  // namespace varnel::test
