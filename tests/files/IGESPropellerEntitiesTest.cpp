// The entity writers of the IGES propeller export: their lines, their counts
// and the geometry their numbers describe.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/modMVAllData.h"
#include "files/modMVIGESPropeller.h"

namespace varnel {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The numbers of a P line's "D0," values.
std::vector<double> Values(const std::string& line) {
  std::vector<double> values;
  std::string text = line.substr(0, 65);
  for (size_t pos = 0, end; (end = text.find("D0,", pos)) != std::string::npos; pos = end + 3) {
    values.push_back(std::stod(text.substr(pos, end - pos)));
  }
  return values;
}

class IGESEntities : public ::testing::Test {
 protected:
  void SetUp() override { SetGlobalConstants(); }
  IGESWriterState state;
};

TEST_F(IGESEntities, LargeEndFaceReproducesTheWorkedExample) {
  state.PSequenceNumber = 100;
  state.DSequenceNumber = 31;
  WriteIGESHubLargeEndFace(1, 0, state);
  const char* expectedD[] = {
      "     406     100       0       0       0       0       0       000010300D     31",
      "     406       0       0       1      15       0       0 NAMETXT       0D     32",
      "     128     101       0       0       2       0       0       000010000D     33",
      "     128       0      -1      14       8       0       0 TrimSrf       0D     34",
      "     126     115       0       0       2       0       0       000010000D     35",
      "     126       0      -1      23       2       0       0 TrimSrf       1D     36",
      "     126     138       0       0       2       0       0       000010500D     37",
      "     126       0      -1      23       2       0       0 TrimSrf       1D     38",
      "     141     161       0       0       2       0       0       000010000D     39",
      "     141       0      -1       1       0       0       0 TrimSrf       1D     40",
      "     143     162       0       0       2       0       0       000000000D     41",
      "     143       0      -1       1       0       0       0 TrimSrf       0D     42",
  };
  const auto d = Lines(state.DSectionText);
  ASSERT_EQ(d.size(), 12u);
  for (size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i], expectedD[i]);

  const char* expectedP[] = {
      "128,1,1,1,1,0,0,1,0,0,                                           0000033P    101",
      "-0.1D0,-0.1D0,                                                   0000033P    102",
      "0.1D0,0.1D0,                                                     0000033P    103",
      "0.0D0,0.0D0,                                                     0000033P    104",
      "0.2D0,0.2D0,                                                     0000033P    105",
      "1.0D0,1.0D0,                                                     0000033P    106",
      "1.0D0,1.0D0,                                                     0000033P    107",
      "-0.135D0,-0.1D0,-0.1D0,                                          0000033P    108",
      "-0.135D0,0.1D0,-0.1D0,                                           0000033P    109",
      "-0.135D0,-0.1D0,0.1D0,                                           0000033P    110",
      "-0.135D0,0.1D0,0.1D0,                                            0000033P    111",
      "-0.1D0,0.1D0,                                                    0000033P    112",
      "0.0D0,0.2D0,                                                     0000033P    113",
      "0,1,31;                                                          0000033P    114",
  };
  const auto p = Lines(state.PSectionText);
  ASSERT_EQ(p.size(), 63u);
  EXPECT_EQ(p[0], "406,1,7HTrimSrf;                                                 0000031P    100");
  for (size_t i = 0; i < 14; ++i) EXPECT_EQ(p[1 + i], expectedP[i]);
  EXPECT_EQ(p[61], "141,1,3,33,1,35,1,1,37,0,1,31;                                   0000039P    161");
  EXPECT_EQ(p[62], "143,1,33,1,39,0,1,31;                                            0000041P    162");

  // The model-space circle: knots, weights and parameter range.
  EXPECT_EQ(p[16].substr(0, 30), "0.0D0,0.0D0,0.0D0,            ");
  EXPECT_EQ(p[17].substr(0, 30), "0.15708D0,0.15708D0,          ");
  EXPECT_EQ(p[18].substr(0, 30), "0.314159D0,0.314159D0,        ");
  EXPECT_EQ(p[19].substr(0, 30), "0.471239D0,0.471239D0,        ");
  EXPECT_EQ(p[20].substr(0, 30), "0.628319D0,0.628319D0,        ");
  EXPECT_EQ(p[21].substr(0, 30), "0.628319D0,1.0D0,             ");
  EXPECT_EQ(p[22].substr(0, 30), "0.707107D0,1.0D0,             ");
  EXPECT_EQ(p[35].substr(0, 30), "0.0D0,0.628319D0,             ");
  EXPECT_EQ(state.PSequenceNumber, 163);
  EXPECT_EQ(state.DSequenceNumber, 43);
}

