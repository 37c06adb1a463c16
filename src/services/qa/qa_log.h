#pragma once

#include "platform/ui/controls/scroll_list.h"
#include "platform/ui/label.h"

namespace tumble::services {

/// An on-screen copy of the game's log, redrawn at most once a second.
class QALog : public Component {
 public:
  Ref<Label> logText;      ///< Optional.
  Ref<ScrollList> scroll;  ///< Optional. Its content grows with the text, and it follows the newest line.
  int maxLines = 500;      ///< One more empties the view.

  static void Log(std::string_view msg);

 private:
  void OnCreate() override { Log("=== QA Log started ==="); }
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Append(const LogLine& line);

  std::string text_;
  int lines_ = 0;
  bool isDirty_ = false;
  float nextUiUpdate_ = 0;
};

}  // namespace tumble::services
