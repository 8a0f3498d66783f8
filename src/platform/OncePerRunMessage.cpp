#include "platform/OncePerRunMessage.h"

#include <mutex>
#include <set>
#include <utility>

namespace varnel {

bool ShowMessageOncePerRun(const std::string& title, const std::string& text,
                           MessageButtons buttons, MessageIcon icon) {
  static std::mutex mutex;
  static std::set<std::pair<std::string, std::string>> shown;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (!shown.emplace(title, text).second) return false;
  }
  ShowMessage(title, text, buttons, icon);
  return true;
}

}  // namespace varnel
