#pragma once

#include "course/bots/bot_fwd.h"
#include "platform/scene/object.h"

// What every hand does to whatever it reaches.
namespace tumble::course_modes::hits {

enum class Fallen { Struck, Spared };

/// Takes the player's whole health, or sends a bot flying. With `Fallen::Spared`, a bot already down is left alone.
/// Returns the bot that it felled.
Ref<course::BotConntrollerMovingToPoints> Strike(const Collider& other, Fallen fallen = Fallen::Struck);

/// What felling a bot pays with that hand.
int PayFor(int handType);

/// Keeps the volumes on `volume`'s object from touching the character that holds them.
void IgnoreHolder(const Object& volume);

}  // namespace tumble::course_modes::hits
