#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QWidget>

#include "graphs/GraphInterfaceFont.h"
#include "platform/ProgramSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modMVSystemUtilities.h"
#include "shell/GraphBlend.h"
#include "shell/ThemeShadows.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel {
namespace {

// Font answers as a test sets them.
struct StubFonts {
  StubFonts(bool tahoma, bool segoe, bool clearType) {
    SetThemeFontQueries({[=](const std::string& name) {
                           return (name == "Tahoma" && tahoma) || (name == "Segoe UI" && segoe);
                         },
                         [=] { return clearType; }});
  }
  ~StubFonts() { SetThemeFontQueries({}); }
};

TEST(InterfaceTheme, AnIndexOutsideTheSetsBeforeAnyLoadLeavesEveryColourBlack) {
  ResetInterfaceTheme();
  StubFonts fonts(false, false, false);
  LoadInterfaceTheme(7);
  const InterfaceThemeState& theme = InterfaceTheme();
  EXPECT_EQ(theme.headingBackColor, 0u);
  EXPECT_EQ(theme.windowBackColor, 0u);
  EXPECT_EQ(theme.editBackColor, 0u);
  EXPECT_EQ(theme.shadowFillColor, 0u);
  EXPECT_EQ(theme.interfaceFontName, "Arial");  // the font is still chosen
  EXPECT_EQ(theme.margin, 120);

  LoadInterfaceTheme(2);
  LoadInterfaceTheme(-1);  // keeps the colours of the last load
  EXPECT_EQ(InterfaceTheme().headingBackColor, 0xC9FAC0u);
}

TEST(InterfaceTheme, ColourSetsAndTheirCopies) {
  StubFonts fonts(false, false, false);
  struct Case {
    int32_t index;
    ColorRef heading, window, readOnly;
  };
  const Case cases[] = {
      {0, RGBColor(0xB8, 0xB8, 0xB8), RGBColor(0xE0, 0xE0, 0xE0), RGBColor(0xF0, 0xF0, 0xF0)},
      {1, RGBColor(0xB4, 0xD1, 0xFE), RGBColor(0xD9, 0xEA, 0xFF), RGBColor(0xEC, 0xF4, 0xFF)},
      {2, RGBColor(0xC0, 0xFA, 0xC9), RGBColor(0xE1, 0xFF, 0xE7), RGBColor(0xF0, 0xFF, 0xEC)},
      {3, RGBColor(0xD1, 0xD1, 0xD1), RGBColor(0xE0, 0xE0, 0xE0), RGBColor(0xF0, 0xF0, 0xF0)},
      {4, RGBColor(0x9B, 0xC2, 0xFD), RGBColor(0xBE, 0xDC, 0xFF), RGBColor(0xD9, 0xEA, 0xFF)},
      {5, RGBColor(0xFF, 0xA4, 0xA4), RGBColor(0xFF, 0xCC, 0xCC), RGBColor(0xFF, 0xDD, 0xDD)},
      {6, RGBColor(0xFB, 0xBB, 0x82), RGBColor(0xFE, 0xD1, 0x9A), RGBColor(0xFF, 0xE0, 0xC0)},
  };
  for (const Case& c : cases) {
    LoadInterfaceTheme(c.index);
    const InterfaceThemeState& theme = InterfaceTheme();
    EXPECT_EQ(theme.headingBackColor, c.heading) << c.index;
    EXPECT_EQ(theme.windowBackColor, c.window) << c.index;
    EXPECT_EQ(theme.readOnlyBackColor, c.readOnly) << c.index;
    EXPECT_EQ(theme.panelColor, c.readOnly) << c.index;
    EXPECT_EQ(theme.windowBackColor2, c.window) << c.index;
    EXPECT_EQ(theme.lineColor, 0xAAAAAAu);
    EXPECT_EQ(theme.shadowFillColor, 0xACACACu);
    EXPECT_EQ(theme.shadowBorderColor, 0xB9B9B9u);
    EXPECT_EQ(theme.editBackColor, 0xFFFFFFu);
    EXPECT_EQ(theme.readOnlyTextColor2, 0x808080u);
    EXPECT_FALSE(theme.hasPicture);
    // The data tables follow the load.
    EXPECT_EQ(CurrentDataTableTheme().headingBackColor, c.heading) << c.index;
    EXPECT_EQ(CurrentDataTableTheme().lockedBackColor, c.readOnly) << c.index;
    EXPECT_EQ(CurrentDataTableTheme().tableBackColor, c.window) << c.index;
  }
}

TEST(InterfaceTheme, FontChoiceFollowsTheInstalledFonts) {
  struct Case {
    bool tahoma, segoe, clearType;
    const char* name;
    double size;
  };
  const Case cases[] = {
      {false, false, false, "Arial", 9},   {false, false, true, "Arial", 9},
      {true, false, true, "Tahoma", 8.25}, {true, true, false, "Tahoma", 8.25},
      {false, true, false, "Arial", 9},    {false, true, true, "Segoe UI", 9},
      {true, true, true, "Segoe UI", 9},
  };
  for (const Case& c : cases) {
    StubFonts fonts(c.tahoma, c.segoe, c.clearType);
    LoadInterfaceTheme(1);
    EXPECT_EQ(InterfaceTheme().interfaceFontName, c.name) << c.tahoma << c.segoe << c.clearType;
    EXPECT_DOUBLE_EQ(InterfaceTheme().interfaceFontSize, c.size);
    EXPECT_EQ(CurrentDataTableTheme().interfaceFontName, c.name);
    EXPECT_EQ(GraphInterfaceFontName(), c.name);
    EXPECT_DOUBLE_EQ(GraphInterfaceFontSize(), c.size);
    // Every window takes the interface font as its default.
    EXPECT_EQ(QApplication::font().family(), QString(c.name));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), c.size);
  }
}

