// File > New with the template switched on reads the template as File >
// Open reads a project: a template Open would refuse is not used at all, the
// new project starting from the defaults whole, and one box names the file
// and why; a template read with values lost names the file with them; a
// whole template lacking blocks fills the new project silently.
#include <gtest/gtest.h>

#include <QAction>

#include <string>

#include "ProgramWindowFixture.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"

namespace varnel {
namespace {

const std::string kTemplate = std::string(VARNEL_TEST_DATA_DIR) + "/model/TemplateProject.mvvl";

// What a new project shows of the template (a hull of 42 ft, three blades,
// an engine rated at 2100 RPM) or of the defaults.
struct Shown {
  double lengthWL;
  int16_t blades;
  double ratedRPM;
  bool operator==(const Shown&) const = default;
};

class MainWindowTemplate : public test::ProgramWindowTest {
 protected:
  // File > New with the template `text` (written to a file) switched on.
  Shown NewFrom(const std::string& text) {
    const std::string path = Path("template.mvvl");
    test::WriteFileText(path, text);
    life.SetTemplateEnabled(1);
    life.SetTemplateFile(path);
    services.messages.messages.clear();
    window->mnuFileNew->trigger();
    return Now();
  }
  Shown Now() const {
    const ProjectObjects& o = life.Objects();
    return {o.hull->LengthWL(), o.propeller->BladeCount(), o.propulsion->EngineRatedRPM()};
  }
};

TEST_F(MainWindowTemplate, ATemplateOpenWouldRefuseIsNotUsedAndNamed) {
  const std::string whole = test::ReadFileText(kTemplate);
  window->mnuFileNew->trigger();
  const Shown defaults = Now();
  ASSERT_NE(defaults.ratedRPM, 2100);

  // The whole template in UTF-16 (little-endian, with its mark), each of
  // its bytes a unit.
  std::string utf16 = "\xFF\xFE";
  for (const char c : whole) {
    utf16 += c;
    utf16 += '\0';
  }
  const struct {
    const char* name;
    std::string text;
    const char* why;  // the box holds it
  } refused[] = {
      {"cut before \"Propulsion\"", whole.substr(0, whole.find("\"Propulsion\"")), "not a whole project document"},
      {"UTF-16", utf16, "UTF-16"},
      {"another kind", "{\"Recipe\": {\"Flour\": 500}}", "holds no project data"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NewFrom(c.text), defaults);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    const std::string& said = services.messages.messages[0].text;
    EXPECT_EQ(said.rfind("The template project file was not used:\r\n" + Path("template.mvvl") + "\r\n\r\n", 0), 0u)
        << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
  }

  // Values lost between commas: the template is used, and its file named.
  std::string lossy = whole;
  const std::string list = "\"RPM\": [\r\n\t\t\t\t0,\r\n\t\t\t\t0,";
  ASSERT_NE(lossy.find(list), std::string::npos);
  lossy.replace(lossy.find(list), list.size(), "\"RPM\": [\r\n\t\t\t\t0,\r\n\t\t\t\t,");
  EXPECT_EQ(NewFrom(lossy), (Shown{42, 3, 2100}));
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Loss of data");
  EXPECT_NE(services.messages.messages[0].text.find(Path("template.mvvl")), std::string::npos);

  // The whole template (it has no "Environment" block): silent.
  EXPECT_EQ(NewFrom(whole), (Shown{42, 3, 2100}));
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
