#include "content/kits/course/stages.h"
#include "course/checkpoints.h"
#include "course/player/distance_money.h"
#include "course/player/player_check.h"
#include "course/player/rope_climbing.h"
#include "course/player/walking_controller.h"
#include "course_modes/lava/lava_cycle.h"
#include "platform/game/application.h"
#include "platform/physics/character_motor.h"
#include "shell/wallet/money_manager.h"
#include "support/autoplay/autoplayer.h"
#include "support/autoplay/bot_hunter.h"
#include "support/autoplay/hands.h"
#include "support/autoplay/tile_hopper.h"

namespace tumble::support {
namespace {

using kits::RouteStep;
using enum RouteStep::Move;

/// Follows a checkpoint course's route, and claims the prize.
class CoursePlayer : public Autoplayer {
 public:
  void Play(Driver& game) override {
    deaths_ += state_->isDead() && !std::exchange(wasDead_, true);
    wasDead_ = state_->isDead();
    if (Application::IsCovered() || state_->UiReturn->IsActive() || state_->PanelMenu->IsActive() ||
        state_->CloseUI->IsActive() || (state_->Rew_CloseUI && state_->Rew_CloseUI->IsActive())) {
      return AnswerPanel(game);
    }
    if (state_->isDead() || state_->IsRespawning() || Time::Scale() == 0) {
      stage_ = -1;
      return hands_.LetGo(game);
    }
    if (hunter_ && !hunter_->IsDone() && checkpoints().level == 0) {
      stage_ = -1;
      return hunter_->Play(game, hands_);
    }
    if (stage_ < 0) PickUpTheRoute();
    if (Follow(game, route_->stages[stage_][step_])) NextStep();
    game.Frames();
  }

  bool IsFinished() const override { return paid_ && !state_->IsRespawning(); }
  int Deaths() const override { return deaths_; }
  void Stop(Driver& game) override { hands_.LetGo(game); }

 private:
  static constexpr float kPatience = 15;  ///< Seconds for one step.

  const course::CheckPoints_Manager& checkpoints() const { return *state_->checkPointsManager; }
  const course::MyCharacterController& legs() const { return *state_->controller; }
  Vec3 Position() const { return state_->kcm->position(); }
  bool IsOnGround() const { return state_->kcm->ground().stable; }

  void AnswerPanel(Driver& game) {
    hands_.LetGo(game);
    game.Wait(0.4f);
    const int coins = state_->MoneyManager->Bucks;
    const bool atFinish = state_->CloseUI->IsActive();
    for (const char* answer : {"Claim", "Collect", "Continue", "Close"}) {
      if (TapIfThere(game, answer)) break;
    }
    const int pay = state_->MoneyManager->Bucks - coins;
    // A run paid by the metre pays on a fall too, but only its finish is the goal.
    paid_ |=
        state_->playerProgressionTracker ? atFinish && pay > 0 : pay == state_->MoneyFinish || pay == state_->Rew_Money;
  }

  /// At the step of the current stage that begins nearest.
  void PickUpTheRoute() {
    BeginStage(checkpoints().level);
    const auto& steps = route_->stages[stage_];
    const auto nearest = std::ranges::min_element(steps, {}, [this](const RouteStep& step) {
      const bool climbing = state_->PlayerCubeController->enabled();
      return climbing && step.move == Climb ? 0 : Distance(step.from, Position());
    });
    BeginStep(nearest - steps.begin());
    underWay_ = !IsOnGround();
    if (Distance(Position(), checkpoints().CheckPoints[stage_]->transform().position()) < 1) BeginStep(0);
  }
  void BeginStage(int stage) {
    stage_ = stage;
    BeginStep(0);
  }
  void BeginStep(size_t step) {
    step_ = step;
    underWay_ = false;
    slipping_ = false;
    wading_ = false;
    lastRopeAngle_.reset();
    stepBegan_ = Time::Now();
  }
  void NextStep() {
    if (step_ + 1 < route_->stages[stage_].size()) return BeginStep(step_ + 1);
    if (stage_ + 1 < std::ssize(route_->stages)) BeginStage(stage_ + 1);
  }

