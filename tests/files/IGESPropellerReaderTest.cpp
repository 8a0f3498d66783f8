// The exported propeller read back by OpenCASCADE's IGES reader: no fails
// on load or transfer, the expected roots and faces, a valid shape, and the
// same size whatever the file's length unit.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>

// The program's headers come first: OpenCASCADE defines a macro "Handle".
#include "core/modMVAllData.h"
#include "files/modMVIGESPropeller.h"
#include "support/TestServices.h"

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Bnd_Box.hxx>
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
};

// Reads the file and transfers every root; fails of either check list fail
// the test with the reader's own report.
ReadBack ReadWithOpenCascade(const std::filesystem::path& path) {
  ReadBack result;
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
  for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next()) ++result.faces;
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

}  // namespace
}  // namespace varnel
