// The Method Expert window decorated by the interface theme.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>

#include "model/ProjectObjects.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/modMethodExpert.h"
#include "prediction/qt/frmMethodExpert.h"
#include "shell/ShellThemeDecoration.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

TEST(MethodExpertTheme, TheWindowShowsItsFourShadowsInTheThemeColours) {
  test::ScopedTestServices services;
  SetThemeFontQueries({[](const std::string&) { return false; }, [] { return false; }});
  LoadInterfaceTheme(1);
  ShellThemeDecoration decoration;
  SetThemeDecoration(&decoration);
  ProjectObjects set = MakeProjectObjects();
  MethodExpertWindow window(set, 0, 0);
  window.Load();
  EvaluateWindMethods(window);
  {
    frmMethodExpert form(window);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.ShadowCount(), 4);
    int shapes = 0;
    for (QFrame* frame : form.findChildren<QFrame*>()) {
      if (frame->objectName().startsWith("MVThemeShape") && frame->isVisible()) ++shapes;
    }
    EXPECT_EQ(shapes, 4);
    EXPECT_EQ(decoration.PanelBackColor(), InterfaceTheme().panelColor);
  }
  SetThemeDecoration(nullptr);
  SetThemeFontQueries({});
}

}  // namespace
}  // namespace varnel
