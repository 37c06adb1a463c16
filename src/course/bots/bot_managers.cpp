#include "course/bots/bot_managers.h"

#include "course/bots/bot_controller.h"
#include "course/checkpoints.h"
#include "course/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace tumble::course {
namespace {

using Bot = BotConntrollerMovingToPoints;

void ForEachActive(const std::vector<Ref<Object>>& bots, const std::function<void(Bot&)>& order) {
  for (const auto& bot : bots) {
    if (bot->IsActive()) order(*bot->Get<Bot>());
  }
}

}  // namespace

void BotManagerInPoints::StopAll() { ForEachActive(Bots, &Bot::StopBotforKukla); }

void BotManagerInPoints::RunAll() { ForEachActive(Bots, &Bot::ResumeBotForKukla); }

void BotManagerInPoints::kickAll() {
  ForEachActive(Bots, &Bot::KickAll);
  ForEachActive(BotsOther, &Bot::KickAll);
}

void BotManagerInPoints::ResetBotsParams() {
  ForEachActive(Bots, [](Bot& bot) { bot.InGame = false; });
}

void BotManagerInPoints::SetTargerForAll(const Object& target) {
  ForEachActive(Bots, [&](Bot& bot) { bot.agent->WalkTo(target.transform().position()); });
}

Routine BotManagerInPoints::ActivateBots() {
  for (size_t i = 0; i < std::min(maxBots, Bots.size()); ++i) {
    Bots[i]->SetActive(true);
    co_await Seconds(Random::Range(minSpawnDelay, maxSpawnDelay));
  }
}

void BotManagerInPoints::DiActivateBots() {
  for (const auto& bot : Bots) bot->SetActive(false);
}

void BotManagerInPoints::OnDisable() {
  StopRoutines();
  if (object().IsActive()) DiActivateBots();
}

Routine BotManagerInPoints::BringOn() {
  if (!ActiveInStrt) {
    DiActivateBots();
    co_await NextFrame();
  }
  co_await ActivateBots();
}

void BotManagerInPoints::PlayDeathAudio() {
  if (DeathAudio) DeathAudio->Play();
}

void ResetBots::OnTriggerEnter(Collider& other) {
  if (!IsBot(other)) return;
  const std::string& name = other.object().name;
  Log::Info("Bot {} entered finish trigger.", name);
  const Ref<Bot> bot = other.object().Get<Bot>();
  if (!bot) return Log::Warning("Bot {} missing BotConntrollerMovingToPoints component.", name);
  if (!checkpointsManager) return Log::Error("CheckPoints_Manager or CheckPoints array is not assigned.");
  StartRoutine(Rest(bot));
}

Routine ResetBots::Rest(Ref<Bot> bot) {
  const std::string name = bot->object().name;
  Log::Info("Bot {} deactivated at finish.", name);
  bot->object().SetActive(false);
  const float delay = Random::Range(minDeactivationDelay, maxDeactivationDelay);
  Log::Info("Bot {} will reactivate after {} seconds.", name, FixedText(delay, 2));
  co_await Seconds(delay);

  bot->object().SetActive(true);
  Log::Info("Bot {} reactivated.", name);
  // Its group may have been switched off meanwhile.
  if (bot->object().IsActive()) bot->UpdateBots();
}

void KickAllBots::kickAllbotsAfterReward() {
  if (_botManagerInPoints) _botManagerInPoints->kickAll();
}

void KickAllBots::OnPlayerEnter() {
  _capsuleCollider->SetTrigger(false);
  ActivateGM();
  kickAllbotsAfterReward();
}

void KickAllBots::Rearm() { _capsuleCollider->SetTrigger(true); }

}  // namespace tumble::course
