#include <optional>

#include "content/kits/course/route.h"
#include "course/player/player_check.h"
#include "course/player/walking_controller.h"
#include "course_modes/jump_towers.h"
#include "platform/game/application.h"
#include "platform/physics/character_motor.h"
#include "shell/wallet/money_manager.h"
#include "support/autoplay/autoplayer.h"
#include "support/autoplay/hands.h"

namespace tumble::support {
namespace {

using kits::RouteStep;
using enum RouteStep::Move;

/// Climbs the open jump tower: on each step it jumps on the spot until the next one is within reach, then goes up. At
/// the top it watches the ad that pays and opens the next tower.
class TowerPlayer : public Autoplayer {
 public:
  void Play(Driver& game) override {
    if (Application::IsCovered()) {
      hands_.LetGo(game);
      if (!TapIfThere(game, "Collect")) TapIfThere(game, "Close");
      return game.Frames();
    }
    if (coinsBeforeTheAd_ && state_->MoneyManager->Bucks > *coinsBeforeTheAd_) {
      paid_ = true;
      coinsBeforeTheAd_.reset();
    }
    if (WatchForThePrize(game)) return;
    if (state_->UiReturn->IsActive() || state_->PanelMenu->IsActive()) {
      // A slap from a bot; the points stay.
      hands_.LetGo(game);
      deaths_ += TapIfThere(game, "Continue");
      step_ = -1;
      return;
    }
    if (Time::Scale() == 0 || state_->isDead() || state_->IsRespawning()) {
      step_ = -1;
      return hands_.LetGo(game), game.Frames();
    }
    if (tower_ != manager_->GetCurrentActiveTower()) {
      tower_ = manager_->GetCurrentActiveTower();
      step_ = -1;
    }
    if (step_ < 0) PickUpTheRoute();
    if (Follow(game, steps()[step_]) && step_ + 1 < std::ssize(steps())) BeginStep(step_ + 1);
    game.Frames();
  }

  bool IsFinished() const override { return paid_; }
  int Deaths() const override { return deaths_; }
  void Stop(Driver& game) override { hands_.LetGo(game); }

 private:
  static constexpr float kPatience = 12;  ///< Seconds for a step that is within reach.
  /// Metres that a jump has to clear above a step's top.
  static constexpr float kClearance = 0.35f;

  const std::vector<RouteStep>& steps() const { return route_->stages.at(tower_ - 1); }
  Vec3 Position() const { return state_->kcm->position(); }
  bool IsOnGround() const { return state_->kcm->ground().stable; }

  bool WatchForThePrize(Driver& game) {
    for (const PressableButton& button : game.Buttons()) {
      if (!button.name.starts_with("+") || !button.name.ends_with("🪙")) continue;
      hands_.LetGo(game);
      if (!coinsBeforeTheAd_) coinsBeforeTheAd_ = state_->MoneyManager->Bucks;
      game.Tap(button.point);
      game.Wait(1);
      step_ = -1;
      return true;
    }
    return false;
  }

  /// At the step whose start is nearest.
  void PickUpTheRoute() {
    const auto nearest = std::ranges::min_element(
        steps(), {}, [this](const RouteStep& step) { return Distance(step.from, Position()); });
    BeginStep(nearest - steps().begin());
  }
  void BeginStep(std::ptrdiff_t step) {
    step_ = step;
    underWay_ = false;
    stepBegan_ = Time::Now();
  }

  /// True when the step is done.
  bool Follow(Driver& game, const RouteStep& step) {
    hands_.Look(kRight);
    const bool fellOff = IsOnGround() && Position().y < step.from.y - 0.5f && step_ > 0;
    if (fellOff) return step_ = -1, false;
    if (step.move == Walk) return WalkTo(game, step.to);
    if (underWay_) return FlyTo(game, step.to);
    if (!IsOnGround()) return hands_.Run(game, {}), false;
    if (!CanReach(step.to.y - Position().y)) {
      // Every jump from the ground makes the next one higher.
      hands_.Run(game, {});
      hands_.Jump(game);
      stepBegan_ = Time::Now();
      game.WaitUntil([this] { return !IsOnGround(); }, 0.2f);
      return false;
    }
    if (Time::Now() - stepBegan_ > kPatience) return step_ = -1, false;
    hands_.Run(game, Normalized(Flat(step.to - Position())));
    hands_.Jump(game);
    underWay_ = game.WaitUntil([this] { return !IsOnGround(); }, 0.2f);
    return false;
  }

  bool CanReach(float rise) const {
    const float gravity = -state_->controller->Gravity.y;
    const float speed = state_->controller->JumpSpeed;
    // Drag takes a little off the height that the plain formula gives.
    return 0.92f * speed * speed / (2 * gravity) > rise + kClearance;
  }

  bool WalkTo(Driver& game, Vec3 to) {
    const Vec3 left = Flat(to - Position());
    // Full tilt: keys know no half measures.
    hands_.Run(game, Normalized(left));
    if (Time::Now() - stepBegan_ > kPatience * 3) step_ = -1;
    return Length(left) < 0.3f;
  }

  /// Straight at the step while below its top, then so as to come down on the landing.
  bool FlyTo(Driver& game, Vec3 target) {
    const Vec3 velocity = state_->kcm->baseVelocity;
    const Vec3 toTarget = Flat(target - Position());
    if (Position().y < target.y + 0.05f) {
      hands_.Run(game, Normalized(toTarget));
    } else {
      const Vec3 wanted = toTarget / std::max(SecondsUntil(target.y, velocity.y), 0.1f);
      hands_.Run(game, (wanted + (wanted - Flat(velocity)) * 2.5f) / state_->controller->MaxStableMoveSpeed);
    }
    if (!IsOnGround()) return false;
    underWay_ = false;
    return Position().y > target.y - 0.2f;
  }

  float SecondsUntil(float height, float upwardSpeed) const {
    const float gravity = -state_->controller->Gravity.y;
    const float squared = upwardSpeed * upwardSpeed + 2 * gravity * (Position().y - height);
    return (upwardSpeed + std::sqrt(std::max(squared, 0.0f))) / gravity;
  }

  Ref<course::PlayerCheck> state_ = Scene::Active().Find<course::PlayerCheck>();
  Ref<course_modes::PlusToJumpManager> manager_ = Scene::Active().Find<course_modes::PlusToJumpManager>();
  Ref<kits::CourseRoute> route_ = Scene::Active().Find<kits::CourseRoute>();
  Hands hands_;
  int tower_ = 0;
  std::ptrdiff_t step_ = -1;
  float stepBegan_ = 0;
  bool underWay_ = false;
  bool paid_ = false;
  std::optional<int> coinsBeforeTheAd_;
  int deaths_ = 0;
};

}  // namespace

std::unique_ptr<Autoplayer> MakeTowerPlayer() { return std::make_unique<TowerPlayer>(); }

}  // namespace tumble::support
