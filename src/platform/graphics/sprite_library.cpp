/*
 * Makes pictures by key, at the first look after the frame that asked. Load records the key and
 * the frame; once the load is done, the accessors call Settle, which runs the maker one time and
 * keeps a sprite or an error.
 */
#include "platform/graphics/sprite_library.h"

#include <unordered_map>

#include "platform/core/time.h"

namespace tumble {
namespace {

PerGame<std::unordered_map<std::string, std::function<Sprite()>>> makers;

}  // namespace

bool SpriteLoad::IsDone() const { return settled_ || Time::Frame() > requestFrame_; }

bool SpriteLoad::Succeeded() const {
  if (!IsDone()) return false;
  Settle();
  return error_.empty();
}

const Sprite& SpriteLoad::sprite() const {
  if (IsDone()) Settle();
  return sprite_;
}

const std::string& SpriteLoad::error() const {
  if (IsDone()) Settle();
  return error_;
}

void SpriteLoad::Release() {
  // Too late once settled: a picture already made stays.
  if (settled_) return;
  settled_ = true;
  error_ = "released before it was done";
}

void SpriteLoad::Settle() const {
  if (settled_) return;
  // Set before the maker runs, so a maker that looks at this load does not start it again.
  settled_ = true;
  // Looked up now, so a key registered after Load still counts.
  const auto maker = makers->find(key_);
  if (maker == makers->end()) {
    error_ = "no picture has the key \"" + key_ + "\"";
    return;
  }
  try {
    sprite_ = maker->second();
  } catch (const std::exception& failure) {
    error_ = failure.what();
  }
  // Loads are told apart from failures by the error alone.
  if (error_.empty() && !sprite_.texture) error_ = "the picture \"" + key_ + "\" came out empty";
}

void SpriteLibrary::Register(std::string key, std::function<Sprite()> make) {
  (*makers)[std::move(key)] = std::move(make);
}

bool SpriteLibrary::Has(const std::string& key) { return makers->contains(key); }

std::shared_ptr<SpriteLoad> SpriteLibrary::Load(const std::string& key) {
  auto load = std::make_shared<SpriteLoad>();
  load->key_ = key;
  load->requestFrame_ = Time::Frame();
  return load;
}

}  // namespace tumble
