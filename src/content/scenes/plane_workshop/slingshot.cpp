// The slingshot at the end of the runway, and its upgrade card.
#include "plane_flight/launch/slingshot.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/launch/slingshot_upgrades.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"

namespace tumble::scenes::workshop {
namespace {

using namespace art;
using namespace art::palette;

constexpr float kPoleX = 13;
constexpr float kPoleZ = 36;
constexpr float kPoleHeight = 6;

/// Five ropes, a colour for each five levels.
constexpr std::array kRopeColors{Color::Hex(0x9A6633), Color::Hex(0xE0523A), Color::Hex(0x3A8FE0), Color::Hex(0x9B59D0),
                                 Color::Hex(0xF2C230)};

void AddPoles(Scene& scene, plane_flight::SlingshotController& slingshot) {
  for (const float x : {-kPoleX, kPoleX}) {
    Model post;
    post.Cylinder(0.35f, kPoleHeight, {.at = {0, kPoleHeight / 2, 0}, .color = kPanel, .sides = 10}, 0.1f)
        .Cylinder(0.55f, 0.5f, {.at = {0, kPoleHeight, 0}, .color = kCoin, .sides = 10}, 0.1f);
    // The plane passes between them: they carry no collider.
    Object& pole = scene.Add(x < 0 ? "LeftPole" : "RightPole", {x, kDeckY, kPoleZ});
    AddModel(pole, "Post", post);
    Object& tie = pole.AddChild("Tie", {0, kPoleHeight, 0});
    (x < 0 ? slingshot.leftPole : slingshot.rightPole) = pole;
    (x < 0 ? slingshot.leftPoleAttachmentPoint : slingshot.rightPoleAttachmentPoint) = tie;
  }
  slingshot.rotationTargetPoint = scene.Add("SlingshotAim", {0, kDeckY + 2, 70});
  Object& pose = scene.Add("SlingshotCamera", {0, 114, 6});
  pose.transform().SetRotation(Euler(40, 0, 0));
  slingshot.slingshotCameraPosition = pose;
  slingshot.cameraTransitionDuration = 0.45f;
}

void AddUpgradeCard(const Site& site, plane_flight::SlingshotUpgradeSystem& upgrades, const Spot& opener) {
  const ui::Panel panel = ui::AddPanel(site.hud, "Slingshot", {760, 520}, {.band = kGo});
  site.builder.blockingUIPanels.emplace_back(panel.root.Get<Rect>());
  Button& open = ui::AddRoundButton(site.hud, "Slingshot", "🎯", opener, kGo);
  open.Bind(panel.Opener());
  site.Blocks(open);

  ui::AddText(panel.body, "Pull further, fly faster!", Spot::At(anchor::kTop, {0, -10}, {700, 56}), 40);
  upgrades.levelText = ui::AddHeadline(panel.body, "1/25", Spot::At(anchor::kTop, {0, -74}, {300, 70}), 58);
  for (int i = 0; i < 5; ++i) {
    Image& pip = ui::AddCard(panel.body, fmt::format("Pip{}", i),
                             Spot::At(anchor::kTop, {-160.0f + 80 * i, -170}, {60, 36}), upgrades.inactiveColor);
    upgrades.upgradeImages[i] = pip;
  }
  Button& buy = ui::AddButton(panel.body, "100", Spot::At(anchor::kBottom, {0, 24}, {320, 110}), ui::Role::Coins);
  buy.object().name = "UpgradeSlingshot";
  upgrades.upgradeButton = buy;
  // The price comes after the coin badge's icon.
  upgrades.priceText = buy.face->object().GetAllBelow<Label>(Search::IncludeInactive).back();
  upgrades.buttonImage = buy.object().Get<Image>();
  upgrades.uiEffectParent = buy.rect();
  upgrades.effectSprites = {EmojiSprite("⭐"), EmojiSprite("✨")};
  for (const Color color : kRopeColors) upgrades.ropeMaterials.push_back(Assets::Create<Material>(color));
}

}  // namespace

void AddSlingshot(const Site& site, plane_flight::FlightController& flight, const Spot& opener) {
  Object& holder = site.scene.Add("Slingshot");
  auto& slingshot = holder.Add<plane_flight::SlingshotController>();
  slingshot.flightController = flight;
  flight.slingshotController = slingshot;
  AddPoles(site.scene, slingshot);
  // The building controls and the flight's go while the plane is pulled; the power bar stands outside them.
  slingshot.mobileUIRoot = site.hud.object().Find("MobileUI");
  Slider& power = ui::AddBar(site.hud, "SlingshotPower", Spot::At(anchor::kBottom, {0, 160}, {620, 56}), kCoin);
  power.object().SetActive(false);
  site.panels.slingshotPowerSlider = power;
  // Over the bar, so that it comes and goes with it.
  ui::AddHeadline(power, "Drag the plane back, then let go!", Spot::At(anchor::kTop, {0, 84}, {900, 72}), 54)
      .object()
      .name = "PullHint";

  // On an object that never switches off, or the stored level would wait for the card to open.
  auto& upgrades = holder.Add<plane_flight::SlingshotUpgradeSystem>();
  upgrades.slingshotController = slingshot;
  upgrades.moneyManager = site.wallet;
  upgrades.upgradeSound = sounds::Reward();
  upgrades.audioSource = holder.Add<AudioSource>();
  site.wallet.upgradeSystem = upgrades;
  AddUpgradeCard(site, upgrades, opener);
}

}  // namespace tumble::scenes::workshop
