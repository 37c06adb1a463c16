#pragma once

#include <optional>
#include <vector>

#include "course/bots/bot_fwd.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioSource;
class NavAgent;
}  // namespace tumble

namespace tumble::course {
class LinkMover;
}

namespace tumble::course_modes {

class ColorGameController;
class ColorGridSpawner;
class ColorTile;

/// Steers a course bot over the colour strip: at each announcement it picks a tile, usually of the called colour, and
/// runs there; when the others vanish, a bot over nothing falls, and one in the last column heads for the finish.
class ColorBotAdapter : public Component {
 public:
  Ref<course::BotConntrollerMovingToPoints> bot;  ///< Its object's own when unset.
  Ref<ColorGameController> controller;
  Ref<Object> finishTransform;      ///< Optional: where it runs from the last column.
  float initialRoamSeconds = 5;     ///< Before its own first choice; announcements choose too.
  float correctColorChance = 0.5f;  ///< That a chosen tile is of the called colour.
  float maxReachTime = 5;           ///< Seconds at its agent's speed to the farthest tile that it takes.
  Ref<Object> currentTileTarget;    ///< Until it arrives.

  /// Every ready colour bot chooses again, this one among them.
  void HandleWaiting(int colorIndex);
  /// It stops, and finds out whether it still stands on something.
  void HandleSelection(int colorIndex);
  /// Chooses a tile and sends the bot there; nothing changes when none is found.
  void AssignTileTargets(int colorIndex);
  bool IsReady() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  ColorGridSpawner* Grid() const;
  Ref<NavAgent> Agent() const;
  bool IsOnLink() const;
  int SoughtColor(int calledColor) const;
  Ref<ColorTile> SearchFirstColumns(int colorIndex) const;
  Ref<ColorTile> SearchAhead(int colorIndex) const;
  void Halt() const;
  void SendAgent(Vec3 point) const;
  void SetForward(float speed) const;
  /// The tile that the ray down from the bot hits first, and whether it hit anything solid at all.
  std::pair<bool, Ref<ColorTile>> LookDown() const;
  void CheckFloor();
  void CheckLanding();
  void CheckVanishing();
  void RunToFinish();

  Routine WaitForGrid();
  Routine StartAfterRoaming();
  Routine Follow(Ref<Object> target, Ref<ColorTile> tile);
  Routine CheckAfterLink();
  Routine WatchFloor();

  Ref<course::LinkMover> linkMover_;
  RoutineHandle delayedStart_;
  RoutineHandle followUp_;
  RoutineHandle delayedCheck_;
  RoutineHandle floorWatch_;
};

/// The registry of every colour bot's adapter.
class ColorBotManager {
 public:
  ColorBotManager() = delete;

  /// An adapter is listed once.
  static void RegisterBot(ColorBotAdapter& adapter);
  static void UnregisterBot(const ColorBotAdapter& adapter);
  /// Without those that have been destroyed.
  static std::vector<Ref<ColorBotAdapter>> GetAllBots();

 private:
  static inline PerGame<std::vector<Ref<ColorBotAdapter>>> adapters_;
};

/// Brings the colour scene's bots on one by one whenever it is enabled, and commands those that are shown as a group:
/// the doll's stop and run, kicks, and a common target.
class BotManagerInPoints_Color : public Component {
 public:
  std::vector<Ref<Object>> Bots;
  std::vector<Ref<Object>> BotsOther;  ///< Only kicked.
  int maxBots = 10;                    ///< Of `Bots`, brought on.
  float minSpawnDelay = 0.2f;          ///< Seconds between two bots.
  float maxSpawnDelay = 1;
  bool ActiveInStrt = false;    ///< Off, enabling it first hides all bots.
  Ref<AudioSource> DeathAudio;  ///< Optional.

  int BroughtIn() const { return broughtIn_; }

  /// Only their agents are told.
  void SetTargerForAll(Ref<Object> target);
  /// They leave the doll's game.
  void ResetBotsParams();
  /// The doll looks, and looks away; the dead stay down.
  void StopAll();
  void RunAll();
  void kickAll();
  Routine DeathPlayAudio();

 private:
  void OnEnable() override { entrance_ = StartRoutine(BringIn()); }
  void OnDisable() override;

  Routine BringIn();
  void HideAll();

  RoutineHandle entrance_;
  int broughtIn_ = 0;
};

}  // namespace tumble::course_modes
