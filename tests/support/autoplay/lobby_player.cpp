#include "content/kits/course/route.h"
#include "course/glass_bridge.h"
#include "course/player/lobby/lobby_controller.h"
#include "course_modes/lobby/timed_levels.h"
#include "course_modes/lobby/watching_doll.h"
#include "platform/game/application.h"
#include "platform/physics/character_motor.h"
#include "shell/wallet/money_manager.h"
#include "support/autoplay/autoplayer.h"
#include "support/autoplay/hands.h"

namespace tumble::support {
namespace {

using kits::RouteStep;
using enum RouteStep::Move;

/// Plays the timed levels from the lobby: starts the run, takes the pads of the waiting room, follows each level's
/// route and stands still whenever the doll turns to look. Done once all three levels are won and paid.
class LobbyPlayer : public Autoplayer {
 public:
  void Play(Driver& game) override {
    CountPay();
    if (Application::IsCovered() || !manager_->player->IsActive() || manager_->loadingUI->IsActive()) {
      area_ = -1;
      return LetGo(game);
    }
    if (check_->RewardUi->IsActive()) {
      ++deaths_;
      LetGo(game);
      TapIfThere(game, "Get up");
      return;
    }
    if (bridge_ && bridge_->ui->IsActive()) {
      ++deaths_;
      LetGo(game);
      TapIfThere(game, "Back on the bridge");
      area_ = -1;
      return;
    }
    if (TapIfThere(game, "Thanks!") || check_->isKilled || DollIsLooking()) return LetGo(game);
    if (manager_->currentLevelIndex != area_) PickUpTheRoute();
    if (step_ >= Steps().size()) return LetGo(game);
    if (Follow(game, Steps()[step_])) BeginStep(step_ + 1);
    game.Frames();
  }

  bool IsFinished() const override { return wins_ >= 3 && paid_ >= 3 && manager_->currentLevelIndex == 0; }
  int Deaths() const override { return deaths_; }
  void Stop(Driver& game) override { hands_.LetGo(game); }

 private:
  static constexpr float kPatience = 12;  ///< Seconds for one step.

  Vec3 Position() const { return check_->kcm->position(); }
  bool IsOnGround() const { return check_->kcm->ground().stable; }
  const course::ExampleCharacterController& legs() const { return *check_->controller; }
  const std::vector<RouteStep>& Steps() const { return route_->stages[area_]; }

  void LetGo(Driver& game) {
    if (std::exchange(holding_, false)) hands_.LetGo(game);
    game.Frames();
  }

  /// From the moment it starts turning, until it has turned away again.
  bool DollIsLooking() const { return doll_ && doll_->object().IsActive() && doll_->freezeSign->IsActive(); }

  /// Notes each win as the bonus shows, and each finish's pay.
  void CountPay() {
    const int coins = wallet_->Bucks;
    if (coins - std::exchange(coins_, coins) == kFinishPay) ++paid_;
    const bool bonus = manager_->bonusLevel->IsActive();
    if (bonus && !std::exchange(inBonus_, bonus)) ++wins_;
    inBonus_ = bonus;
  }

  /// At the step of the area's route whose start is nearest, among those not above its feet: after a fall, the way
  /// up begins again below.
  void PickUpTheRoute() {
    area_ = manager_->currentLevelIndex;
    const auto& steps = Steps();
    const auto nearest = std::ranges::min_element(steps, {}, [this](const RouteStep& step) {
      const bool above = step.from.y > Position().y + 0.6f;
      return Distance(step.from, Position()) + (above ? 1000.0f : 0.0f);
    });
    BeginStep(static_cast<size_t>(nearest - steps.begin()));
    // In the lobby, once the run has begun, there is nothing left to do but wait.
    if (area_ == 0 && !manager_->BoxColliderActivator->IsActive()) step_ = steps.size();
  }

  void BeginStep(size_t step) {
    step_ = step;
    underWay_ = false;
    stepBegan_ = Time::Now();
  }

  bool Follow(Driver& game, const RouteStep& step) {
    holding_ = true;
    // Towards a step or two ahead, which on the spiral keeps the next blocks in view.
    hands_.Look(Steps()[std::min(step_ + 2, Steps().size() - 1)].to - Position());
    const bool fellOff = IsOnGround() && Position().y < std::min(step.from.y, step.to.y) - 1;
    if (fellOff || Time::Now() - stepBegan_ > kPatience) {
      PickUpTheRoute();
      return false;
    }
    if (step.move == Walk) return WalkTo(game, step);
    if (underWay_) return FlyTo(game, step.to);
    const Vec3 left = Flat(step.to - Position());
    hands_.Run(game, Normalized(left));
    // From where the jump begins, or anywhere past it.
    if (IsOnGround() && Length(left) <= Length(Flat(step.to - step.from)) + 0.1f) {
      hands_.Jump(game);
      underWay_ = game.WaitUntil([this] { return !IsOnGround(); }, 0.15f);
    }
    return false;
  }

  bool WalkTo(Driver& game, const RouteStep& step) {
    const Vec3 left = Flat(step.to - Position());
    hands_.Run(game, Normalized(left));
    const bool passed = Dot(left, Flat(step.to - step.from)) < 0 && Length(left) < 1;
    return Length(left) < 0.3f || passed;
  }

  bool FlyTo(Driver& game, Vec3 target) {
    const Vec3 velocity = check_->kcm->baseVelocity;
    const Vec3 wanted = Flat(target - Position()) / std::max(SecondsUntil(target.y, velocity.y), 0.1f);
    hands_.Run(game, (wanted + (wanted - Flat(velocity)) * 2.5f) / legs().MaxAirMoveSpeed);
    return IsOnGround() && Position().y > target.y - 0.5f;
  }

  float SecondsUntil(float height, float upwardSpeed) const {
    const float gravity = -legs().Gravity.y;
    const float squared = upwardSpeed * upwardSpeed + 2 * gravity * (Position().y - height);
    return (upwardSpeed + std::sqrt(std::max(squared, 0.0f))) / gravity;
  }

  static constexpr int kFinishPay = 250;

  Ref<course_modes::GameManager> manager_ = Scene::Active().Find<course_modes::GameManager>();
  Ref<course_modes::playerCheck> check_ = manager_->_playerCheck;
  Ref<course_modes::WatchingDoll> doll_ = Scene::Active().Find<course_modes::WatchingDoll>(Search::IncludeInactive);
  Ref<course::CheckInUpdate> bridge_ = Scene::Active().Find<course::CheckInUpdate>();
  Ref<kits::CourseRoute> route_ = Scene::Active().Find<kits::CourseRoute>();
  Ref<shell::MoneyManager> wallet_ = Scene::Active().Find<shell::MoneyManager>();
  Hands hands_;
  int area_ = -1;
  size_t step_ = 0;
  float stepBegan_ = 0;
  bool underWay_ = false;
  bool holding_ = false;
  bool inBonus_ = false;
  int coins_ = wallet_->Bucks;
  int wins_ = 0;
  int paid_ = 0;
  int deaths_ = 0;
};

}  // namespace

std::unique_ptr<Autoplayer> MakeLobbyPlayer() { return std::make_unique<LobbyPlayer>(); }

}  // namespace tumble::support
