#include "ui/entry/EntryWindowPresenter.h"

namespace varnel {

namespace {
IEntryWindowPresenter* gPresenter = nullptr;
}  // namespace

void SetEntryWindowPresenter(IEntryWindowPresenter* presenter) { gPresenter = presenter; }
IEntryWindowPresenter* EntryWindowPresenter() { return gPresenter; }

}  // namespace varnel
