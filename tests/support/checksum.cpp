/*
 * Folds the state of the running game into one number, so that two runs can be compared by a
 * single value. Each byte is mixed into the result of those before it, so the order of visiting
 * counts as much as the values.
 */
#include "support/checksum.h"

#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace tumble::support {
namespace {

struct Hash {
  uint64_t value = 0xCBF29CE484222325;

  void AddBytes(std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes) value = (value ^ static_cast<uint64_t>(byte)) * 0x100000001B3;
  }
  // The closing zero byte goes in too, which keeps "ab", "c" apart from "a", "bc".
  void Add(const std::string& text) { AddBytes(std::as_bytes(std::span(text.c_str(), text.size() + 1))); }
  // Takes the raw bytes, so padding inside a type would count as well.
  void Add(const auto& plain) { AddBytes(std::as_bytes(std::span(&plain, 1))); }
};

}  // namespace

uint64_t Checksum() {
  Hash hash;
  Scene::Active().Visit(Search::IncludeInactive, [&](const Object& object) {
    hash.Add(object.IsActive());
    hash.Add(object.transform().localPosition());
    hash.Add(object.transform().localRotation());
    hash.Add(object.transform().localScale());
    return true;
  });
  hash.Add(Random::Stream().state());
  for (const auto& [key, value] : Preferences::All()) {
    hash.Add(key);
    std::visit([&](const auto& typed) { hash.Add(typed); }, value);
  }
  return hash.value;
}

}  // namespace tumble::support
