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

struct SectorLook {
  Color color;
  const char* emoji;
  const char* booster = nullptr;
};

constexpr std::array<SectorLook, RouletteController::kSectors> kSectorLooks{{{kVip, "⚡", "Speed"},
                                                                             {kWater, "🪙"},
                                                                             {kGo, "💰"},
                                                                             {kVip, "🧞", "Carpet"},
                                                                             {kCoin, "💎"},
                                                                             {kVip, "🖐", "Hand"},
                                                                             {kBlue, "🪙"},
                                                                             {kPink, "👛"}}};

Image& AddShape(ui::Parent parent, std::string name, const Spot& spot, Color color, const BoxStyle& style) {
  Image& shape = ui::AddCard(parent, std::move(name), spot, color);
  shape.SetBox(style);
  return shape;
}

void TurnClockwise(const Component& element, float degrees) {
  element.transform().SetLocalRotation(Euler(0, 0, -degrees));
}

Rect& AddDisc(Rect& frame) {
  constexpr float kAngle = RouletteController::kSectorAngle;
  Rect& disc = AddRect(frame.object(), "Disc", Spot::Fill(18));
  for (int sector = 0; sector < RouletteController::kSectors; ++sector) {
    Image& slice = AddShape(disc, "Slice", Spot::Fill(), kSectorLooks[sector].color, {.corner = BoxStyle::kRound});
    slice.SetFillDirection(FillDirection::Clockwise);
    slice.SetFill(kAngle / 360);
    TurnClockwise(slice, (static_cast<float>(sector) - 0.5f) * kAngle);
  }
  for (int spoke = 0; spoke < RouletteController::kSectors / 2; ++spoke) {
    TurnClockwise(AddShape(disc, "Spoke", Spot::Centered({}, {6, disc.size().y}), kInk, {.corner = 2}),
                  (static_cast<float>(spoke) + 0.5f) * kAngle);
  }
  for (int sector = 0; sector < RouletteController::kSectors; ++sector) {
    const SectorLook& look = kSectorLooks[sector];
    Rect& prize = AddRect(disc.object(), fmt::format("Sector{}", sector), Spot::Fill());
    const std::string caption = look.booster ? look.booster : std::to_string(RouletteController::CoinsOf(sector));
    ui::AddHeadline(prize, caption, Spot::At(anchor::kTop, {0, -24}, {150, 56}), look.booster ? 36 : 46);
    ui::AddIcon(prize, look.emoji, Spot::At(anchor::kTop, {0, -82}, {78, 78}));
    TurnClockwise(prize, static_cast<float>(sector) * kAngle);
  }
  return disc;
}

void AddWheel(Rect& body, RouletteController& wheel) {
  Image& frame = AddShape(body, "Wheel", Spot::At(anchor::kLeft, {10, -12}, Vec2(kDiameter)), kSand,
                          {.corner = BoxStyle::kRound, .rim = ui::kRim, .rimColor = kInk});
  wheel.rectTransform = AddDisc(frame.rect());
  // A square on its corner.
  TurnClockwise(AddShape(frame, "Pointer", Spot::At(anchor::kTop, {0, 18}, {50, 50}), kWhite,
                         {.corner = 8, .rim = ui::kRim, .rimColor = kInk}),
                45);
  AddShape(frame, "Axle", Spot::Centered({}, {150, 150}), kInk, {.corner = BoxStyle::kRound});
  wheel.spin1Button = ui::AddRoundButton(frame, "Hub", "⭐", Spot::Centered({}, {132, 136}), kGo);
}

void AddSpinButtons(Rect& body, RouletteController& wheel, MoneyManager& wallet) {
  const auto row = [](float index) { return Spot::At(anchor::kTopRight, {-10, -112 - 152 * index}, {460, 132}); };
  const Spot heading = Spot::At(anchor::kTopRight, {-10, -10}, {460, 90});
  wheel.spintxt = ui::AddText(body, "Try your luck!", heading, 54).object();
  wheel.cooldownText = ui::AddCounter(body, "Wait", "⏰", Spot::At(anchor::kTopRight, {-50, -12}, {380, 84}));
  wheel.tt = wheel.cooldownText->object().parent();

  wheel.spinButton = ui::AddButton(body, "Free spin", row(0));
  ui::AddButton(body, fmt::format("Spin {}", RouletteController::kSpinPrice), row(1), ui::Role::Coins)
      .Bind(wheel, &RouletteController::ForceSpinMON, std::string("Paid"));
  ui::AddButton(body, "Extra spin", row(2), ui::Role::Ad).Bind(wallet, &MoneyManager::ShowReward, shell::reward::kSpin);
}

}  // namespace

void AddPrizeWheel(Scene& scene, MoneyManager& wallet) {
  // A canvas of its own, since the pulsing button has it rebuilt every frame.
  Rect& hud = ui::AddScreen(scene, "WheelHud", order::kScene);
  // Above the panel, so that closing that forfeits no spin.
  auto& wheel = AddRect(hud.object(), "PrizeWheel", Spot::Fill()).object().Add<RouletteController>();
  wheel.spinSpeed = 1008;  // Fourteen whole turns.
  wheel.moneyManager = wallet;
  wallet.rouletteController = wheel;

  const ui::Panel panel = ui::AddPanel(wheel, "Prize wheel", {1170, 770});
  AddWheel(panel.body, wheel);
  AddSpinButtons(panel.body, wheel, wallet);

  Button& opener = ui::AddRoundButton(hud, "OpenWheel", "🎡", Spot::At(anchor::kTopLeft, {0, -384}, {116, 116}));
  opener.Bind(panel.Opener()).object().Add<shell::UIObjectPulse>().targetButton = opener.object();
}

}  // namespace tumble::kits