  /// True when the step is done.
  bool Follow(Driver& game, const RouteStep& step) {
    const auto& steps = route_->stages[stage_];
    hands_.Look(steps.back().to - steps.front().from);
    const bool fellOff = IsOnGround() && Position().y < std::min(step.from.y, step.to.y) - 2;
    if (fellOff || Time::Now() - stepBegan_ > kPatience) return GoBackToCheckpoint(game), false;

    if (step.move == Walk) return WalkTo(game, step);
    if (step.move == Skip) return SkipTo(game, step);
    if (step.move == Slip) return SlipTo(game, step);
    if (step.move == Flood) return WadeTo(game, step);
    if (step.move == Climb) return ClimbTo(game, step.to);
    if (step.move == Embark) return EmbarkOn(game, step);
    if (step.move == Disembark) return DisembarkTo(game, step);
    if (step.move == Tiles) return HopAcross(game, step);
    if (underWay_) return FlyTo(game, step.to);
    if (!IsTimeToJump(step)) return hands_.Run(game, {}), false;
    hands_.Run(game, Normalized(Flat(step.to - Position())));
    hands_.Jump(game);
    underWay_ = game.WaitUntil([this] { return !IsOnGround(); }, 0.15f);
    return false;
  }

  void GoBackToCheckpoint(Driver& game) {
    hands_.LetGo(game);
    TapIfThere(game, "Forward");
    stage_ = -1;
  }

  bool WalkTo(Driver& game, const RouteStep& step) {
    const Vec3 left = Flat(step.to - Position());
    const auto& steps = route_->stages[stage_];
    // Before a wait it has to come to rest; before a jump it keeps its speed.
    const bool waitsNext = step_ + 1 < steps.size() && steps[step_ + 1].subject;
    hands_.Run(game, waitsNext ? left * 1.2f : Normalized(left));
    const bool passed = Dot(left, Flat(step.to - step.from)) < 0 && Length(left) < 1;
    return Length(left) < 0.25f || passed;
  }

  /// Runs on, and jumps so as to be at the top of the jump when the rope sweeps the deck.
  bool SkipTo(Driver& game, const RouteStep& step) {
    const float pass = SecondsUntilTheRopePasses(*step.subject);
    const float halfFlight = legs().JumpSpeed / -legs().Gravity.y;
    const bool passed = WalkTo(game, step);
    if (IsOnGround() && pass > halfFlight - 0.1f && pass < halfFlight + 0.02f) {
      hands_.Jump(game);
      game.WaitUntil([this] { return !IsOnGround(); }, 0.15f);
    }
    return passed;
  }

  /// From the rope's place round its axle, watched over two frames; infinite until then.
  float SecondsUntilTheRopePasses(const Object& rope) {
    // The axle turns about its own x, which therefore stays put.
    const Transform& axle = rope.parent()->transform();
    const Vec3 arm = rope.transform().position() - axle.position();
    const Vec3 side = Normalized(Cross(kUp, axle.right()));
    const float angle = Degrees(std::atan2(Dot(arm, side), -arm.y));  // 0 at the bottom.
    const auto last = std::exchange(lastRopeAngle_, std::pair{angle, Time::Now()});
    if (!last || Time::Now() <= last->second) return INFINITY;
    const float speed = Repeat(angle - last->first + 180, 360) - 180;  // Degrees since the last frame.
    if (speed == 0) return INFINITY;
    const float degreesPerSecond = speed / (Time::Now() - last->second);
    return Repeat(speed > 0 ? -angle : angle, 360) / std::abs(degreesPerSecond);
  }

  /// Waits for the swinging block to leave the way, moving outwards, then runs past it.
  bool SlipTo(Driver& game, const RouteStep& step) {
    const Vec3 across = Normalized(Cross(kUp, step.to - step.from));
    const float offset = std::abs(Dot(step.subject->transform().position() - step.from, across));
    const bool leaving = offset > std::exchange(lastOffset_, offset);
    slipping_ |= leaving && offset > 1.0f && offset < 1.6f;
    if (!slipping_) return hands_.Run(game, {}), false;
    return WalkTo(game, step);
  }

