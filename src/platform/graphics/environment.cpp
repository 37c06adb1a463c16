/*
 * Enabled environments join the end of a shared list and leave it when disabled, so disabling the
 * last brings back the one before.
 */
#include "platform/graphics/environment.h"

namespace tumble {
namespace {

PerGame<std::vector<Ref<Environment>>> liveEnvironments;

}  // namespace

Ref<Environment> Environment::Main() { return liveEnvironments->empty() ? nullptr : liveEnvironments->back(); }

void Environment::OnEnable() { liveEnvironments->push_back(*this); }

void Environment::OnDisable() { std::erase(*liveEnvironments, Ref(*this)); }

}  // namespace tumble
