// The exported propeller read back by OpenCASCADE's IGES reader: no fails
// on load or transfer, the expected roots and faces, a valid shape, the
// same size whatever the file's length unit, and the blades turned evenly
// about the shaft.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

// The program's headers come first: OpenCASCADE defines a macro "Handle".
#include "core/modMVAllData.h"
#include "files/modMVIGESPropeller.h"
#include "support/LeakChecking.h"
#include "support/TestServices.h"

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_CheckIterator.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>


namespace varnel {
namespace {

struct ReadBack {
  int roots = 0;
  int faces = 0;
  bool valid = false;
  std::array<double, 6> box{};  // xmin, ymin, zmin, xmax, ymax, zmax in mm
  std::vector<gp_Pnt> centroids;  // of each face's area, in the file's order, in mm
};

// The first IGES reader of a process registers the reader's settings in
// static tables (IGESControl_Controller::Init) that live as long as the
// process, and that LeakSanitizer reports at exit. They are registered here
// once with leak checking off for that call alone: any other block made
// through OpenCASCADE, a leak of ours among them, is still reported.
void RegisterIgesReaderSettings() {
  static const bool registered = [] {
    const test::LeakCheckingOff startUpTablesOnly;
    return IGESControl_Controller::Init();
  }();
  (void)registered;
}

// Reads the file and transfers every root; fails of either check list fail
// the test with the reader's own report.
ReadBack ReadWithOpenCascade(const std::filesystem::path& path) {
  ReadBack result;
  RegisterIgesReaderSettings();
  IGESControl_Reader reader;
  EXPECT_EQ(reader.ReadFile(path.string().c_str()), IFSelect_RetDone);
  if (!reader.WS()->ModelCheckList().IsEmpty(Standard_True)) {
    std::ostringstream report;
    reader.PrintCheckLoad(report, Standard_True, IFSelect_ItemsByEntity);
    ADD_FAILURE() << "load fails:\n" << report.str();
  }
  result.roots = reader.NbRootsForTransfer();
  reader.TransferRoots();
  if (!reader.WS()->TransferReader()->LastCheckList().IsEmpty(Standard_True)) {
    std::ostringstream report;
    reader.PrintCheckTransfer(report, Standard_True, IFSelect_ItemsByEntity);
    ADD_FAILURE() << "transfer fails:\n" << report.str();
  }
  const TopoDS_Shape shape = reader.OneShape();
  for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next()) {
    ++result.faces;
    GProp_GProps area;
    BRepGProp::SurfaceProperties(face.Current(), area);
    result.centroids.push_back(area.CentreOfMass());
  }
  result.valid = BRepCheck_Analyzer(shape).IsValid() == Standard_True;
  Bnd_Box box;
  BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
  box.Get(result.box[0], result.box[1], result.box[2], result.box[3], result.box[4], result.box[5]);
  return result;
}

class IGESPropellerReader : public ::testing::Test {
 protected:
  void SetUp() override { SetGlobalConstants(); }
  test::ScopedTestServices services;
  test::TempDir temp;
};

TEST_F(IGESPropellerReader, OpenAndDuctedPropellersReadAsValidShapes) {
  const struct {
    int32_t kind;
    int16_t blades;
    int roots;
    int faces;
  } cases[] = {{0, 3, 8, 6}, {1, 4, 11, 9}};
  for (const auto& c : cases) {
    const std::filesystem::path path = temp.path() / ("kind" + std::to_string(c.kind) + ".igs");
    ExportIGESPropeller(path.string(), c.kind, c.blades, 1, 1);
    const ReadBack read = ReadWithOpenCascade(path);
    EXPECT_EQ(read.roots, c.roots) << c.kind;
    EXPECT_EQ(read.faces, c.faces) << c.kind;
    EXPECT_TRUE(read.valid) << c.kind;
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(IGESPropellerReader, EveryUnitGivesTheSameSize) {
  const struct {
    int32_t units;
    double diameter;  // one metre in that unit
  } cases[] = {{1, 1}, {3, 1000}, {2, 1000 / 25.4}, {0, 1000 / 304.8}};
  for (int32_t kind : {0, 1}) {
    std::array<double, 6> reference{};
    for (const auto& c : cases) {
      const std::filesystem::path path = temp.path() / ("unit" + std::to_string(c.units) + ".igs");
      ExportIGESPropeller(path.string(), kind, 4, c.units, c.diameter);
      const ReadBack read = ReadWithOpenCascade(path);
      if (c.units == 1) {
        reference = read.box;
        // The aft end in mm: the point behind the hub, or the nozzle's edge.
        EXPECT_NEAR(read.box[0], kind == 0 ? -135 : -200, 0.01);
        continue;
      }
      for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(read.box[i], reference[i], 0.01) << "kind " << kind << " unit " << c.units;
      }
    }
  }
}

// Blade k of Z is the first blade turned k/Z of a revolution about the
// shaft (the x axis, turning from y towards z); the first is the blade as
// its shape is drawn. Each blade's area centroid shows its turn: the hub,
// its end faces and the nozzle are turned about the shaft and have theirs
// on it.
TEST_F(IGESPropellerReader, BladesAreTurnedEvenlyAboutTheShaft) {
  const struct {
    int32_t kind;
    int16_t blades;
    double firstDegrees;  // the drawn blade's centroid, from y towards z
  } cases[] = {{0, 3, -1.8193}, {0, 5, -1.8193}, {1, 4, -0.4997}, {1, 7, -0.4997}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.blades << " blades");
    const std::filesystem::path path = temp.path() / "turn.igs";
    ExportIGESPropeller(path.string(), c.kind, c.blades, 1, 1);  // 1 m: 1000 mm
    std::vector<gp_Pnt> blades;
    for (const gp_Pnt& centroid : ReadWithOpenCascade(path).centroids) {
      if (std::hypot(centroid.Y(), centroid.Z()) > 50) blades.push_back(centroid);  // 0.05 D off
    }
    ASSERT_EQ(blades.size(), static_cast<size_t>(c.blades));
    const auto degrees = [](const gp_Pnt& p) { return std::atan2(p.Z(), p.Y()) * 180 / M_PI; };
    EXPECT_NEAR(degrees(blades[0]), c.firstDegrees, 0.01);
    for (size_t k = 1; k < blades.size(); ++k) {
      const double turn = degrees(blades[k]) - degrees(blades[0]);
      EXPECT_NEAR(std::remainder(turn - 360.0 * static_cast<double>(k) / c.blades, 360), 0, 0.01)
          << "blade " << k << " turned " << turn;
      // The same blade: as far from the shaft and as far along it.
      EXPECT_NEAR(std::hypot(blades[k].Y(), blades[k].Z()), std::hypot(blades[0].Y(), blades[0].Z()), 0.01);
      EXPECT_NEAR(blades[k].X(), blades[0].X(), 0.01);
    }
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
