/*
 * Tells players and bots apart by the tag on the collider's own object; a parent's tag is not
 * looked at.
 */
#pragma once

#include "platform/physics/collider.h"

namespace tumble::course {

inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kBotTag = "Bot";

inline bool IsPlayer(const Collider& collider) { return collider.object().tag == kPlayerTag; }
inline bool IsBot(const Collider& collider) { return collider.object().tag == kBotTag; }

}  // namespace tumble::course