TEST_F(IGESEntities, FacesOfBothKinds) {
  const struct {
    int32_t kind;
    bool large;
    const char* plane;
    const char* lastKnot;
    const char* boundedStatus;
  } cases[] = {
      {0, true, "-0.135", "0.628319", "00000000"},
      {0, false, "0.115", "0.502655", "00000300"},
      {1, true, "-0.13698", "6.28319", "00000000"},
      {1, false, "0.11302", "6.28319", "00000300"},
  };
  for (const auto& c : cases) {
    IGESWriterState s;
    if (c.large) {
      WriteIGESHubLargeEndFace(1, c.kind, s);
    } else {
      WriteIGESHubSmallEndFace(1, c.kind, s);
    }
    const auto p = Lines(s.PSectionText);
    const auto d = Lines(s.DSectionText);
    ASSERT_EQ(p.size(), 63u);
    ASSERT_EQ(d.size(), 12u);
    EXPECT_EQ(p[8].substr(0, p[8].find("D0,")), c.plane) << c.kind << c.large;
    EXPECT_EQ(Values(p[20])[0], std::stod(c.lastKnot));
    EXPECT_EQ(d[10].substr(64, 8), c.boundedStatus);
    // The surface's first parameter runs over its first knot vector, -r to r.
    EXPECT_EQ(Values(p[12])[0], -Values(p[3])[0]);
  }
}

// Evaluates a 9-point rational quadratic circle (knots 0,0,0,C/4,C/4,...,C,C,C).
std::array<double, 2> CirclePoint(const std::vector<std::array<double, 3>>& points,
                                  const std::vector<double>& weights, int quarter, double t) {
  const double b[3] = {(1 - t) * (1 - t), 2 * t * (1 - t), t * t};
  double y = 0, z = 0, w = 0;
  for (int j = 0; j < 3; ++j) {
    const int k = 2 * quarter + j;
    w += b[j] * weights[k];
    y += b[j] * weights[k] * points[k][1];
    z += b[j] * weights[k] * points[k][2];
  }
  return {y / w, z / w};
}

TEST_F(IGESEntities, FaceCirclesAreRoundAndTheParameterCircleFollowsThePlane) {
  for (int32_t kind : {0, 1}) {
    for (bool large : {true, false}) {
      IGESWriterState s;
      const double D = 2;
      large ? WriteIGESHubLargeEndFace(D, kind, s) : WriteIGESHubSmallEndFace(D, kind, s);
      const auto p = Lines(s.PSectionText);
      const double r = Values(p[3])[0];
      std::vector<double> weights{1};
      for (int line = 22; line < 26; ++line) {
        weights.push_back(Values(p[line])[0]);
        weights.push_back(Values(p[line])[1]);
      }
      std::vector<std::array<double, 3>> model, parameter;
      for (int k = 0; k < 9; ++k) {
        const auto m = Values(p[26 + k]);
        const auto u = Values(p[49 + k]);
        model.push_back({m[0], m[1], m[2]});
        parameter.push_back({0, u[0], u[1]});
        // u = y, v = z + r (kind 0) or z - r (kind 1).
        EXPECT_EQ(u[0], m[1]);
        EXPECT_NEAR(u[1], m[2] + (kind == 1 ? -r : r), 1e-9);
      }
      for (int quarter = 0; quarter < 4; ++quarter) {
        for (double t = 0; t <= 1; t += 0.125) {
          const auto [y, z] = CirclePoint(model, weights, quarter, t);
          EXPECT_NEAR(std::hypot(y, z), r, 1e-5 * D) << kind << large << quarter << t;
        }
      }
    }
  }
}

TEST_F(IGESEntities, WritersAdvanceTheCountersByTheirLines) {
  const struct {
    int32_t kind;
    void (*writer)(double, int32_t, IGESWriterState&);
    int pLines, dLines;
  } cases[] = {
      {0, WriteIGESHubBody, 69, 4},       {1, WriteIGESHubBody, 40, 4},
      {0, WriteIGESNozzle, 0, 0},         {1, WriteIGESNozzle, 92, 6},
      {0, WriteIGESHubLargeEndFace, 63, 12}, {1, WriteIGESHubSmallEndFace, 63, 12},
  };
  for (const auto& c : cases) {
    IGESWriterState s;
    c.writer(1, c.kind, s);
    EXPECT_EQ(s.PSequenceNumber - 1, c.pLines);
    EXPECT_EQ(s.DSequenceNumber - 1, c.dLines);
    EXPECT_EQ(Lines(s.PSectionText).size(), static_cast<size_t>(c.pLines));
  }
}

