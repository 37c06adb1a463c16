#pragma once

#include "content/kits/course/stages.h"
#include "platform/scene/scene.h"
#include "shell/skins/map_skins.h"

namespace tumble {
class Rect;
}
namespace tumble::course {
class BotManagerInPoints;
class CheckPoints_Manager;
class PlayerCheck;
class PlayerProgressionTracker;
}  // namespace tumble::course

namespace tumble::kits {

struct CourseOptions {
  std::string goal;        ///< One line that says what to do.
  float stageLength = 28;  ///< Metres from one checkpoint to the next.
  float stageRise = 0;
  float padSize = 5;          ///< Metres, square: the checkpoints' pads.
  float turn = 0;             ///< Degrees at each checkpoint; -90 winds a square tower to the left.
  std::vector<Color> colors;  ///< Of the stages, in turn.
  Color plaza;
  int freeSpeed = 0;      ///< Metres a second that a pad after each checkpoint gives; 0 for no pads.
  int boostedSpeed = 12;  ///< And that the plaza's booster gives.
  bool shell::GetVipSkins::*vipSet = &shell::GetVipSkins::FastParcour;
  bool slapTower = false;  ///< Everybody carries a hand, and the player's is there from the start.
  float height = 0;        ///< Metres from the sea up to the plaza and the course.
  bool rides = true;       ///< The carpet's pad and the helipad in the plaza.
  /// Metres of run from the plaza's edge along +x, paid by the metre, with one checkpoint back in the plaza; 0 for a
  /// course of checkpoints.
  float paidLength = 0;
};

struct FinishOptions {
  bool bonusAtTop = false;  ///< The summit pays the bonus prize, and no bonus run follows.
};

/// Builds a checkpoint course: wallet, player, HUD and plaza at once, then a stage a line. The first stage leaves the
/// plaza along +x. The scene's name is the map id.
class CourseKit {
 public:
  static constexpr Vec3 kPlazaCenter{-20, 0, 0};
  static constexpr Vec2 kPlazaSize{40, 30};

  CourseKit(Scene& scene, CourseOptions options);

  /// One of `stages::`, and the checkpoint after it.
  template <class Design>
  void Stage(const Design& design) {
    Stage(design, options_.stageLength);
  }
  /// The same, for a stage of another length.
  template <class Design>
  void Stage(const Design& design, float length) {
    Stage(design, length, options_.stageRise);
  }
  /// The same, climbing `rise` metres of its own to the next checkpoint.
  template <class Design>
  void Stage(const Design& design, float length, float rise) {
    StageSite site = BeginStage(length, rise);
    design.Build(site);
    EndStage(site);
  }
  /// A ledge beside the latest checkpoint, with a portal to the next.
  void AddShortCut();
  /// A button that sends every runner flying, at `spot` in the frame of the latest checkpoint: on a ledge of its own
  /// when that lies beyond the pad.
  void AddKickButton(Vec3 spot = {6, 0, 0});
  /// The prize, a bonus beyond it, and the way down. No stage follows. Returns the prize's trigger.
  Object& Finish(const FinishOptions& options = {});
  /// After `Finish`. Their speed is in metres a second.
  void AddRunners(int count, float speed = 6);
  /// After `AddRunners`: bots that roam between the stages' roaming points, always on, in a group of their own.
  course::BotManagerInPoints& AddRoamers(int count, float speed = 6);
  /// Tents, balloons and bunting.
  void DressPlaza();

  /// A trigger that kills all that falls below `top`.
  void AddDeadlyFloor(Object& surface, float top);

  // For a scene that lays out its own course beyond the plaza.
  course::PlayerCheck& player() const { return *player_; }
  course::CheckPoints_Manager& checkpoints() const { return *checkpoints_; }
  Rect& hud() const { return *hud_; }
  Object& root() const { return *course_; }
  /// Add floors here that the bots should walk on, before their mesh is baked.
  std::vector<Vec3>& walkable() { return walkable_; }

  // A run paid by the metre is laid in segments, each with a rest at its end, and closed with an island.
  static constexpr float kRestLength = 4;
  static constexpr float kStartBehind = 8;  ///< Metres behind the paid line, where a run starts and its money clears.
  /// One of `stages::` over `length` metres, rest included.
  template <class Design>
  void Segment(const Design& design, float length) {
    StageSite site = BeginSegment(length);
    design.Build(site);
    EndSegment(site);
  }
  /// The island beyond the paid line, with the panel that pays. Nothing follows.
  void FinishRun(float islandLength);
  /// After `FinishRun`: bots that roam the run from the plaza to the island, with their speed in metres a second.
  void AddRunRoamers(int count, float speed = 6);
  course::PlayerProgressionTracker& tracker() const { return *tracker_; }

 private:
  /// A child whose origin is on the latest checkpoint and whose z runs along the stage that leaves it.
  Object& AddFrame(Object& parent, std::string name, float ahead = 0) const;
  Object& LatestSection() const;
  Color LatestColor() const;
  void AddPlayerAndHud();
  void AddPlaza();
  void AddCheckpoint();
  /// Where a bot that reaches the latest pad is sent back to the start.
  void AddRunnersFinish();
  void AddBonus(Object& summit);
  StageSite BeginStage(float length, float rise);
  void SetUpBots(const course::BotManagerInPoints& group, float speed) const;
  void EndStage(StageSite& site);
  bool IsPaidRun() const { return options_.paidLength > 0; }
  void AddTracker();
  StageSite BeginSegment(float length);
  void EndSegment(StageSite& site);

  Scene& scene_;
  CourseOptions options_;
  Ref<Object> course_;
  Ref<Rect> hud_;
  Ref<course::CheckPoints_Manager> checkpoints_;
  Ref<course::PlayerCheck> player_;
  Ref<CourseRoute> route_;
  Ref<course::BotManagerInPoints> runners_;
  Ref<course::PlayerProgressionTracker> tracker_;
  Ref<Object> causeway_;
  float runAt_ = 0;  ///< Metres along x where the next segment starts.
  std::vector<Ref<Object>> kickButtons_;
  std::vector<Ref<Object>> roamingPoints_;
  std::vector<Vec3> walkable_;
  Vec3 at_;
  float yaw_ = 90;
};

}  // namespace tumble::kits
