// The program assembled as main() assembles it (app/ProgramAssembly.h), for
// the tests of the whole program: a fixture holds one AssembledMainWindow,
// assembles the program into it (loaded, not shown; a program assembled into
// it before is taken apart first) and takes it apart again, at the latest
// when it goes. It reads as the program's main window (window->mnuFileOpen).
// The theme's font queries answer that no font of choice is installed, so
// that the windows look alike on every machine.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/ProgramAssembly.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel::test {

class AssembledMainWindow {
 public:
  AssembledMainWindow() = default;
  AssembledMainWindow(const AssembledMainWindow&) = delete;
  AssembledMainWindow& operator=(const AssembledMainWindow&) = delete;
  ~AssembledMainWindow() { TakeApart(); }

  // `life` and `graphState` must outlive the program's taking apart.
  void Assemble(ProjectLifeCycle& life, GraphState& graphState, ProgramWiring wiring = {}) {
    TakeApart();
    SetThemeFontQueries({[](const std::string&) { return false; }, [] { return false; }});
    program_.emplace(AssembleProgram(life, graphState, std::move(wiring)));
  }
  void TakeApart() {
    if (!program_) return;
    program_.reset();
    SetThemeFontQueries({});
  }

  // The assembled program (there must be one).
  AssembledProgram& Program() { return *program_; }
  // The main window; nullptr while no program is assembled.
  frmVarnel* get() const { return program_ ? program_->window.get() : nullptr; }
  frmVarnel* operator->() const { return get(); }
  frmVarnel& operator*() const { return *get(); }

 private:
  std::optional<AssembledProgram> program_;
};

}  // namespace varnel::test
