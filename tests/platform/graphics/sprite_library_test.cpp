/*
 * Registers makers under keys, loads them and checks how the handles end. Load() only queues a
 * request: the handle is not done until a frame has run, and then it holds either a sprite or an
 * error.
 */
#include "platform/graphics/sprite_library.h"

#include "support/test_game.h"

namespace tumble {
namespace {

TEST(SpriteLibrary, DeliversOnALaterFrameAndFailsForAnUnknownKeyOrABrokenMaker) {
  support::TestGame game([](Scene&) {});
  int made = 0;
  SpriteLibrary::Register("ok", [&] {
    ++made;
    return Sprite{.texture = Assets::Create<Texture>(Bitmap({1, 1}))};
  });
  // A sprite without a texture counts as a failure, though its maker returned normally.
  SpriteLibrary::Register("blank", [] { return Sprite{}; });
  // The return type has to be written out, as a lambda that only throws would otherwise return
  // void.
  SpriteLibrary::Register("throws", []() -> Sprite { throw std::runtime_error("bad pixels"); });

  const auto ok = SpriteLibrary::Load("ok");
  const auto unknown = SpriteLibrary::Load("missing");
  const auto blank = SpriteLibrary::Load("blank");
  const auto broken = SpriteLibrary::Load("throws");
  const auto released = SpriteLibrary::Load("ok");
  EXPECT_FALSE(ok->IsDone());
  EXPECT_FALSE(ok->Succeeded());
  // Released before the frame runs, this request still ends as done, but without success.
  released->Release();
  game.Frames(1);

  EXPECT_TRUE(ok->IsDone() && ok->Succeeded());
  EXPECT_TRUE(ok->sprite().texture);
  EXPECT_EQ(unknown->error(), "no picture has the key \"missing\"");
  EXPECT_FALSE(blank->Succeeded());
  EXPECT_EQ(broken->error(), "bad pixels");
  EXPECT_TRUE(released->IsDone() && !released->Succeeded());
  EXPECT_EQ(made, 1) << "a released load makes nothing";
  EXPECT_TRUE(SpriteLibrary::Has("ok"));
  EXPECT_FALSE(SpriteLibrary::Has("missing"));
}

}  // namespace
}  // namespace tumble
