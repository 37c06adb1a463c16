#include "course_modes/helicopter.h"

#include "support/plaza_game.h"

namespace tumble::course_modes {
namespace {

TEST(Helicopter, IsBoughtFlownLeftAndBoardedAgain) {
  support::PlazaGame game(50'000);
  auto& manager = game.The<Helicoptermanager>();
  const Vec3 stand = manager.StartPointHelicopter->transform().position();
  const Vec3 exit = manager.Palka->transform().position();
  const auto flown = [&] { return manager.heicon->transform().position() - stand; };
  const auto walkIn = [&] {
    game.PlacePlayer(exit);
    game.Stick({1, 0});
    game.Wait(0.8f);
    game.Stick({0, 0});
    game.Wait(1.5f);
    return manager.IsFlying();
  };
  EXPECT_FALSE(walkIn());
  game.TapWhenThere("Keep for 50K");
  ASSERT_TRUE(walkIn());

  auto& controls = game.The<ControlPanel>();
  for (bool* held : {&controls.up, &controls.forward}) {
    *held = true;
    game.Wait(2);
    *held = false;
  }
  game.Wait(4);
  EXPECT_LT(Distance(flown(), {30, 12, 0}), 1);

  game.TapWhenThere("Get out");
  game.Wait(3.5f);
  EXPECT_LT(Distance(game.Player()->transform().position(), exit), 0.2f);
  ASSERT_TRUE(walkIn());
  EXPECT_LT(Length(flown()), 0.2f);
}

}  // namespace
}  // namespace tumble::course_modes
