#pragma once

#include <unordered_map>

#include "platform/core/assets.h"

namespace tumble {

/// Keeps something worked out from each asset, until that asset changes or dies.
template <class Source, class Derived>
class AssetCache {
 public:
  /// Calls `update(Derived&)` first if the asset is new here or has changed.
  template <class Update>
  Derived& Get(const Source& source, Update update) {
    Entry& entry = entries_[&source];
    if (entry.lifeline != source.lifeline() || entry.revision != source.revision()) {
      update(entry.derived);
      entry.lifeline = source.lifeline();
      entry.revision = source.revision();
    }
    return entry.derived;
  }

  void DropDead() {
    std::erase_if(entries_, [](const auto& each) { return !each.second.lifeline.IsAlive(); });
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Lifeline lifeline;
    uint32_t revision = 0;
    Derived derived;
  };

  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace tumble
