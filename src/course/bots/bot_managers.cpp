/*
 * Handles bots in groups and at triggers. The manager switches its bots on one after another and
 * passes commands to those that ShownBots finds active. The finish trigger switches a bot off for
 * a random rest and then restarts it, while the kick trigger has the manager kick its bots when
 * the player enters.
 */
#include "course/bots/bot_managers.h"

#include "course/bots/bot_controller.h"
#include "course/checkpoints.h"
#include "course/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace tumble::course {

std::vector<Ref<BotConntrollerMovingToPoints>> ShownBots(const std::vector<Ref<Object>>& objects) {
  std::vector<Ref<BotConntrollerMovingToPoints>> bots;
  for (const auto& object : objects) {
    if (!object || !object->IsActive()) continue;
    if (const auto bot = object->Get<BotConntrollerMovingToPoints>()) bots.push_back(bot);
  }
  return bots;
}

void BotManagerInPoints::OnDisable() {
  // Stopped first, so that the entrance can't switch on another bot after the rest have gone off.
  entrance_.Stop();
  // If its own object is inactive, the bots are left as they are.
  if (object().IsActive()) SwitchAllOff();
}

Routine BotManagerInPoints::BringOn() {
  if (!ActiveInStrt) co_await DiActivateBots();
  co_await ActivateBots();
}

Routine BotManagerInPoints::ActivateBots() {
  // Of seven bots the first five come on, though SwitchAllOff covers all seven. With the default
  // delays the fifth appears 0.8 to 4 seconds after the first.
  for (int i = 0; i < maxBots && i < std::ssize(Bots); ++i) {
    Bots[i]->SetActive(true);
    co_await Seconds(Random::Range(minSpawnDelay, maxSpawnDelay));
  }
}

Routine BotManagerInPoints::DiActivateBots() {
  SwitchAllOff();
  co_await NextFrame();
}

void BotManagerInPoints::SwitchAllOff() {
  for (const auto& bot : Bots) {
    if (bot) bot->SetActive(false);
  }
}

void BotManagerInPoints::StopAll() {
  for (const auto& bot : ShownBots(Bots)) bot->StopBotforKukla();
}

void BotManagerInPoints::RunAll() {
  for (const auto& bot : ShownBots(Bots)) bot->ResumeBotForKukla();
}

void BotManagerInPoints::ResetBotsParams() {
  for (const auto& bot : ShownBots(Bots)) bot->InGame = false;
}

void BotManagerInPoints::kickAll() {
  for (const auto& bot : ShownBots(Bots)) bot->KickAll();
  for (const auto& bot : ShownBots(BotsOther)) bot->KickAll();
}

void BotManagerInPoints::SetTargerForAll(Ref<Object> target) {
  // The target must not be null once a bot is shown. The bot's own target stays as it was.
  for (const auto& bot : ShownBots(Bots)) bot->agent->WalkTo(target->transform().position());
}

Routine BotManagerInPoints::DeathPlayAudio() {
  co_await Seconds(1);
  if (DeathAudio) DeathAudio->Play();
}

void ResetBots::OnTriggerEnter(Collider& other) {
  if (!IsBot(other)) return;
  const std::string& name = other.object().name;
  Log::Info("Bot {} entered finish trigger.", name);
  const auto bot = other.object().Get<BotConntrollerMovingToPoints>();
  if (!bot) return Log::Warning("Bot {} missing BotConntrollerMovingToPoints component.", name);
  // Checked before anything is switched off, so without checkpoints the bot simply runs on.
  if (!checkpointsManager || checkpointsManager->CheckPoints.empty()) {
    return Log::Error("CheckPoints_Manager or CheckPoints array is not assigned.");
  }
  // The routine belongs to this trigger and not to the bot, whose object is inactive for the whole
  // rest.
  StartRoutine(Rest(bot));
}

Routine ResetBots::Rest(Ref<BotConntrollerMovingToPoints> bot) {
  const std::string name = bot->object().name;
  Log::Info("Bot {} deactivated at finish.", name);
  bot->object().SetActive(false);
  const float delay = Random::Range(minDeactivationDelay, maxDeactivationDelay);
  Log::Info("Bot {} will reactivate after {} seconds.", name, FixedText(delay, 2));
  co_await Seconds(delay);

  bot->object().SetActive(true);
  Log::Info("Bot {} reactivated.", name);
  // This comes after the activation, because enabling resets the bot's state and would undo an
  // earlier update.
  bot->UpdateBots();
}

void KickAllBots::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  // While solid it raises no trigger events, so the player can't set off another kick until
  // ActivateGM turns it back.
  _capsuleCollider->SetTrigger(false);
  StartRoutine(ActivateGM());
  kickAllbotsAfterReward();
}

void KickAllBots::OnEnable() {
  // Its section may have been streamed out while it was solid.
  if (_capsuleCollider) _capsuleCollider->SetTrigger(true);
}

void KickAllBots::kickAllbotsAfterReward() {
  if (_botManagerInPoints) _botManagerInPoints->kickAll();
}

Routine KickAllBots::ActivateGM() {
  co_await Seconds(5);
  _capsuleCollider->SetTrigger(true);
}

void BotListManager::FillIfEmpty() {
  // A list that already holds something is left alone, even if bots have been added to the scene
  // since.
  if (bots.empty()) bots = object().GetAllBelow<BotConntrollerMovingToPoints>();
}

}  // namespace tumble::course
