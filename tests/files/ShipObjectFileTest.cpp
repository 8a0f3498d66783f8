// Export and import of the ship object file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "core/FileRead.h"
#include "core/FileWriteCheck.h"
#include "core/VbFormat.h"
#include "files/ImportFixture.h"
#include "files/modFileExport.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel::test {
namespace {

// What a command prints (stdout), for the real JSON readers.
std::string Output(const std::string& command) {
  std::string text;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return text;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe.get()) != nullptr) text += buffer;
  return text;
}

std::string Block(clsMVFileJSON& file, const std::string& name) {
  return file.SerializeValue(file.ParsedTable()->Item(name));
}

class ShipObjectFileTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    ASSERT_EQ(ImportLegacy().result, 1);
    set.project->LetDescription("Not exported");
    set.project->LetProjectID("P-1");
    set.propeller->LetDescription("Four blades");
    set.propeller->LetChord07R(310);
    ship = dir.path() / "patrol.ship";
  }
  std::filesystem::path ship;
};

TEST_F(ShipObjectFileTest, ExportThenImportReproducesTheVessel) {
  ASSERT_EQ(ExportShipObjectFile(ship, set), 1);
  ProjectObjects copy = NewImportSet();
  EXPECT_EQ(ImportShipObjectFile(ship, copy), 1);
  EXPECT_TRUE(services.messages.messages.empty());  // no question for a complete file

  // Each block the ship file carries, written again from the copy, is the same.
  clsMVFileJSON original;
  clsMVFileJSON reread;
  set.units->WriteFileBlock(original);
  copy.units->WriteFileBlock(reread);
  set.waterProperties->WriteFileBlock(original);
  copy.waterProperties->WriteFileBlock(reread);
  set.hull->WriteFileBlock(original);
  copy.hull->WriteFileBlock(reread);
  set.appendage->WriteFileBlock(original);
  copy.appendage->WriteFileBlock(reread);
  set.ittc78Expansion->WriteFileBlock(original);
  copy.ittc78Expansion->WriteFileBlock(reread);
  set.propeller->WriteFileBlock(original, nullptr, clsMVPropeller::kShipObjectBlock);
  copy.propeller->WriteFileBlock(reread, nullptr, clsMVPropeller::kShipObjectBlock);
  set.speedPerformance->WriteFileBlock(original, nullptr, 1);
  copy.speedPerformance->WriteFileBlock(reread, nullptr, 1);
  for (const char* block :
       {"Units", "WaterProperties", "Hull", "Appendage", "ITTC78", "Propeller", "SpeedPerformance"}) {
    SCOPED_TRACE(block);
    EXPECT_EQ(Block(reread, block), Block(original, block));
  }
  EXPECT_EQ(copy.propeller->Description(), "Four blades");
  EXPECT_DOUBLE_EQ(copy.propeller->Chord07R(), 310);
  EXPECT_EQ(copy.speedPerformance->count(), 4);
  EXPECT_DOUBLE_EQ(copy.speedPerformance->CoefDragBareHull(2), 0.0035);
  EXPECT_DOUBLE_EQ(copy.speedPerformance->WakeFraction(3), 0.17);
  EXPECT_DOUBLE_EQ(copy.speedPerformance->PropulsorRPM(3), 0);  // not in the reduced block
  EXPECT_EQ(copy.project->Description(), "Marivolta Common Ship Object");
}

TEST_F(ShipObjectFileTest, WrittenFileReadByPython) {
  ASSERT_EQ(ExportShipObjectFile(ship, set), 1);
  const std::string script =
      "import json,sys; d=json.loads(open(sys.argv[1],encoding='cp1252').read()); "
      "print(','.join(d)); print(d['Project']['Description']); print(repr(d['Project']['ID'])); "
      "print(d['Project']['FileName']); print(len(d['Propeller'])); "
      "print(sum(isinstance(v,list) for v in d['SpeedPerformance'].values()))";
  EXPECT_EQ(Output("python3 -c \"" + script + "\" '" + ship.string() + "'"),
            "Project,Units,WaterProperties,Hull,Appendage,ITTC78,Propeller,SpeedPerformance\n"
            "Marivolta Common Ship Object\n''\npatrol.ship\n8\n16\n");
  EXPECT_EQ(Output("iconv -f cp1252 -t utf-8 '" + ship.string() + "' | jq -r 'keys_unsorted | length'"),
            "8\n");
}

TEST_F(ShipObjectFileTest, ExportReplacesTheWholeFile) {
  {
    std::ofstream old(ship, std::ios::binary);
    old << "{\"Engine\": {\"Description\": \"old\"}, \"Extra\": 1}";
  }
  ASSERT_EQ(ExportShipObjectFile(ship, set), 1);
  const std::string text = ReadText(ship);
  EXPECT_EQ(text.find("Engine"), std::string::npos);
  EXPECT_EQ(text.find("Extra"), std::string::npos);
}

