#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "collect_steal/waves/waves.h"
#include "course_modes/lava/lava_cycle.h"
#include "platform/core/time.h"
#include "shell/wallet/money_manager.h"
#include "support/autoplay/autoplayer.h"
#include "support/autoplay/hands.h"

namespace tumble::support {
namespace {

using namespace collect_steal;

constexpr float kStep = 0.05f;   ///< Seconds between looks.
constexpr float kClose = 0.6f;   ///< Metres that count as standing on a spot.
constexpr float kWaveGap = 45;   ///< Metres that a wave must still be off the find, or the run waits.
constexpr float kFarthest = 75;  ///< Along the field: it fetches from the first zones only.

/// A collect-and-steal mode: fetches a find past the waves, installs it in the house, walks off and comes back for
/// what it earned. It steers by the stick alone.
class CollectorPlayer : public Autoplayer {
 public:
  void Play(Driver& game) override {
    Object& player = *game.Player();
    HoldManager& hands = *player.Get<HoldManager>();
    const Vec3 at = player.transform().position();
    shell::MoneyManager& wallet = *HouseManager::Instance->moneyManager;
    switch (phase_) {
      case Phase::Fetch: {
        if (hands.HasBrainrot()) {
          phase_ = Phase::Install;
          break;
        }
        const Ref<BrainrotSpawner> find = NearestFind(at);
        if (!find || WaveNear(find->transform().position().z) || FloodNear(at, find->transform().position())) {
          Go(game, at, {0, 0, -8});  // wait on the plaza
          break;
        }
        Go(game, at, find->transform().position());
        break;
      }
      case Phase::Install: {
        slot_ = EmptySlot();
        if (!slot_ || !hands.HasBrainrot()) {
          phase_ = hands.HasBrainrot() ? Phase::Install : Phase::Fetch;
          Go(game, at, at);
          break;
        }
        Go(game, at, slot_->transform().position());
        if (slot_->HasBrainrot()) {
          phase_ = Phase::Away;
          coins_ = wallet.Bucks;
        }
        break;
      }
      case Phase::Away:
        Go(game, at, slot_->transform().position() + Vec3(0, 0, 4));
        if (Distance(Flat(at), Flat(slot_->transform().position())) > 3.5f) {
          game.Wait(3);
          phase_ = Phase::Collect;
        }
        break;
      case Phase::Collect: {
        const Vec3 pad = slot_->moneyCollectionTrigger ? slot_->moneyCollectionTrigger->transform().position()
                                                       : slot_->transform().position();
        Go(game, at, pad);
        if (wallet.Bucks > coins_) phase_ = slot_->moneyCollectionTrigger ? Phase::Done : Phase::Leave;
        break;
      }
      case Phase::Leave:  // off the slot, before its bar hands the find back
        Go(game, at, slot_->transform().position() + Vec3(0, 0, 4));
        if (Distance(Flat(at), Flat(slot_->transform().position())) > 3.5f) phase_ = Phase::Done;
        break;
      case Phase::Done:
        hands_.LetGo(game);
        game.Frames();
        break;
    }
  }

  bool IsFinished() const override { return phase_ == Phase::Done; }
  void Stop(Driver& game) override { hands_.LetGo(game); }

 private:
  enum class Phase { Fetch, Install, Away, Collect, Leave, Done };

  void Go(Driver& game, Vec3 from, Vec3 to) {
    const Vec3 way = Flat(to - from);
    hands_.Run(game, Length(way) < kClose ? Vec3() : Normalized(way));
    game.Wait(kStep);
  }

  static Ref<BrainrotSpawner> NearestFind(Vec3 from) {
    Ref<BrainrotSpawner> best;
    for (const Ref<BrainrotSpawner>& each : BrainrotSpawnManager::Instance->GetActiveSpawners()) {
      const Vec3 spot = each->transform().position();
      if (each->isCollected || spot.z > kFarthest || each->GetImageKey().empty()) continue;
      if (!best || Distance(spot, from) < Distance(best->transform().position(), from)) best = each;
    }
    return best;
  }

  /// A wave that will be over the find before the run there and back is done.
  static bool WaveNear(float z) {
    if (!WaveSpawnManager::Instance) return false;
    return std::ranges::any_of(WaveSpawnManager::Instance->GetActiveWaves(), [z](const Ref<Wave>& wave) {
      return wave->transform().position().z - z < kWaveGap + wave->speed * 4;
    });
  }

  /// A zone's flood that could come before the run there and home is done: the plaza is the only dry ground that
  /// needs no climb.
  static bool FloodNear(Vec3 from, Vec3 find) {
    const Ref<course_modes::LavaManager> lava = Scene::Active().Find<course_modes::LavaManager>();
    if (!lava) return false;
    if (lava->GetCurrentPhase() != course_modes::LavaManager::LavaPhase::Wait) return true;
    const float left = lava->GetPhaseStartTime() + lava->GetPhaseDuration() - Time::Now();
    constexpr float kSpeed = 10;
    const float run = (Distance(Flat(from), Flat(find)) + std::max(find.z, 0.f)) / kSpeed;
    return left < run + 3;  // the bar, and a margin; the warning gives ten more
  }

  static Ref<StoragePoint> EmptySlot() {
    for (int floor = 1; floor <= HouseManager::Instance->CurrentFloorCount(); ++floor) {
      for (const Ref<StoragePoint>& slot : HouseManager::Instance->GetStoragePointsOnFloor(floor)) {
        if (slot && slot->object().IsActive() && slot->IsLoaded() && !slot->HasBrainrot()) return slot;
      }
    }
    return nullptr;
  }

  Hands hands_;
  Phase phase_ = Phase::Fetch;
  Ref<StoragePoint> slot_;
  int coins_ = 0;
};

}  // namespace

std::unique_ptr<Autoplayer> MakeCollectorPlayer() { return std::make_unique<CollectorPlayer>(); }

}  // namespace tumble::support
