// Every kind of results graph drawn offscreen on the ship calculated by both
// predictions, saved as a PNG in the build tree (screenshots/) and read back.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>

#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ResultsGraphFixtures.h"
#include "graphs/results/qt/SaveGraphToFile.h"
#include "support/BuildTreeFile.h"

namespace varnel {
namespace {

std::filesystem::path ScreenshotPath(const std::string& name) {
  const std::filesystem::path folder = test::BuildTreeFile("screenshots");
  std::filesystem::create_directories(folder);
  return folder / name;
}

// Pixels inside the plot rectangle within a small distance of the colour.
int PixelsOfColour(const QImage& image, const PictureRect& plot, int32_t windowsColour) {
  const QColor want(windowsColour & 0xFF, windowsColour >> 8 & 0xFF, windowsColour >> 16 & 0xFF);
  int count = 0;
  for (int y = plot.Top / 15; y < plot.Bottom / 15; ++y)
    for (int x = plot.Left / 15; x < plot.Right / 15; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
              std::abs(c.blue() - want.blue()) < 30)
        ++count;
    }
  return count;
}

class ResultsGraphScreenshots : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::ScopedTestServices services;
    ship_ = new ProjectObjects(test::MakeCalculatedShip({10, 11, 12, 13, 14, 15, 16}));
  }
  static void TearDownTestSuite() {
    delete ship_;
    ship_ = nullptr;
  }

  // Draws with the mode's plot routine on a 1200 × 800 px surface, saves the
  // PNG, reads it back and checks the series colours in the plot.
  void Shoot(test::ResultsGraphFixture& f, const std::string& name, int16_t x, int16_t y,
             std::initializer_list<int32_t> colours) {
    SCOPED_TRACE(name);
    QImageGraphSurface surface(1200 * 15, 800 * 15, 15);
    const int32_t drawn = f.context.mode == 0
                              ? PlotResistanceResultsGraph(f.context, surface, x, y, false, false)
                              : PlotPropulsionResultsGraph(f.context, surface, x, y, false, false);
    ASSERT_EQ(drawn, 1);
    EXPECT_TRUE(f.services.errors.errors.empty());
    EXPECT_TRUE(f.services.messages.warnings.empty());
    const auto path = ScreenshotPath("results_graph_" + name + ".png");
    ASSERT_TRUE(surface.Image().save(QString::fromStdString(path.string())));
    const QImage back(QString::fromStdString(path.string()));
    ASSERT_EQ(back.size(), QSize(1200, 800));
    for (int32_t colour : colours)
      EXPECT_GT(PixelsOfColour(back, f.graph.PlotRect(), colour), 50) << std::hex << colour;
  }

  // The symbols and units of the results tables as column headings.
  static void Headings(test::ResultsGraphFixture& f, int32_t mode) {
    const char* resistance[] = {"SPEED\r\n[kt]", "FN", "FV", "FNB", "RN", "CF", "1+k", "CR",
                                "dCF", "CA", "CT", "TRIM", "LK/LP", "HUMP", "RBARE\r\n[lbf]",
                                "RAPP\r\n[lbf]", "RWIND\r\n[lbf]", "REQL\r\n[lbf]",
                                "RSEAS\r\n[lbf]", "RCHAN\r\n[lbf]", "RMARGIN\r\n[lbf]",
                                "RTOTAL\r\n[lbf]"};
    const char* propulsion[] = {"SPEED\r\n[kt]", "FN", "FV", "FNB", "PETOTAL\r\n[hp]", "WFT",
                                "THD", "EFFR", "RPMENG", "PBPROP\r\n[hp]", "FUEL\r\n[gal/h]",
                                "LOADENG", "EFFO", "EFFOA", "THRPROP\r\n[lbf]",
                                "DELTHR\r\n[lbf]"};
    if (mode == 0)
      for (int32_t c = 0; c < int32_t(std::size(resistance)); ++c)
        f.table.Column(c).LetHeading(resistance[c]);
    else
      for (int32_t c = 0; c < int32_t(std::size(propulsion)); ++c)
        f.table.Column(c).LetHeading(propulsion[c]);
    f.table.Column(34).LetHeading("J");
    f.table.Column(35).LetHeading("KT");
  }

  std::unique_ptr<test::ResultsGraphFixture> Fixture(int32_t mode) {
    auto f = std::make_unique<test::ResultsGraphFixture>(*ship_);
    f->context.mode = mode;
    Headings(*f, mode);
    return f;
  }

  static ProjectObjects* ship_;
};
ProjectObjects* ResultsGraphScreenshots::ship_ = nullptr;