TEST(InterfaceTheme, SettingsOfThemeAndTemplate) {
  test::ScopedPlatformEnvironment env;
  EXPECT_EQ(ReadThemeIndexSetting(1), 1);  // empty store
  SaveThemeIndexSetting(5);
  EXPECT_EQ(ReadThemeIndexSetting(1), 5);
  SaveRegistryString(ProgramSettingsKey("Theme"), "ThemeIndex", "");
  EXPECT_EQ(ReadThemeIndexSetting(3), 3);
  for (const auto& [text, enabled] : std::vector<std::pair<std::string, bool>>{
           {"On", true}, {"ON", false}, {"on", false}, {"Off", false}, {"", false}}) {
    SaveRegistryString(ProgramSettingsKey("Template"), "TemplateEnabled", text);
    EXPECT_EQ(ReadTemplateEnabledSetting(), enabled) << text;
  }
}

TEST(InterfaceTheme, HeadingRowsOfSmallTables) {
  StubFonts fonts(false, false, false);
  LoadInterfaceTheme(1);
  DataGrid table;
  table.LetRowCount(3);
  table.LetColumnCount(4);
  ApplyThemeToEntryTable(table, 1, 3);
  for (int32_t column = 0; column < 3; ++column) {
    EXPECT_EQ(table.Cell(1, column).BackColor(), RGBColor(0xB4, 0xD1, 0xFE));
    EXPECT_EQ(table.Cell(1, column).ForeColor(), kColorBlack);
    EXPECT_TRUE(table.Cell(1, column).Locked());
    EXPECT_EQ(table.Cell(1, column).Picture(), 0);
  }
  EXPECT_FALSE(table.Cell(1, 3).Locked());
  EXPECT_FALSE(table.Cell(0, 0).Locked());
}

TEST(ThemeShadows, ASecondLayoutReusesItsShapes) {
  StubFonts fonts(false, false, false);
  LoadInterfaceTheme(1);
  QWidget form;
  form.resize(400, 300);
  auto* first = new QWidget(&form);
  first->setGeometry(10, 20, 100, 50);
  auto* second = new QWidget(&form);
  second->setGeometry(150, 20, 80, 40);
  int16_t count = 0;
  CreateSimpleShadows(form, *first, count);
  CreateSimpleShadows(form, *second, count);
  EXPECT_EQ(count, 2);

  second->setGeometry(200, 100, 80, 40);
  RemoveSimpleShadows(form, count);
  EXPECT_EQ(count, 0);
  CreateSimpleShadows(form, *first, count);
  CreateSimpleShadows(form, *second, count);
  EXPECT_EQ(count, 2);

  const auto shapes = form.findChildren<QFrame*>();
  ASSERT_EQ(shapes.size(), 2);
  auto* shape1 = form.findChild<QFrame*>("MVThemeShape1");
  ASSERT_NE(shape1, nullptr);
  // 60 twips at 15 twips per pixel: 4 pixels down and right, the control's size.
  EXPECT_EQ(shape1->geometry(), QRect(204, 104, 80, 40));
  EXPECT_EQ(form.findChild<QFrame*>("MVThemeShape0")->geometry(), QRect(14, 24, 100, 50));
  // Beneath the controls.
  EXPECT_EQ(form.children().indexOf(shape1) < form.children().indexOf(second), true);
}

TEST(GraphBlend, FramesOfA600PixelPicture) {
  const int32_t xs[] = {600, 593, 574, 543, 501, 450, 393, 331, 269, 207, 150, 99, 57, 26, 7};
  const int32_t alphas[] = {0, 3, 11, 24, 42, 64, 88, 114, 141, 167, 191, 213, 231, 244, 252};
  const std::vector<GraphBlendFrame> frames = GraphBlendFrames(600);
  ASSERT_EQ(frames.size(), 15u);
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].x, xs[i]) << i;
    EXPECT_EQ(frames[i].alpha, alphas[i]) << i;
  }
  EXPECT_TRUE(GraphBlendFrames(0).empty());
}

TEST(GraphBlend, FadesIntoTheNewPictureWithoutRealPauses) {
  std::vector<int32_t> pauses;
  SetGraphBlendSleeper([&](int32_t ms) { pauses.push_back(ms); });
  QImage shown(600, 40, QImage::Format_RGB32);
  shown.fill(QColor(255, 255, 255));
  QImage hidden(600, 40, QImage::Format_RGB32);
  hidden.fill(QColor(20, 80, 200));

  // Frame 0 changes nothing.
  QImage copy = shown.copy();
  AlphaBlendPicture(copy, hidden, 1.0);
  EXPECT_EQ(copy, shown);

  int redraws = 0;
  AnimateGraphBlend(shown, hidden, true, [&] { ++redraws; });
  EXPECT_EQ(redraws, 15);
  EXPECT_EQ(pauses, std::vector<int32_t>(15, 10));
  const QColor end = shown.pixelColor(300, 20);
  EXPECT_NEAR(end.red(), 20, 2);
  EXPECT_NEAR(end.green(), 80, 2);
  EXPECT_NEAR(end.blue(), 200, 2);

  pauses.clear();
  AnimateGraphBlend(shown, hidden, false);
  EXPECT_EQ(pauses, std::vector<int32_t>(15, 20));

  // Into a picture of no width the new picture is taken at once.
  pauses.clear();
  QImage empty;
  AnimateGraphBlend(empty, hidden, true);
  EXPECT_EQ(empty.size(), hidden.size());
  EXPECT_TRUE(pauses.empty());
  SetGraphBlendSleeper(nullptr);
}

}  // namespace
}  // namespace varnel
