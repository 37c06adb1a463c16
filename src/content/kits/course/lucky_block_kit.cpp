/*
 * Sets up a gift that floats above a pad in the plaza, with one lucky-block component behind two
 * ways in: buttons on the HUD, offered through the pad's panel component, and a trigger round the
 * gift itself. The same component gets the wallet and the label for its timer.
 */
#include "content/kits/course/lucky_block_kit.h"

#include "content/art/scenery.h"
#include "content/art/ui_theme.h"
#include "content/kits/course/solids.h"
#include "course_modes/lucky_block.h"
#include "course_modes/moving_props.h"
#include "shell/widgets/motion.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using course_modes::LuckyBlock;

// Shared by the gift and its trigger, so that what is touched matches what is seen.
constexpr float kEdge = 1.1f;

Model Gift() {
  Model gift;
  // The ribbons are 0.06 m larger than the box, so they stand 0.03 m proud of its faces.
  gift.Box(Vec3(kEdge), {.color = kCoin}, 0.14f)
      .Box({0.26f, kEdge + 0.06f, kEdge + 0.06f}, {.color = kPink})
      .Box({kEdge + 0.06f, kEdge + 0.06f, 0.26f}, {.color = kPink});
  for (const float x : {-0.2f, 0.2f}) {
    gift.Ring(0.16f, 0.12f, {.at = {x, kEdge / 2 + 0.16f, 0}, .color = kPink, .turn = {90, 0, 0}});
  }
  return gift;
}

Object& AddButtons(Rect& hud, LuckyBlock& block) {
  // Beside the player, and clear of the rents' timers below.
  Object& buttons = AddRect(hud.object(), "LuckyButtons", Spot::Centered({310, -40}, {410, 124})).object();
  buttons.SetActive(false);
  // Both buttons fill the same spot and would cover each other, so the block gets each object
  // separately to show one at a time.
  block.ButtonGet = ui::AddButton(buttons, "Open it!", Spot::Fill()).Bind(block, &LuckyBlock::FuncGet).object();
  block.ButtonSkip = ui::AddButton(buttons, "Skip wait", Spot::Fill(), ui::Role::Ad)
                         .Bind(block, &LuckyBlock::ShowReward, shell::reward::kSkipLuckyWait)
                         .object();
  return buttons;
}

}  // namespace

void AddLuckyBlock(Object& plaza, Vec3 foot, Rect& hud, shell::MoneyManager& wallet) {
  Object& pad = AddZone(plaza, "LuckyBlock", foot, {2.8f, 5, 2.8f});
  pad.transform().Rotate({0, 180, 0});
  Show(pad, Model().Cylinder(1.5f, 0.1f, {.color = kCoin, .sides = 24}, 0.03f).Striped(kPanel, 12));
  auto& block = pad.Add<LuckyBlock>();
  block.moneyManager = wallet;
  auto& offer = pad.Add<course::OnOffUIPanel>();
  offer.uipanel = AddButtons(hud, block);
  offer.Autoclose = true;

  // Over the player's head: it takes a jump to touch it.
  Object& touch = AddZone(pad, "Block", kUp * 2.4f, Vec3(kEdge));
  // The trigger spans 2.4 to 3.5 m above the pad. The gift bobs and spins as its child, so the
  // trigger itself stays still.
  touch.Add<course_modes::luckyblockgiver3d>().luckyBlock = block;
  Object& gift = AddModel(touch, "Gift", Gift(), kUp * (kEdge / 2));
  gift.Add<course_modes::OscillateTransform>().enableMove = true;
  auto& spin = gift.Add<shell::RotateObject>();
  spin.Y = 1;
  spin.rotationSpeed = 50;

  Rect& sign = ui::AddSign(pad, "Sign", kUp * 4.55f, {360, 140});
  sign.transform().Rotate({0, -50, 0});  // Also legible to a camera that looks down the course.
  ui::AddHeadline(sign, "Lucky block", Spot::At(anchor::kTop, {}, {360, 64}), 52);
  // Empty until the block writes to it. Despite the field's name, this label belongs to the lucky
  // block's own sign.
  block.timerTextZoneHelicopter = ui::AddHeadline(sign, "", Spot::At(anchor::kBottom, {}, {360, 80}), 66);
  block.timerTextZoneHelicopter->SetColor(kCoin);
}

}  // namespace tumble::kits
