/*
 * Draws a prize wheel and connects its buttons to the controller that spins it. The face is built
 * from a list of sectors and works for any PrizeWheel, while the course's own wheel adds a screen,
 * a panel and an opener round it. Sector numbers are the shared key: number 0 is centred under the
 * pointer when the disc is not turned, and the others follow clockwise. Shapes are added from back
 * to front, so the order of the calls decides what covers what.
 */
#include "content/kits/course/wheel_kit.h"

#include "content/art/ui_theme.h"
#include "content/kits/screen_order.h"
#include "shell/prizes/prize_wheel.h"
#include "shell/widgets/motion.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using shell::MoneyManager;
using shell::RouletteController;

constexpr float kDiameter = 560;

// The position in this list is the sector number that the controller uses. Coin captions are asked
// of CoinsOf with that same number, so a row that moves must take its new number along.
std::array<WheelSector, RouletteController::kSectors> CourseSectors() {
  const auto coins = [](int sector) { return std::to_string(RouletteController::CoinsOf(sector)); };
  return {{{kVip, "⚡", "Speed"},
           {kWater, "🪙", coins(1)},
           {kGo, "💰", coins(2)},
           {kVip, "🧞", "Carpet"},
           {kCoin, "💎", coins(4)},
           {kVip, "🖐", "Hand"},
           {kBlue, "🪙", coins(6)},
           {kPink, "👛", coins(7)}}};
}

Image& AddShape(ui::Parent parent, std::string name, const Spot& spot, Color color, const BoxStyle& style) {
  Image& shape = ui::AddCard(parent, std::move(name), spot, color);
  shape.SetBox(style);
  return shape;
}

// A positive turn about z is counterclockwise, hence the minus. It sets the rotation and does not
// add to it.
void TurnClockwise(const Component& element, float degrees) {
  element.transform().SetLocalRotation(Euler(0, 0, -degrees));
}

// Reads one entry of `sectors` for each sector of the wheel without checking the length, so the
// list must not be shorter.
Rect& AddDisc(Rect& frame, std::span<const WheelSector> sectors) {
  constexpr float kAngle = shell::PrizeWheel::kSectorAngle;
  Rect& disc = AddRect(frame.object(), "Disc", Spot::Fill(18));
  for (int sector = 0; sector < shell::PrizeWheel::kSectors; ++sector) {
    Image& slice = AddShape(disc, "Slice", Spot::Fill(), sectors[sector].color, {.corner = BoxStyle::kRound});
    slice.SetFillDirection(FillDirection::Clockwise);
    slice.SetFill(kAngle / 360);
    // Each slice is a whole circle filled only in part from the top. Turning it back by half a
    // sector centres it: at 45 degrees a sector, slice 0 covers -22.5 to 22.5 and slice 1 goes on
    // to 67.5.
    TurnClockwise(slice, (static_cast<float>(sector) - 0.5f) * kAngle);
  }
  // A spoke crosses the whole disc and marks two borders at once, so half as many are enough. This
  // needs an even number of sectors.
  for (int spoke = 0; spoke < shell::PrizeWheel::kSectors / 2; ++spoke) {
    TurnClockwise(AddShape(disc, "Spoke", Spot::Centered({}, {6, disc.size().y}), kInk, {.corner = 2}),
                  (static_cast<float>(spoke) + 0.5f) * kAngle);
  }
  // A loop of its own, so that no slice or spoke covers a prize. Each prize fills the disc and is
  // turned as a whole, which carries its caption from the top to the right place.
  for (int sector = 0; sector < shell::PrizeWheel::kSectors; ++sector) {
    const WheelSector& look = sectors[sector];
    Rect& prize = AddRect(disc.object(), fmt::format("Sector{}", sector), Spot::Fill());
    // "Speed" has five characters and gets the smaller type, while "Hand" with four keeps the
    // large one.
    const bool word = look.caption.size() > 4;
    ui::AddHeadline(prize, look.caption, Spot::At(anchor::kTop, {0, -24}, {150, 56}), word ? 36 : 46);
    ui::AddIcon(prize, look.emoji, Spot::At(anchor::kTop, {0, -82}, {78, 78}));
    TurnClockwise(prize, static_cast<float>(sector) * kAngle);
  }
  return disc;
}

