#pragma once
#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/tasks/task.h"
#include "platform/device.h"

namespace engine {

class WarningPanel;

// A task's wait that holds a download until the network is usable: a local network always is,
// mobile data unless Wi-Fi only is chosen. When the same state holds for a second step it shows
// a panel: the waiting text with a spinner when offline, the Wi-Fi question on mobile data.
class WaitAllowInternet : public CustomWait {
 public:
  using Question = std::function<bool()>;

  // is_still_wait_reachable false ends the wait; is_display_dialog false keeps any panel shut.
  // Either may be empty: always wait, always show.
  WaitAllowInternet(Question is_still_wait_reachable, Question is_display_dialog);
  ~WaitAllowInternet() override;

  bool KeepWaiting() override;

  // Process-wide and not stored: mobile data does not count.
  static bool IsUseWiFiOnly();
  static void SetUseWiFiOnly(bool wifi_only);
  static std::string_view LangTextWaitNetworcConnection();

 private:
  static constexpr int kUnseen = 255;  // none of the reachability values
  void OpenPanel(platform::Reachability reachability);
  void ClosePanel();

  Question is_still_wait_reachable_;
  Question is_display_dialog_;
  bool dialog_visible_ = false;
  int current_reachability_ = kUnseen;
  Ref<WarningPanel> panel_;
};

}  // namespace engine