// The export writes no file its own import would refuse: a propeller
// description that brings the file to exactly the ship object file's bound
// imports again; one character more is refused before anything is written,
// naming the bound and the description's length, and the file stays.
TEST_F(ShipObjectFileTest, AFileAtItsReadersBoundImportsAndOneByteMoreIsRefused) {
  set.propeller->LetDescription("p");
  ASSERT_EQ(ExportShipObjectFile(ship, set), 1);
  const std::uintmax_t largest = kShipObjectFileKind.largest;
  const std::string fitting(largest - std::filesystem::file_size(ship) + 1, 'p');
  set.propeller->LetDescription(fitting);
  ASSERT_EQ(ExportShipObjectFile(ship, set), 1);
  ASSERT_EQ(std::filesystem::file_size(ship), largest);
  {
    ProjectObjects copy = NewImportSet();
    EXPECT_EQ(ImportShipObjectFile(ship, copy), 1);
    EXPECT_TRUE(copy.propeller->Description() == fitting);
    EXPECT_TRUE(services.messages.messages.empty());
  }

  set.propeller->LetDescription(fitting + "p");
  std::string before;
  ASSERT_TRUE(ReadWholeFile(ship, before, SIZE_MAX));
  FileWriteWatch watch;
  EXPECT_EQ(ExportShipObjectFile(ship, set), 0);
  EXPECT_EQ(watch.Reason(), "The file would be 33,554,433 bytes long; a ship object file is never longer than "
                            "33,554,432 bytes. Its largest value, Propeller > Description, is a text of " +
                                FormatNumber(static_cast<double>(fitting.size() + 1), "#,##0") + " characters.");
  std::string after;
  ASSERT_TRUE(ReadWholeFile(ship, after, SIZE_MAX));
  EXPECT_TRUE(after == before);
}

TEST_F(ShipObjectFileTest, ExportToAFolderThatDoesNotExistFails) {
  EXPECT_EQ(ExportShipObjectFile(dir.path() / "missing" / "x.ship", set), 0);
}

TEST_F(ShipObjectFileTest, ProjectFileRenamedReadsWithoutAQuestion) {
  const std::filesystem::path renamed = dir.path() / "template.ship";
  std::filesystem::copy_file(
      std::filesystem::path(VARNEL_TEST_DATA_DIR) / "model" / "TemplateProject.mvvl", renamed);
  ProjectObjects copy = NewImportSet();
  EXPECT_EQ(ImportShipObjectFile(renamed, copy), 1);
  EXPECT_TRUE(services.messages.messages.empty());
  EXPECT_GT(copy.hull->LengthWL(), 0);
}

TEST_F(ShipObjectFileTest, MissingPropellerAsksOnce) {
  ASSERT_EQ(ExportShipObjectFile(ship, set), 1);
  clsMVFileJSON file;
  file.ReadFile(ship);
  file.ParsedTable()->Remove("Propeller");
  ASSERT_TRUE(file.WriteFile(ship));

  for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    services.messages.messages.clear();
    services.messages.warnings.clear();
    services.messages.answers = {answer};
    ProjectObjects copy = NewImportSet();
    copy.propeller->LetDiameter(5);
    EXPECT_EQ(ImportShipObjectFile(ship, copy), 1);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "File specification warning");
    EXPECT_EQ(services.messages.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_DOUBLE_EQ(copy.propeller->Diameter(), 0);
    if (answer == MessageAnswer::Yes) {
      ASSERT_EQ(services.messages.warnings.size(), 1u);
      EXPECT_NE(services.messages.warnings[0].message.find("File Source: "), std::string::npos);
      EXPECT_NE(services.messages.warnings[0].location.find("Propeller"), std::string::npos);
    } else {
      EXPECT_TRUE(services.messages.warnings.empty());
    }
  }
}

TEST_F(ShipObjectFileTest, EntryPoint) {
  ASSERT_EQ(ExportShipObjectFile(ship, set), 1);
  ProjectObjects copy = NewImportSet();
  TaskListData none;
  EXPECT_EQ(ImportFileIntoNewSet(ship, ImportFileKind::ShipObject, copy, none).outcome,
            ImportOutcome::Complete);
  // A missing file, a file that is no JSON document, a document without the blocks.
  const struct {
    const char* name;
    const char* text;
  } refused[] = {{"missing", nullptr}, {"text", "[Hull]\r\nLengthWL=3\r\n"}, {"other", "{\"Engine\": {}}"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path =
        c.text ? WriteFile(c.text, "refused.ship") : dir.path() / "nothing.ship";
    EXPECT_EQ(ImportFileIntoNewSet(path, ImportFileKind::ShipObject, copy, none).outcome,
              ImportOutcome::Failed);
  }
  // Read by a mode window, a missing file still asks and answers 1.
  services.messages.messages.clear();
  EXPECT_EQ(ImportShipObjectFile(dir.path() / "nothing.ship", copy), 1);
  EXPECT_EQ(services.messages.messages.size(), 1u);
}

}  // namespace
}  // namespace varnel::test
