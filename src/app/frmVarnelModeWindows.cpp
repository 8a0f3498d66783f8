// The mode windows at start-up: made whole or not at all.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

#include <utility>

#include "app/frmVarnel.h"
#include "core/ErrorTrap.h"
#include "model/ProjectLifeCycle.h"
#include "platform/modAppErrorHandler.h"
#include "shell/ModeWindow.h"

namespace varnel {

bool frmVarnel::MakeModeWindowsOrEnd(ErrorTrap& trap) {
  const auto make = [this] {
    try {
      CreateModeWindows();
    } catch (...) {
      DiscardModeWindows();
      throw;
    }
  };
  const auto made = [this] { return modeResistance_ != nullptr && modePropulsion_ != nullptr; };
  if (trap.Run(make) && made()) return true;
  // The project opened at the start may be what stopped them.
  if (trap.Run([&] {
        lifeCycle_.CreateNewProject();
        UpdateCaption();
        make();
      }) &&
      made()) {
    return true;
  }
  // A main window without its mode windows is of no use: the program ends
  // once its event loop runs.
  DiscardModeWindows();
  QMetaObject::invokeMethod(this, [] { ExitApplication(); }, Qt::QueuedConnection);
  return false;
}

void frmVarnel::DiscardModeWindows() {
  activeModeWindow_ = nullptr;
  for (auto [mode, sub] : {std::pair{&modePropulsion_, &subPropulsion_}, std::pair{&modeResistance_, &subResistance_}}) {
    // Out of its frame first, so that the mode window deletes its page with
    // the tables its grids show.
    if (*mode != nullptr) (*mode)->Widget().setParent(nullptr);
    if (*sub != nullptr) {
      mdiArea->removeSubWindow(*sub);
      delete *sub;
      *sub = nullptr;
    }
    mode->reset();
  }
}

}  // namespace varnel