  /// Waits on the island for the start of a dry spell, which lasts longer than a crossing, then goes.
  bool WadeTo(Driver& game, const RouteStep& step) {
    using Phase = course_modes::LavaManager::LavaPhase;
    constexpr float kLatestStart = 1.5f;  ///< Seconds into the wait: the shortest wait and the warning are left.
    const auto& clock = *step.subject->Get<course_modes::LavaModule>()->lavaManager;
    wading_ |= clock.GetCurrentPhase() == Phase::Wait && Time::Now() - clock.GetPhaseStartTime() < kLatestStart;
    if (!wading_) {
      stepBegan_ = Time::Now();  // Waiting is no lack of progress.
      return hands_.Run(game, {}), false;
    }
    return WalkTo(game, step);
  }

  /// Waits for the ferry to dock, and walks aboard while it waits.
  bool EmbarkOn(Driver& game, const RouteStep& step) {
    underWay_ |= IsTimeToJump(step);
    if (!underWay_) return hands_.Run(game, {}), false;
    return WalkTo(game, step);
  }

  /// Stands still on the ferry until it docks, and walks off.
  bool DisembarkTo(Driver& game, const RouteStep& step) {
    underWay_ |= Distance(step.subject->transform().position(), step.from) < 0.05f;
    if (!underWay_) return hands_.Run(game, {}), false;
    return WalkTo(game, step);
  }

  /// Across the colour strip, a round at a time.
  bool HopAcross(Driver& game, const RouteStep& step) {
    stepBegan_ = Time::Now();  // A round of standing still is no lack of progress.
    if (!hopper_) hopper_.emplace(*step.subject);
    return hopper_->Cross(game, hands_, Position(), step.to);
  }

  bool ClimbTo(Driver& game, Vec3 ledge) {
    if (state_->PlayerCubeController->enabled()) return hands_.Tilt(game, {0, 1}), false;
    hands_.Run(game, Normalized(Flat(ledge - Position())));
    return IsOnGround() && Position().y > ledge.y - 0.2f;
  }

  bool FlyTo(Driver& game, Vec3 target) {
    const Vec3 velocity = state_->kcm->baseVelocity;
    const Vec3 wanted = Flat(target - Position()) / std::max(SecondsUntil(target.y, velocity.y), 0.1f);
    hands_.Run(game, (wanted + (wanted - Flat(velocity)) * 2.5f) / legs().MaxStableMoveSpeed);
    return IsOnGround();
  }

  /// Until a flight comes down to that height.
  float SecondsUntil(float height, float upwardSpeed) const {
    const float gravity = -legs().Gravity.y;
    const float squared = upwardSpeed * upwardSpeed + 2 * gravity * (Position().y - height);
    return (upwardSpeed + std::sqrt(std::max(squared, 0.0f))) / gravity;
  }

  bool IsTimeToJump(const RouteStep& step) {
    if (!step.subject) return IsOnGround();
    const Transform& subject = step.subject->transform();
    if (step.move == Dodge) {
      const float turned = kits::stages::Sweepers::kDegreesPerSecond * SecondsUntil(step.to.y, legs().JumpSpeed);
      const float past = Repeat(SignedAngle(Flat(step.to - step.from), subject.forward(), kUp) + turned, 180);
      return past > 35 && past < 50;
    }
    if (step.move == Alight) return Distance(subject.position(), step.from) < 0.05f;
    // A ferry that is already waiting may leave at any moment: it has to be seen arriving.
    const bool near = Distance(subject.position(), step.to) < 0.5f;
    return !std::exchange(ferryWasNear_, near) && near && Time::Now() - stepBegan_ > 0.1f;
  }

  Ref<course::PlayerCheck> state_ = Scene::Active().Find<course::PlayerCheck>();
  Ref<kits::CourseRoute> route_ = Scene::Active().Find<kits::CourseRoute>();
  std::optional<BotHunter> hunter_ = BotHunter::For(*state_);
  Hands hands_;
  std::optional<TileHopper> hopper_;
  int stage_ = -1;
  size_t step_ = 0;
  float stepBegan_ = 0;
  bool underWay_ = false;
  bool ferryWasNear_ = true;
  bool slipping_ = false;
  bool wading_ = false;
  float lastOffset_ = 0;
  std::optional<std::pair<float, float>> lastRopeAngle_;  ///< Degrees, and when.
  bool wasDead_ = false;
  bool paid_ = false;
  int deaths_ = 0;
};

}  // namespace

std::unique_ptr<Autoplayer> MakeCoursePlayer() { return std::make_unique<CoursePlayer>(); }

}  // namespace tumble::support
