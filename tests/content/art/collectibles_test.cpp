#include "content/art/collectibles.h"

#include <set>

#include "platform/graphics/sprite_library.h"
#include "support/test_game.h"

namespace tumble::art::collectibles {
namespace {

TEST(Collectibles, EachOfTheTwentyFourKeysHasItsOwnModelAndPicture) {
  support::TestGame game([](Scene&) {});
  RegisterPictures();
  std::set<std::string_view> keys;
  size_t smallest = SIZE_MAX, largest = 0;
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    for (const std::string_view key : Keys()[rarity]) {
      SCOPED_TRACE(key);
      keys.insert(key);
      EXPECT_EQ(key.find_first_of(",|:"), std::string_view::npos) << "the store splits on these";
      EXPECT_EQ(RarityOf(key), rarity);
      const Model model = Look(key);
      const size_t size = model.data().vertices.size();
      smallest = std::min(smallest, size);
      largest = std::max(largest, size);
      const auto load = SpriteLibrary::Load(std::string(key));
      game.Frames(1);
      EXPECT_TRUE(load->Succeeded()) << load->error();
    }
  }
  EXPECT_EQ(keys.size(), 24u);
  EXPECT_GT(smallest, 200u);
  EXPECT_EQ(RarityOf("no_such_thing"), -1);
  EXPECT_TRUE(Look("no_such_thing").data().vertices.empty());
}

}  // namespace
}  // namespace tumble::art::collectibles