TEST_F(ResultsGraphScreenshots, SingleGraphs) {
  auto resistance = Fixture(0);
  Shoot(*resistance, "single_resistance", 0, 21, {kGraphDarkBlue});
  auto propulsion = Fixture(1);
  Shoot(*propulsion, "single_propulsion", 0, 9, {kGraphDarkBlue});
}

TEST_F(ResultsGraphScreenshots, MultipleGraphWithTwoCompareFiles) {
  auto f = Fixture(0);
  f->UseMultipleGraph(0, 0, 0, 21);
  CustomGraphSlotSettings& active = f->state.ActiveGraphSlots;
  active.CompareFilesOn = 1;
  active.SlotOn = {1, 1, 1, 0, 0};
  active.SlotLineOn = {1, 1, 1, 0, 0};
  active.SlotMarkersOn = {1, 1, 0, 0, 0};
  // Two compare files of the same ship, saved in metric units with other drags.
  for (int16_t slot = 1; slot <= 2; ++slot) {
    ProjectObjects overlay = MakeProjectObjects();
    overlay.units->LetIndex(UnitQuantity::Speed, 2);  // m/s
    overlay.units->LetIndex(UnitQuantity::Force, 3);  // kN
    clsMVSpeedPerformance& r = *overlay.speedPerformance;
    r.LetCount(5);
    for (int16_t i = 0; i < 5; ++i) {
      const clsMVSpeedPerformance& own = *ship_->speedPerformance;
      r.LetSpeed(own.Speed(i) * 1852.0 / 3600.0, i);
      r.LetDragTotal(own.DragTotal(i) * 0.00444822161526 * (1 + 0.15 * slot), i);
    }
    std::vector<double> x, y;
    GetCustomGraphResistanceData(overlay, *ship_->units, 0, x);
    GetCustomGraphResistanceData(overlay, *ship_->units, 21, y);
    SetCompareSlotPoints(f->state, f->graph, 0, slot, x, y, int16_t(x.size()));
    SetCompareSlotLegend(f->state, f->graph, 0, slot, "Compare " + std::to_string(slot) + ".mvvl");
  }
  f->graph.SetGraphConfiguration(1, 1);
  Shoot(*f, "multiple_compare_files", 0, 21, {kGraphDarkBlue, kGraphBrickRed, kGraphGreen});
}

TEST_F(ResultsGraphScreenshots, SpecialGraphs) {
  struct {
    const char* name;
    int32_t mode;
    int16_t preset, x, y;
    std::initializer_list<int32_t> colours;
  } const graphs[] = {
      {"ittc78_coefs", 0, 5, 4, 10, {kGraphDarkBlue, kGraphGreen}},
      {"engine_load", 1, 5, 8, 9, {kGraphDarkBlue, kGraphPurple}},
      // In a free run the delivered thrust is the drag: DELTHR lies over RTOTAL.
      {"towpull", 1, 6, 0, 15, {kGraphDarkBlue}},
      {"confidence_effo", 1, 8, 0, 12, {kGraphDarkBlue, kGraphBrickRed}},
      {"propeller_coefs", 1, 9, 34, 35, {kGraphDarkBlue, kGraphBrickRed, kGraphGreen, kGraphPurple}},
      {"pitch_map", 1, 10, 8, 9, {kGraphDarkBlue, kGraphCornflowerBlue, kGraphPurple}},
  };
  for (const auto& g : graphs) {
    auto f = Fixture(g.mode);
    f->UseMultipleGraph(g.mode, g.preset, g.x, g.y);
    Shoot(*f, g.name, g.x, g.y, g.colours);
  }
}

}  // namespace
}  // namespace varnel
