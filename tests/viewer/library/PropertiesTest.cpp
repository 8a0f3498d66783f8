// The control's persisted properties and its property page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "viewer/library/ControlFixture.h"
#include "viewer/library/MyProperties.h"
#include "support/BuildTreeFile.h"

namespace varnel::test {
namespace {

class PropertiesTest : public ControlTest {
 protected:
  ~PropertiesTest() override {
    control.SetPropertyChangedHandler(nullptr);
    const PelloraMemoryBag defaults;
    control.ReadProperties(defaults);  // the next test starts from the defaults
  }
};

TEST_F(PropertiesTest, ANewControlLoadsTheDefaults) {
  Pellora fresh;
  EXPECT_TRUE(fresh.DisableLongMenuDescriptions());
  for (int f = 1; f <= 4; ++f) {
    EXPECT_FALSE(fresh.DisableSaveAsMenu(f)) << f;
    EXPECT_FALSE(fresh.DisableOpenWithMenu(f)) << f;
    EXPECT_FALSE(fresh.DisableSendToEmailMenu(f)) << f;
  }
  EXPECT_TRUE(fresh.DisableCopyToClipboardMenu(1));
  EXPECT_FALSE(fresh.DisableCopyToClipboardMenu(2));
  EXPECT_FALSE(fresh.DisableCopyToClipboardMenu(3));
  EXPECT_FALSE(fresh.DisableCopyToClipboardMenu(4));
  EXPECT_EQ(fresh.DefaultSaveAs(), idPLExportMenuPDF);
  EXPECT_EQ(fresh.DefaultOpenWith(), idPLExportMenuPDF);
  EXPECT_EQ(fresh.DefaultSendToEmail(), idPLExportMenuPDF);
  EXPECT_EQ(fresh.DefaultCopyToClipboard(), idPLExportMenuCSV);
  EXPECT_FALSE(fresh.DisableHelpIconMenu());
  EXPECT_TRUE(fresh.ViewerZoomVisible());
  EXPECT_EQ(fresh.ViewerBackColor(), 0x808080);
}

TEST_F(PropertiesTest, SavedPropertiesSurviveASaveAndALoad) {
  control.SetDisableSendToEmailMenu(idPLExportMenuRTF, kTrue);
  control.SetDisableSaveAsMenu(idPLExportMenuDXF, kTrue);
  control.SetDisableLongMenuDescriptions(kFalse);
  control.SetDefaultSaveAs(9);  // not a format, stored all the same
  PelloraMemoryBag bag;
  control.WriteProperties(bag);
  // The e-mail keys are written in their own letter case; defaults are left out.
  EXPECT_EQ(bag.Read("disablesendtoemailrtf"), kTrue);
  EXPECT_EQ(bag.Values.front().first, "disablelongmenudescriptions");
  EXPECT_FALSE(bag.Read("DisableSaveAsPDF").has_value());
  EXPECT_EQ(bag.Read("DefaultSaveAs"), 9);
  EXPECT_EQ(bag.Read("DisableHelpMenu"), kFalse);  // always written
  const PelloraMemoryBag defaults;
  control.ReadProperties(defaults);
  EXPECT_FALSE(control.DisableSendToEmailMenu(idPLExportMenuRTF));
  Pellora loaded(nullptr, &bag);
  EXPECT_TRUE(loaded.DisableSendToEmailMenu(idPLExportMenuRTF));
  EXPECT_TRUE(loaded.DisableSaveAsMenu(idPLExportMenuDXF));
  EXPECT_FALSE(loaded.DisableLongMenuDescriptions());
  EXPECT_EQ(loaded.DefaultSaveAs(), 9);
}

TEST_F(PropertiesTest, AccessorsGuardTheirValues) {
  int changes = 0;
  control.SetPropertyChangedHandler([&] { ++changes; });
  control.SetDisableSaveAsMenu(7, kTrue);  // no such format: nothing stored, still a change
  EXPECT_FALSE(control.DisableSaveAsMenu(7));
  EXPECT_EQ(changes, 1);
  control.SetDisableCopyToClipboardMenu(idPLExportMenuDXF, kTrue);
  EXPECT_FALSE(control.DisableCopyToClipboardMenu(idPLExportMenuDXF));
  try {
    control.SetDefaultSaveAs(70000);
    ADD_FAILURE() << "70000 was stored";
  } catch (const PelloraCallError& error) {
    EXPECT_EQ(error.Number(), 6);
  }
  control.SetViewerBorderStyle(plid3DBorder);
  EXPECT_EQ(control.ViewerBorderStyle(), plid3DBorder);
  EXPECT_THROW(control.SetViewerBorderStyle(70000), PelloraCallError);
  control.SetViewerBackColor(0x0000FF);  // red; the Viewer properties signal nothing
  EXPECT_EQ(control.ViewerBackColor(), 0x0000FF);
  EXPECT_EQ(changes, 2);
  control.PL_SetOpenAsApplication(idPLExportMenuRTF, "/usr/bin/true");
  EXPECT_EQ(control.OpenAsApplication(idPLExportMenuRTF), "/usr/bin/true");
  Pellora second;  // every control empties the programs of the thread
  EXPECT_EQ(control.OpenAsApplication(idPLExportMenuRTF), "");
}

TEST_F(PropertiesTest, HelpWithoutAHelpFileSaysSo) {
  EXPECT_NE(control.HelpFilePath().find("UsingThePellora2010Viewer.chm"), std::string::npos);
  control.PL_SetHelpFilePath("");
  control.ClickToolbarButton("Help");
  ASSERT_EQ(watcher.texts.size(), 1u);
  EXPECT_EQ(watcher.texts[0], "There is no help file specified.");
}

class PropertyPageTest : public PropertiesTest {
 protected:
  static std::vector<std::string> Items(const QComboBox* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
    return items;
  }
  MyProperties page;
};

TEST_F(PropertyPageTest, LoadsTheControlsMenus) {
  page.Initialize({&control});
  int checked = 0;
  for (const auto* row : {&page.chkSave, &page.chkOpen, &page.chkEmail, &page.chkCopy})
    for (const QCheckBox* box : *row) checked += box->isChecked();
  EXPECT_EQ(checked, 11);
  EXPECT_FALSE(page.chkCopy[0]->isChecked());
  const std::vector<std::string> all = {"PDF", "CSV", "RTF"};
  for (const QComboBox* list :
       {page.cboSaveDefault, page.cboOpenDefault, page.cboEmailDefault, page.cboCopyDefault})
    EXPECT_EQ(Items(list), all);
  EXPECT_EQ(page.cboCopyDefault->currentText(), "CSV");
  EXPECT_TRUE(page.Changed());
  ASSERT_TRUE(page.grab().save(QString::fromStdString(test::BuildTreeFile("viewer_property_page.png"))));
}

TEST_F(PropertyPageTest, TheListsFollowTheBoxes) {
  control.SetDefaultSaveAs(idPLExportMenuCSV);
  page.Initialize({&control});
  page.chkSave[1]->setChecked(false);
  EXPECT_EQ(Items(page.cboSaveDefault), (std::vector<std::string>{"PDF", "RTF"}));
  EXPECT_EQ(page.cboSaveDefault->currentText(), "PDF");  // CSV is no longer listed
  for (QCheckBox* box : page.chkOpen) box->setChecked(false);
  EXPECT_EQ(page.cboOpenDefault->count(), 0);
  EXPECT_FALSE(page.cboOpenDefault->isEnabled());
  control.SetDefaultOpenWith(idPLExportMenuRTF);
  page.ApplyChanges();
  EXPECT_EQ(control.DefaultOpenWith(), idPLExportMenuRTF);  // an empty list leaves it
  EXPECT_EQ(control.DefaultSaveAs(), idPLExportMenuPDF);
  EXPECT_TRUE(control.DisableSaveAsMenu(idPLExportMenuCSV));
  EXPECT_TRUE(control.DisableOpenWithMenu(idPLExportMenuPDF));
  EXPECT_FALSE(page.Changed());
}

TEST_F(PropertyPageTest, ApplyingUnchangedWithdrawsCopyingPdfAndADxfDefault) {
  control.SetDisableCopyToClipboardMenu(idPLExportMenuPDF, kFalse);
  control.SetDefaultSendToEmail(idPLExportMenuDXF);
  Pellora other;  // a second selected control is neither read nor written
  page.Initialize({&control, &other});
  EXPECT_EQ(page.cboEmailDefault->currentText(), "PDF");
  page.ApplyChanges();
  EXPECT_TRUE(control.DisableCopyToClipboardMenu(idPLExportMenuPDF));
  EXPECT_EQ(control.DefaultSendToEmail(), idPLExportMenuPDF);
}

}  // namespace
}  // namespace varnel::test
