// The program's presenter of the propulsor table's modal windows: the
// engine editor on the copies (EditEngineCopy), the "KT-KQ data" window and
// the open dialog of a waterjet file, all through the modal seam and the
// file dialog service.
#pragma once

#include "ui/entry/PropulsorTableLinks.h"

namespace varnel {

class QtPropulsorTablePresenter final : public IPropulsorTablePresenter {
 public:
  int32_t EditEngine(std::shared_ptr<clsMVProject> projectCopy, std::shared_ptr<clsMVEngine> engineCopy) override;
  void ShowKTKQData(KTKQDataWindow& window) override;
  std::string ChooseWaterjetFile() override;
};

// The program's presenter, installed for the life of the object.
class ScopedPropulsorTablePresenter {
 public:
  ScopedPropulsorTablePresenter() { SetPropulsorTablePresenter(&presenter_); }
  ~ScopedPropulsorTablePresenter() { SetPropulsorTablePresenter(nullptr); }
  ScopedPropulsorTablePresenter(const ScopedPropulsorTablePresenter&) = delete;
  ScopedPropulsorTablePresenter& operator=(const ScopedPropulsorTablePresenter&) = delete;

 private:
  QtPropulsorTablePresenter presenter_;
};

}  // namespace varnel