TEST_F(IGESEntities, HubBodyNumbers) {
  IGESWriterState open;
  WriteIGESHubBody(1, 0, open);
  auto p = Lines(open.PSectionText);
  EXPECT_EQ(p[1], "128,3,8,3,2,0,1,0,0,0,                                           0000003P      2");
  EXPECT_EQ(Values(p[4]), (std::vector<double>{0.251595, 0.251595}));
  EXPECT_EQ(Values(p[11]), (std::vector<double>{0.628319, 0.628319}));
  EXPECT_EQ(Values(p[14]), (std::vector<double>{0.707107, 0.707107}));
  EXPECT_EQ(Values(p[30]), (std::vector<double>{-0.135, 0.0, 0.1}));  // circle point 0 on top
  EXPECT_EQ(p[68], "0,1,1;                                                           0000003P     69");

  IGESWriterState ducted;
  ducted.DSequenceNumber = 121;
  WriteIGESHubBody(1, 1, ducted);
  p = Lines(ducted.PSectionText);
  EXPECT_EQ(Values(p[3]), (std::vector<double>{0.2504, 0.2504}));
  EXPECT_EQ(Values(p[9]), (std::vector<double>{6.28319, 6.28319}));
  EXPECT_EQ(p[39].substr(0, 10), "0,1,121;  ");
}

TEST_F(IGESEntities, NozzleSurfacesShareTheNameProperty) {
  IGESWriterState s;
  s.DSequenceNumber = 9;
  WriteIGESNozzle(1, 1, s);
  const auto p = Lines(s.PSectionText);
  ASSERT_EQ(p.size(), 92u);
  EXPECT_EQ(p[40].substr(0, 22), "128,8,2,2,2,1,0,0,0,0,");
  EXPECT_EQ(p[40].substr(65, 7), "0000013");
  EXPECT_EQ(p[39], "0,1,9;" + std::string(59, ' ') + "0000011P     40");
  EXPECT_EQ(p[91], "0,1,9;" + std::string(59, ' ') + "0000013P     92");
  EXPECT_EQ(Values(p[41]), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Values(p[53]), (std::vector<double>{0.707107, 1, 1}));
  // The inner surface's middle ring reaches 0.5 D at a third of its profile.
  const auto ring = [&](int j) { return Values(p[62 + 9 * j]); };  // circle point 0: (x, r, 0)
  const double r = std::pow(2.0 / 3, 2) * ring(0)[1] + 2 * (2.0 / 3) * (1.0 / 3) * ring(1)[1] +
                   std::pow(1.0 / 3, 2) * ring(2)[1];
  EXPECT_NEAR(r, 0.5, 1e-12);
}

TEST_F(IGESEntities, BladeSurfaceScaledAndTurned) {
  IGESWriterState s;
  WriteIGESBladeSurface(1, 0, 0, s);
  auto p = Lines(s.PSectionText);
  ASSERT_EQ(p.size(), 37u);
  EXPECT_EQ(Lines(s.DSectionText)[3].substr(24, 8), "      36");
  EXPECT_EQ(Values(p[4]), (std::vector<double>{0.491029, 0.491029}));
  EXPECT_EQ(Values(p[18]), (std::vector<double>{-0.128825, 0.049926, -0.055967}));
  EXPECT_EQ(p[36].substr(0, 8), "0,1,1;  ");

  for (int32_t kind : {0, 1}) {
    IGESWriterState straight, turned;
    WriteIGESBladeSurface(2, kind, 0, straight);
    WriteIGESBladeSurface(2, kind, Pi(), turned);
    const auto a = Lines(straight.PSectionText);
    const auto b = Lines(turned.PSectionText);
    for (int line = 18; line < 34; ++line) {
      const auto pa = Values(a[line]);
      const auto pb = Values(b[line]);
      EXPECT_EQ(pb[0], pa[0]);
      EXPECT_NEAR(pb[1], -pa[1], 2e-6);
      EXPECT_NEAR(pb[2], -pa[2], 2e-6);
    }
  }
  IGESWriterState ducted;
  WriteIGESBladeSurface(1, 1, 0, ducted);
  p = Lines(ducted.PSectionText);
  EXPECT_EQ(Values(p[5]), (std::vector<double>{4.03135, 4.03135}));
  EXPECT_EQ(Values(p[27]), (std::vector<double>{0.027661, 0.200082, 0.014111}));  // P(1,2)
}

}  // namespace
}  // namespace varnel
