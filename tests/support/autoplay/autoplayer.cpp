#include "support/autoplay/autoplayer.h"

namespace tumble::support {
namespace {

/// For a scene whose goal is only to be looked at.
class Onlooker : public Autoplayer {
 public:
  void Play(Driver& game) override { game.Frames(); }
  bool IsFinished() const override { return false; }
};

}  // namespace

std::unique_ptr<Autoplayer> AutoplayerFor(const Scene& scene) {
  if (scene.name() == "Menu") return MakeMenuPlayer();
  if (scene.name() == "ProvingGround") return std::make_unique<Onlooker>();
  throw std::runtime_error("no autoplayer knows the scene " + scene.name());
}

AutoplayResult Autoplay(Driver& game, float seconds) {
  game.Boot();
  const auto player = AutoplayerFor(Scene::Active());
  const double startedAt = Time::PreciseReal();
  const auto elapsed = [&] { return static_cast<float>(Time::PreciseReal() - startedAt); };
  while (!player->IsFinished() && elapsed() < seconds) player->Play(game);
  game.Stick({});
  return {player->IsFinished(), elapsed(), player->Deaths()};
}

}  // namespace tumble::support
