/*
 * Chooses the player that suits a scene and runs it until it finishes or its time is up. Autoplay
 * boots the game before AutoplayerFor inspects the active scene, then calls Play repeatedly, and
 * calls Stop at the end so that the player can release its input.
 */
#include "support/autoplay/autoplayer.h"

#include "collect_steal/house/house_manager.h"
#include "content/kits/course/route.h"
#include "course_modes/jump_towers.h"
#include "course_modes/lobby/timed_levels.h"
#include "plane_build/build_manager.h"
#include "wizard_arena/spells.h"

namespace tumble::support {
namespace {

/// For a scene whose goal is only to be looked at.
class Onlooker : public Autoplayer {
 public:
  void Play(Driver& game) override { game.Frames(); }
  bool IsFinished() const override { return false; }
};

}  // namespace

bool Autoplayer::TapIfThere(Driver& game, std::string_view name) {
  const auto buttons = game.Buttons();
  const auto found = std::ranges::find(buttons, name, &PressableButton::name);
  if (found == buttons.end()) return false;
  game.Tap(found->point);
  game.Wait(1);
  return true;
}

// The first match wins, so the order decides for a scene that holds several of these managers. The
// arena's system is also found while inactive.
std::unique_ptr<Autoplayer> AutoplayerFor(const Scene& scene) {
  if (scene.name() == "Menu") return MakeMenuPlayer();
  if (scene.Find<course_modes::PlusToJumpManager>()) return MakeTowerPlayer();
  if (scene.Find<course_modes::GameManager>()) return MakeLobbyPlayer();
  if (scene.Find<kits::CourseRoute>()) return MakeCoursePlayer();
  if (scene.Find<plane_build::Build_Manager>()) return MakeWorkshopPlayer();
  if (scene.Find<collect_steal::HouseManager>()) return MakeCollectorPlayer();
  if (scene.Find<wizard_arena::AbilitySystem>(Search::IncludeInactive)) return MakeArenaPlayer();
  if (scene.name() == "ProvingGround") return std::make_unique<Onlooker>();
  throw std::runtime_error("no autoplayer knows the scene " + scene.name());
}

AutoplayResult Autoplay(Driver& game, float seconds) {
  game.Boot();
  const auto player = AutoplayerFor(Scene::Active());
  const double startedAt = Time::PreciseReal();
  // Real time, so a game that stops its own clock still reaches the limit. It is checked between
  // calls to Play, so a long call can overrun it.
  const auto elapsed = [&] { return static_cast<float>(Time::PreciseReal() - startedAt); };
  while (!player->IsFinished() && elapsed() < seconds) player->Play(game);
  player->Stop(game);
  return {player->IsFinished(), elapsed(), player->Deaths()};
}

}  // namespace tumble::support
