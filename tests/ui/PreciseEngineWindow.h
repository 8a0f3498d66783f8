// The engine data window on the precise engine (its powers and fuel rates
// shown with three decimals) under a locale of the test's choice.
#pragma once

#include <memory>

#include "graphs/RecordingSurface.h"
#include "model/clsMVProject.h"
#include "support/TestServices.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/EngineEditor.h"
#include "ui/PreciseEngine.h"
#include "ui/UiTestSupport.h"

namespace varnel::test {

struct PreciseEngineWindow {
  explicit PreciseEngineWindow(const char* localeName) : locale{localeName} {
    editor.SetPicture(&picture);
    editor.SetSourceData(std::make_shared<clsMVProject>(), engine);
    editor.Activate();
  }
  ThemeLoaded theme;
  ScopedTestServices services;
  ScopedUserLocale locale;  // after the theme, which starts from "."
  RecordingSurface picture{6000, 4500};
  std::shared_ptr<clsMVEngine> engine = PreciseEngine("0.000");
  EngineEditor editor;
};

}  // namespace varnel::test
