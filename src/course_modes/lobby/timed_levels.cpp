/*
 * Runs the player's round trip from the lobby through the timed levels, mostly as routines that
 * wait on loading screens and countdowns. The lobby countdown leads from area 0 to area 1 and then
 * into a random level; a finish leads through the bonus to the next level, while a timeout or an
 * unanswered fall leads back to area 0. Winning and losing both stop the manager's running
 * routines before starting their own, so no countdown outlives its stage. The player's check
 * shares its inGame and isKilled flags with the manager, which clears the first and reads the
 * second when time runs out.
 */
#include "course_modes/lobby/timed_levels.h"

#include <algorithm>
#include <cmath>

#include "course/player/lobby/lobby_controller.h"
#include "course/tumbling.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/character_motor.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"

namespace tumble::course_modes {
namespace {

// Levels follow the lobby areas in the same list, so they have indices 2, 3 and 4, and 5 is one
// past the last.
constexpr int kFirstLevel = GameManager::kLobbyAreas;
constexpr int kPastLastLevel = kFirstLevel + GameManager::kLevels;

std::vector<int> AllLevels() {
  std::vector<int> all;
  for (int area = kFirstLevel; area < kPastLastLevel; ++area) all.push_back(area);
  return all;
}

}  // namespace

void GameManager::Show(Ref<Object> object, bool shown) {
  if (object) object->SetActive(shown);
}

bool GameManager::IsSetUp() const {
  if (std::ssize(levels) < kPastLastLevel) {
    Log::Error("[GameManager] {}: levels needs {} areas, two lobby areas and three levels, and has {}", object().Path(),
               kPastLastLevel, levels.size());
    return false;
  }
  // ShowOnly checks an area against levels alone and then indexes teleportPoints with it, so both
  // lists must be equally long.
  if (teleportPoints.size() != levels.size()) {
    Log::Error("[GameManager] {}: teleportPoints has {} entries for {} levels", object().Path(), teleportPoints.size(),
               levels.size());
    return false;
  }
  for (const auto& [setting, name] : {std::pair{bool(player), "player"},
                                      {bool(timerText), "timerText"},
                                      {bool(loadingUI), "loadingUI"},
                                      {bool(bonusLevel), "bonusLevel"}}) {
    if (setting) continue;
    Log::Error("[GameManager] {}: {} is missing", object().Path(), name);
    return false;
  }
  return true;
}

void GameManager::OnStart() {
  if (!IsSetUp()) return SetEnabled(false);
  availableLevelIndices = AllLevels();
  StartRoutine(LoadFirstArea());
}

Routine GameManager::LoadFirstArea() {
  Show(loadingUI, true);
  co_await Seconds(loadingDuration);
  if (!Preferences::Has(kPlaneRecordKey) && Preferences::GetInt(kFirstLaunchKey) != 1) {
    Log::Info("[GameManager] First-ever launch: skip lobby teleport to avoid interfering with starter spawn");
    Show(loadingUI, false);
    co_return;
  }
  ShowOnly(0);
  Show(loadingUI, false);
  ResetTimer();
  Show(BoxColliderActivator, true);
  Show(bonusLevel, false);
  // Last, since it ends this routine too: a countdown started in the meantime is undone.
  StopRoutines();
}

void GameManager::ActivateTimer() {
  // Two countdowns at once would both subtract from timeRemaining1, and the time would run twice
  // as fast.
  lobbyTimer_.Stop();
  Show(TimerUI, true);
  Show(timerText->object(), true);
  isTimerRunning = true;
  timeRemaining1 = lobbyTimerDuration;
  lobbyTimer_ = StartRoutine(CountDownLobby());
}

Routine GameManager::CountDown(float GameManager::*remaining) {
  while (this->*remaining > 0) {
    this->*remaining -= Time::Delta();
    timerText->SetText(fmt::format("{}", static_cast<int>(std::ceil(std::max(this->*remaining, 0.0f)))));
    co_await NextFrame();
  }
  isTimerRunning = false;
  Show(timerText->object(), false);
  Show(TimerUI, false);
}

Routine GameManager::CountDownLobby() {
  co_await CountDown(&GameManager::timeRemaining1);
  if (currentLevelIndex == 1) {
    StartLevel(Random::Int(kFirstLevel, kPastLastLevel));
  } else if (currentLevelIndex == 0) {
    // The switch is started first because ActivateTimer stops the handle of this very routine. The
    // new countdown runs during the loading wait, while currentLevelIndex is still 0.
    StartRoutine(SwitchTo(1));
    ActivateTimer();
  }
}

Routine GameManager::CountDownLevel() {
  Show(TimerUI, true);
  isTimerRunning = true;
  timeRemaining = levelTimerDuration;
  co_await CountDown(&GameManager::timeRemaining);
  // A player who is down gives up, which also ends the revive's own wait: the run is lost once.
  if (_playerCheck && _playerCheck->isKilled) {
    _playerCheck->Lose();
    co_return;
  }
  Show(timeUpUI, true);
  // Stops the manager's routines, this one included, so it has to be the last step.
  OnLevelComplete();
}

void GameManager::SwitchLevel(int newLevelIndex) { StartRoutine(SwitchTo(newLevelIndex)); }

// currentLevelIndex changes only at the end, so during the loading wait other methods still see
// the area being left.
Routine GameManager::SwitchTo(int area) {
  Show(loadingUI, true);
  co_await Seconds(loadingDuration);
  ShowOnly(area);
  Show(loadingUI, false);
  currentLevelIndex = area;
}

void GameManager::ShowOnly(int area) {
  for (const auto& level : levels) Show(level, false);
  // An index outside the list leaves every area hidden and the player where it was.
  if (area < 0 || area >= std::ssize(levels)) return;
  Show(levels[area], true);
  const Ref<Object> point = teleportPoints[area];
  if (!player || !point || !kcm) return;
  // Without this the player would carry its run or fall over to the new place.
  kcm->baseVelocity = {};
  kcm->SetPosition(point->transform().position());
  Log::Info("[GameManager] The player is moved to area {}", area);
}

// Zeroing the times does not cancel a countdown: its loop would end and its follow-up, such as
// entering a level, would run. Callers therefore also stop the routines, with no wait in between.
void GameManager::ResetTimer() {
  isTimerRunning = false;
  timeRemaining = timeRemaining1 = 0;
  if (timerText) {
    timerText->SetText("");
    Show(timerText->object(), false);
  }
  Show(TimerUI, false);
}

// Loading and countdown start together, so with the defaults 1 of the level's 90 seconds passes
// behind the loading screen.
void GameManager::StartLevel(int area) {
  Show(timerText->object(), true);
  StartRoutine(SwitchTo(area));
  StartRoutine(CountDownLevel());
}

void GameManager::ChangeTimerValue(int newValue) {
  if (newValue < 0)
    return Log::Warning("[GameManager] {}: a lobby countdown of {} s is ignored", object().Path(), newValue);
  lobbyTimerDuration = static_cast<float>(newValue);
  // Both countdowns set isTimerRunning, so the index is what tells a lobby countdown from a
  // level's. During a level the new length is only kept for the next lobby countdown.
  if (currentLevelIndex < kLobbyAreas && isTimerRunning) ActivateTimer();
}

void GameManager::OnLevelComplete() {
  // Must come before ReturnToLobby starts, or that routine would be stopped too.
  StopRoutines();
  ResetTimer();
  Show(BoxColliderActivator, true);
  StartRoutine(ReturnToLobby());
  if (_playerCheck) _playerCheck->inGame = false;
}

// Takes two loading waits, its own and that of SwitchTo: with 1 s each, the player reaches area 0
// after about 2 s.
Routine GameManager::ReturnToLobby() {
  Show(loadingUI, true);
  co_await Seconds(loadingDuration);
  StartRoutine(SwitchTo(0));
  // Early: the level stays in sight for the switch's own wait.
  Show(loadingUI, false);
}

void GameManager::OnLoadNewLevel() {
  // First of all: the doll must not catch the player behind the loading screen, whose hiding would end the fall.
  if (_playerCheck) _playerCheck->inGame = false;
  StopRoutines();
  ResetTimer();
  StartRoutine(ShowBonus());
}

// With the defaults this lasts 1 + 5 + 1 = 7 s, before the next level's own loading. The player is
// shown again before NextLevel, which may stop this routine and so comes last.
Routine GameManager::ShowBonus() {
  Show(loadingUI, true);
  co_await Seconds(loadingDuration);
  Show(player, false);
  for (const auto& level : levels) Show(level, false);
  Show(bonusLevel, true);
  Show(UI_Reward_GetMore_Money, true);
  Show(loadingUI, false);
  co_await Seconds(bonusLevelDuration);
  Show(loadingUI, true);
  co_await Seconds(loadingDuration);
  Show(UI_Reward_GetMore_Money, false);
  Show(bonusLevel, false);
  Show(player, true);
  Show(loadingUI, false);
  NextLevel();
}

void GameManager::NextLevel() {
  // The bonus leaves currentLevelIndex alone, so it still names the level just won: winning 3 out
  // of 2, 3 and 4 leaves 2 and 4. Once none is left, the list is refilled and the run ends.
  std::erase(availableLevelIndices, currentLevelIndex);
  if (availableLevelIndices.empty()) {
    availableLevelIndices = AllLevels();
    return OnLevelComplete();
  }
  StartLevel(Random::Pick(availableLevelIndices));
}

void playerCheck::OnStart() {
  Require(kcm && controller && PlayerMoveAudio && gameManager && RewardUi,
          "kcm, controller, PlayerMoveAudio, gameManager and RewardUi");
}

// There is no dead zone: the slightest deflection on either the on-screen or the ordinary input
// counts.
bool playerCheck::HasMoveInput() const {
  for (const char* axis : {"Horizontal", "Vertical"}) {
    if (OnScreenInput::Axis(axis) != 0 || Input::Axis(axis) != 0) return true;
  }
  return false;
}

void playerCheck::OnPhysicsStep() {
  if (HasMoveInput()) {
    // Each step with input starts its own probe, which looks at the footsteps 2 s later; a step
    // without input clears the flag at once.
    StartRoutine(Probe());
  } else {
    IsPlayerMove = false;
  }
  if (!isKilled && IsKuklaSee && IsPlayerMove && inGame) {
    DeathAnim();
    // Makes the condition above false on later steps, so one catch starts one fall.
    isKilled = true;
    if (KuklaUI) KuklaUI->SetActive(false);
  }
}

Routine playerCheck::Probe() {
  co_await Seconds(kMoveCountsAfter);
  if (PlayerMoveAudio && PlayerMoveAudio->IsPlaying()) IsPlayerMove = true;
}

// Motor and controller stay off until StandUp, which turns them on again only if isKilled is set.
void playerCheck::DeathAnim() {
  kcm->SetEnabled(false);
  controller->SetEnabled(false);
  Fall();
}

void playerCheck::Fall() {
  StartRoutine(TipOver());
  if (AudioSourceDeath) AudioSourceDeath->Play();
}

Routine playerCheck::TipOver() {
  if (controller->_animator) controller->_animator->SetFloat("forward", 0);
  startRotation = transform().rotation();
  const Quat fallen = startRotation * AngleAxis(90, kRight);
  // The last frame seldom lands exactly on the full angle, so the fallen pose is set outright
  // after the loop. A duration of 0 skips the loop and its division.
  for (float elapsed = 0; elapsed < fallDuration; elapsed += Time::Delta()) {
    transform().SetRotation(Slerp(startRotation, fallen, elapsed / fallDuration));
    co_await NextFrame();
  }
  RewardUi->SetActive(true);
  transform().SetRotation(fallen);
  // Reborn and Lose stop this routine. If neither is called within 10 s, the run counts as lost
  // and the player is stood up.
  co_await Seconds(kReviveWait);
  gameManager->OnLevelComplete();
  standUp_ = StartRoutine(StandUp());
}

Routine playerCheck::StandUp() {
  RewardUi->SetActive(false);
  if (!isKilled) co_return;
  // From the pose that the fall left, back to the one before it.
  co_await course::TurnTo(object(), startRotation, returnDuration);
  kcm->SetEnabled(true);
  controller->SetEnabled(true);
  // Cleared last, so the player cannot be caught again while still getting up.
  isKilled = false;
}

void playerCheck::Reborn() {
  // Ends the fall and the revive wait, which would otherwise go on to give up the run, and also
  // drops pending move probes.
  StopRoutines();
  standUp_ = StartRoutine(StandUp());
  if (KuklaUI) KuklaUI->SetActive(true);
}

void playerCheck::Lose() {
  StopRoutines();
  gameManager->OnLevelComplete();
  standUp_ = StartRoutine(StandUp());
}

void playerCheck::ReturnToInitialState() {
  // Replaces a stand-up already under way, so that two turns do not work on the player at once.
  standUp_.Stop();
  standUp_ = StartRoutine(StandUp());
}

void MakeFastTimerReward::OnPlayerEnter() {
  if (_gameManager) _gameManager->ChangeTimerValue(NewValueTimer);
}

void RewardWinLevel::OnPlayerEnter() {
  if (_gameManager) _gameManager->OnLoadNewLevel();
}

}  // namespace tumble::course_modes
