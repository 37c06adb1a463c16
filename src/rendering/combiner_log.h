#pragma once

#include "platform/core/log.h"

namespace tumble::rendering {

/// The mesh combiner's lines, written only when it is asked for them.
struct CombinerLog {
  bool enabled;

  template <class... Args>
  void Say(fmt::format_string<Args...> format, Args&&... args) const {
    if (enabled) Log::Info("[MeshCombiner] {}", fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Warn(fmt::format_string<Args...> format, Args&&... args) const {
    if (enabled) Log::Warning("[MeshCombiner] {}", fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace tumble::rendering
