// What the propulsor table reaches outside its library: the propulsion mode
// window (its parameter table and the layout of its results) and the modal
// windows that define the data sets of rows 6 and 13 (the engine editor, the
// KT-KQ data window and the waterjet file dialog). The propulsion window is
// the link while it exists, the program installs the presenter; tests
// install fakes. Without a link the table re-lays nothing out; without
// a presenter every window counts as cancelled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace varnel {

class clsMVEngine;
class clsMVProject;
class KTKQDataWindow;

class IPropulsionWindowLink {
 public:
  virtual ~IPropulsionWindowLink() = default;
  // Whether the propulsion mode window exists (shown or not).
  virtual bool PropulsionWindowExists() = 0;
  // Rewrites the window's parameter table.
  virtual void FillParamsTable() = 0;
  // Lays the window's results table out again for the current options.
  virtual void SetupResultsTable() = 0;
};

// Installs the link (not owned; nullptr: none).
void SetPropulsionWindowLink(IPropulsionWindowLink* link);
IPropulsionWindowLink* PropulsionWindowLink();

class IPropulsorTablePresenter {
 public:
  virtual ~IPropulsorTablePresenter() = default;
  // The engine editor on the copies, modally; returns the engine copy's
  // UnitsFormReturn (1 OK, 2 Cancel).
  virtual int32_t EditEngine(std::shared_ptr<clsMVProject> projectCopy,
                             std::shared_ptr<clsMVEngine> engineCopy) = 0;
  // Shows a loaded KT-KQ data window modally.
  virtual void ShowKTKQData(KTKQDataWindow& window) = 0;
  // The open dialog of a waterjet file; "" when cancelled.
  virtual std::string ChooseWaterjetFile() = 0;
};

// Installs the presenter (not owned; nullptr: none).
void SetPropulsorTablePresenter(IPropulsorTablePresenter* presenter);
IPropulsorTablePresenter* PropulsorTablePresenter();

}  // namespace varnel
