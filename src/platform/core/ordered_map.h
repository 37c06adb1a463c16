#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace tumble {

/// A small map that iterates in insertion order, so that one seed gives one game. Lookup is linear.
template <class Key, class Value>
class OrderedMap {
 public:
  /// Null when absent.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
  }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  Value& operator[](const Key& key) {
    Value* found = Find(key);
    return found ? *found : entries_.emplace_back(key, Value()).second;
  }
  /// Adds an entry for a key that the caller knows to be absent, without the search; a long map is built this way.
  Value& Append(Key key, Value value) { return entries_.emplace_back(std::move(key), std::move(value)).second; }
  bool Erase(const Key& key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void Clear() { entries_.clear(); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  using Entry = std::pair<Key, Value>;

  std::vector<Entry> entries_;
};

}  // namespace tumble
