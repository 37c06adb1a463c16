#pragma once

#include <map>

#include "platform/scene/object.h"

namespace tumble::shell {

/// Puts the mode tiles into the remote order, or into the default one after waiting 10 s for it.
class MainMenuModeOrderController : public Component {
 public:
  struct ModeItem {
    std::string modeId;
    Ref<Object> targetObject;
  };

  std::vector<ModeItem> modeItems;  ///< The tiles, alone under one parent. Unnamed ones go last, in this order.
  bool applyOnStart = true;
  bool enableDebugLogs = true;

  void BuildModeMap();
  void ApplyOrder();

 private:
  void OnStart() override;
  Routine ApplyWhenReady();
  void Say(std::string_view text) const;

  std::map<std::string, Ref<Object>, std::less<>> modeMap_;
};

}  // namespace tumble::shell