void AddWheel(Rect& body, shell::PrizeWheel& wheel, std::span<const WheelSector> sectors) {
  Image& frame = AddShape(body, "Wheel", Spot::At(anchor::kLeft, {10, -12}, Vec2(kDiameter)), kSand,
                          {.corner = BoxStyle::kRound, .rim = ui::kRim, .rimColor = kInk});
  // Only the disc is given to the wheel to turn. The pointer, the axle and the hub are children of
  // the frame and stay still.
  wheel.rectTransform = AddDisc(frame.rect(), sectors);
  // A square on its corner.
  TurnClockwise(AddShape(frame, "Pointer", Spot::At(anchor::kTop, {0, 18}, {50, 50}), kWhite,
                         {.corner = 8, .rim = ui::kRim, .rimColor = kInk}),
                45);
  AddShape(frame, "Axle", Spot::Centered({}, {150, 150}), kInk, {.corner = BoxStyle::kRound});
  wheel.spin1Button = ui::AddRoundButton(frame, "Hub", "⭐", Spot::Centered({}, {132, 136}), kGo);
}

void AddSpinButtons(Rect& body, shell::PrizeWheel& wheel, shell::Wallet& wallet) {
  // Rows are 132 high and 152 apart, which leaves 20 between them.
  const auto row = [](float index) { return Spot::At(anchor::kTopRight, {-10, -112 - 152 * index}, {460, 132}); };
  const Spot heading = Spot::At(anchor::kTopRight, {-10, -10}, {460, 90});
  wheel.spintxt = ui::AddText(body, "Try your luck!", heading, 54).object();
  wheel.cooldownText = ui::AddCounter(body, "Wait", "⏰", Spot::At(anchor::kTopRight, {-50, -12}, {380, 84}));
  // The counter's text is one level down, so its parent is taken to reach the clock and the number
  // together. It lies over the heading's place.
  wheel.tt = wheel.cooldownText->object().parent();

  // Bound to nothing here, unlike the two below; the wheel gets the button itself.
  wheel.spinButton = ui::AddButton(body, "Free spin", row(0));
  ui::AddButton(body, fmt::format("Spin {}", shell::PrizeWheel::kSpinPrice), row(1), ui::Role::Coins)
      .Bind(wheel, &shell::PrizeWheel::ForceSpinMON, std::string("Paid"));
  // Goes to the wallet and not to the wheel, with kSpin to say what the reward is for.
  ui::AddButton(body, "Extra spin", row(2), ui::Role::Ad)
      .Bind(wallet, &shell::Wallet::ShowReward, shell::reward::kSpin);
}

}  // namespace

void AddWheelFace(Rect& body, shell::PrizeWheel& wheel, std::span<const WheelSector> sectors, shell::Wallet& wallet) {
  AddWheel(body, wheel, sectors);
  AddSpinButtons(body, wheel, wallet);
}

void AddPrizeWheel(Scene& scene, MoneyManager& wallet) {
  // A canvas of its own, since the pulsing button has it rebuilt every frame.
  Rect& hud = ui::AddScreen(scene, "WheelHud", order::kScene);
  // Above the panel, so that closing that forfeits no spin.
  auto& wheel = AddRect(hud.object(), "PrizeWheel", Spot::Fill()).object().Add<RouletteController>();
  wheel.spinSpeed = 1008;  // Fourteen whole turns.
  wheel.moneyManager = wallet;
  // The wheel and the wallet each refer to the other, so both have to be set.
  wallet.rouletteController = wheel;

  const ui::Panel panel = ui::AddPanel(wheel, "Prize wheel", {1170, 770});
  AddWheelFace(panel.body, wheel, CourseSectors(), wallet);

  // Sits to the left of the trails button in the same row: 116 wide, with 16 between them.
  Button& opener = ui::AddRoundButton(hud, "OpenWheel", "🎡", Spot::At(anchor::kTopLeft, {0, -384}, {116, 116}));
  opener.Bind(panel.Opener()).object().Add<shell::UIObjectPulse>().targetButton = opener.object();
}

}  // namespace tumble::kits
