/*
 * Checks how a key gives a tag, how a spawned copy finds its catalogue entry, and what marking an
 * object as a part writes to it and its child.
 */
#include "plane_build/parts.h"

#include "support/test_game.h"

namespace tumble::plane_build {
namespace {

TEST(Parts, TagsFollowTheKey) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Seat", "Seat"},    {"BotSeat", "Part"}, {"Propeller 1", "Propeller"}, {"Propeller 2", "Propeller"},
      {"Krilo 1", "Part"}, {"Cube", "Part"},
  };
  for (const auto& [key, tag] : cases) EXPECT_EQ(TagFor(key), tag) << key;
}

TEST(Parts, APartIsKnownByItsTemplatesNameAlone) {
  support::TestGame game([](Scene&) {});
  auto& wing = Assets::Create<ItemConfig>();
  wing.itemType = parts::kKrilo1;
  wing.prefab = {std::string(parts::kKrilo1), [](Object&) {}};
  wing.size = {3, 1, 1};
  const Ref<ItemConfig> catalogue[] = {wing};

  Object& copy = Spawn(wing.prefab);
  EXPECT_EQ(FindConfig(catalogue, copy), Ref(wing));
  EXPECT_EQ(FindConfig(catalogue, parts::kKrilo1), Ref(wing));
  EXPECT_EQ(wing.Cells(), IVec3(3, 1, 1));

  copy.name = "Wing";
  EXPECT_FALSE(FindConfig(catalogue, copy)) << "a renamed part is nobody's";
  EXPECT_FALSE(FindConfig(catalogue, "Krilo 2"));

  // The child must exist before the marking, which hands the part layer down to it.
  copy.AddChild("Tip");
  // The tag follows the key passed here, not the template: a copy of Krilo 1 becomes a propeller.
  MarkAsPart(copy, {1, 0, 2}, parts::kPropeller1);
  EXPECT_EQ(copy.tag, "Propeller");
  EXPECT_EQ(copy.Get<PlacedPart>()->minIndex, IVec3(1, 0, 2));
  EXPECT_EQ(copy.Find("Tip")->layer(), layers::Part());
}

}  // namespace
}  // namespace tumble::plane_build
