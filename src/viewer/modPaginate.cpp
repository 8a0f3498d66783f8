#include "viewer/modPaginate.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "viewer/PageSplitter.h"
#include "viewer/ViewerUtil.h"

namespace varnel {

void PaginateOverflowingEntities(PLDocument& document, PLViewSurfaces& surfaces) {
  ErrorTrap trap = LibraryTrap("paginating overflowing entities");
  std::vector<PLPage> given = std::move(document.Pages);
  std::vector<PLPage> pages;
  pages.reserve(given.size());
  const int32_t count = document.PageCount;
  int32_t added = 0;
  size_t rest = 0;  // the first given page not yet paginated
  bool stopped = false;
  for (int32_t p = 0; p < count && !stopped; ++p) {
    if (static_cast<size_t>(p) >= given.size()) {
      stopped = !trap.Run([] { throw std::out_of_range("page"); });
      continue;
    }
    rest = static_cast<size_t>(p) + 1;
    if (given[p].RowCount == 0) {
      pages.push_back(std::move(given[p]));
      continue;
    }
    const size_t before = pages.size();
    PageSplitter splitter(document, surfaces, std::move(given[p]));
    for (;;) {
      int32_t splitRow = 0;
      bool found = false;
      if (!trap.Run([&] {
            splitRow = splitter.FindSplitRow();
            found = true;
          })) {
        stopped = true;
      }
      // A split above row 1 cannot help, nor one the handler skipped: what
      // is left stays as it is.
      if (stopped || !found || splitRow < 1) {
        splitter.Finish(pages);
        break;
      }
      if (!splitter.SplitAt(splitRow, pages)) break;
    }
    added += static_cast<int32_t>(pages.size() - before) - 1;
  }
  for (size_t p = rest; p < given.size(); ++p) pages.push_back(std::move(given[p]));
  document.Pages = std::move(pages);
  document.PageCount += added;
}

}  // namespace varnel
