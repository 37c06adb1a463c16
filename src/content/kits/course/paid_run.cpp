// The half of the course kit that lays a run paid by the metre: the distance tracker, the causeway's segments and
// rests, the island with the pay, and the bots that roam it.
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/kits/bot_kit.h"
#include "content/kits/course/course_kit.h"
#include "content/kits/course/course_props.h"
#include "course/bots/bot_managers.h"
#include "course/checkpoints.h"
#include "course/player/distance_money.h"
#include "course/player/player_check.h"
#include "course/trigger_props.h"
#include "course_modes/treasure.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/navigation.h"
#include "rendering/mesh_combiner.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using namespace course;
using enum RouteStep::Move;

/// Of a paid run's rests and of its island.
constexpr float kRestWidth = 4;
constexpr Vec2 kIslandSize{12, 15};

}  // namespace

void CourseKit::AddTracker() {
  Object& distance = course_->AddChild("Distance");
  tracker_ = distance.Add<PlayerProgressionTracker>();
  tracker_->player = player_->object();
  tracker_->startPointX = 0;
  tracker_->endPointX = options_.paidLength;
  tracker_->moneyManager = player_->MoneyManager;
  tracker_->audioSource = distance.Add<AudioSource>();
  tracker_->moneyIncrementSound = sounds::Coin();
  player_->playerProgressionTracker = tracker_;
}

StageSite CourseKit::BeginSegment(float length) {
  if (!causeway_) {
    causeway_ = course_->AddChild("Causeway");
    causeway_->AddChild("Scenery").Add<rendering::MeshCombiner>().combineAtRuntime = true;
    route_->stages.emplace_back();
  }
  const auto frame = [this](Object& parent, std::string name) -> Object& {
    Object& frame = parent.AddChild(std::move(name));
    frame.transform().SetPose({runAt_, options_.height, 0}, Euler(0, 90, 0));
    return frame;
  };
  std::vector<RouteStep>& route = route_->stages.front();
  const auto index = static_cast<size_t>(runAt_ / length);
  StageSite site{.span = length - kRestLength,
                 .rise = 0,
                 .color = options_.colors.at(index % options_.colors.size()),
                 .scenery = frame(*causeway_->Find("Scenery"), "Segment"),
                 .moving = frame(*causeway_, "Moving"),
                 .lasting = frame(*causeway_, "Links"),
                 .route = route,
                 .walkable = walkable_,
                 .roamingPoints = roamingPoints_};
  // On from where the last one left off: the checkpoint, or the middle of the last rest.
  site.takeOff = site.botsTakeOff = site.lasting.transform().ToLocal(route.empty() ? at_ : route.back().to);
  return site;
}

void CourseKit::EndSegment(StageSite& site) {
  const Vec3 rest{0, 0, site.span + kRestLength / 2};
  site.Floor(rest, {kRestWidth, kRestLength});
  if (site.takeOff.z >= site.span - 1) {
    site.Go(Walk, rest);
  } else {
    site.Cross(Jump, rest - kForward * (kRestLength / 2 - StageSite::kMargin), rest);
  }
  runAt_ += site.span + kRestLength;
}

void CourseKit::FinishRun(float islandLength) {
  Object& island = course_->AddChild("Island");
  island.transform().SetPose({runAt_, options_.height, 0}, Euler(0, 90, 0));
  AddPlatform(island, {0, 0, islandLength / 2}, {kIslandSize.x, islandLength}, Lighter(kCoin, 0.3f), 1.6f)
      .AppendTriangles(walkable_);
  AddGate(island, {0, 0, 0.8f}, 7, "FINISH", kGo);
  constexpr Vec3 kPrize{0, 0, 3};
  auto& offer = AddTrophy(island, kPrize).Add<OnOffUIPanel>();
  offer.uipanel = player_->CloseUI;
  offer.Autoclose = true;
  offer.object().Add<course_modes::TriggerSave>().key = scene_.name() + "_Completed";
  AddChest(island, {3, 0, islandLength - 3}, 180);

  route_->stages.push_back({{Walk, route_->stages.front().back().to, island.transform().ToWorld(kPrize)}});
  // The bots are sent back from the far end of the island, beyond the prize.
  at_ = island.transform().ToWorld({0, 0, 8});
  roamingPoints_.emplace_back(island.AddChild("RoamPoint", {0, 0, 12}));
}

void CourseKit::AddRunRoamers(int count, float speed) {
  Navigation::Bake(walkable_, {.margin = 0.4f});
  // In the plaza, beside the player's start and out of the way of its first steps.
  const Vec3 botsStart{-kStartBehind - 4, options_.height, 4};
  BotManagerInPoints& roamers = kits::AddRunners(scene_, {.checkpoints = checkpoints_,
                                                          .player = player_->object(),
                                                          .start = course_->AddChild("BotsStart", botsStart),
                                                          .hud = hud_,
                                                          .count = count,
                                                          .roamPoints = roamingPoints_});
  SetUpBots(roamers, speed);
  roamers.object().SetActive(true);
  AddRunnersFinish();
}

}  // namespace tumble::kits
