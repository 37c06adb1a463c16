// The flight from the runway: the plane's movers and camera, the start button, the flight's controls and the crash's
// result panel.
#include "content/art/sounds.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_flight/fall_guard.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/impacts.h"
#include "plane_flight/plane/attitude.h"
#include "plane_flight/plane/plane_mover.h"
#include "plane_flight/plane/plane_stats.h"
#include "plane_flight/plane_camera.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "services/ads/ad_service.h"
#include "shell/wallet/goods.h"

namespace tumble::scenes::workshop {
namespace {

using namespace art;
using namespace art::palette;
using namespace plane_flight;

constexpr Vec3 kTakeoffAt{0, kDeckY + 2, 32};
constexpr Vec2 kRound = ui::kRoundSize;

/// The plane flies on its own movers: no gravity, and no spin from a touch.
void AddMovers(Object& holder, FlightController& flight) {
  Body& body = holder.Add<Body>();
  body.usesGravity = false;
  body.frozenRotation = glm::bvec3(true);
  auto& mover = holder.Add<MoveController>();
  mover.root = holder;
  mover.mapMask = plane_build::layers::Map();
  // The steering reads the plane's figures, which its tail fins raise. The bank and the tilt take their rate from
  // the roll speed as they are created, before any part is counted: the bare plane's.
  auto& stats = *holder.Get<PlaneManager>();
  stats.rollSpeed = stats.statsConfig->baseRollSpeed;
  auto& yaw = holder.Add<YPlaneRotate>();
  auto& roll = holder.Add<ZPlaneRotate>();
  auto& pitch = holder.Add<XPlaneRotate>();
  yaw.flightController = roll.flightController = pitch.flightController = flight;
  yaw.planeManager = roll.planeManager = pitch.planeManager = stats;
  holder.Add<AntiTunnelSweep>();
  flight.moveController = mover;
  flight.fallController = holder.Add<FallController>();
  flight.yPlaneRotate = yaw;
  flight.zPlaneRotate = roll;
  flight.xPlaneRotate = pitch;
  flight.planeParent = holder;
  flight.planeManager = stats;
}

/// Behind and above the plane, off until there is a flight to follow.
void AddFlightCamera(Object& holder, FlightController& flight) {
  Object& rig = *holder.Find("FlightCamera");
  auto& camera = rig.Add<Camera>();
  camera.farPlane = 1800;
  auto& follow = rig.Add<CameraController>();
  follow.target = holder;
  follow.flightController = flight;
  follow.yPlaneRotate = holder.Get<YPlaneRotate>();
  follow.maxDistance = 45;
  flight.cameraController = follow;
}

/// Fuel, speed and distance along the top; turbo and rocket on the right, the way back on the left.
void AddFlightPanel(const Site& site, FlightController& flight) {
  Rect& view = AddRect(*site.hud.object().Find("MobileUI"), "FlightUI", Spot::Fill());
  view.object().SetActive(false);
  site.panels.flightUI = view.object();

  // Narrow enough to sit between the way back and the purse on a 4:3 screen, and below the banner ad.
  Image& top = ui::AddCard(view, "Gauges", Spot::At(anchor::kTop, {0, -kBannerCorner.y - 20}, {600, 150}),
                           kPanel.WithAlpha(0.85f));
  top.takesHits = false;
  ui::AddIcon(top, "⛽", Spot::At(anchor::kTopLeft, {14, -14}, {60, 60}));
  site.panels.fuelSlider = ui::AddBar(top, "Fuel", Spot::At(anchor::kTopLeft, {84, -22}, {290, 44}), kGo);
  site.panels.speedText =
      ui::AddText(top, "0 km/h", Spot::At(anchor::kTopRight, {-14, -12}, {200, 64}), 44, anchor::kRight);
  site.panels.distanceText = ui::AddHeadline(top, "0 m", Spot::At(anchor::kBottom, {0, 6}, {600, 70}), 58);

  Button& turbo = ui::AddRoundButton(view, "Turbo", "🔥", Spot::At(anchor::kBottomRight, {-60, 420}, kRound), kGo);
  site.panels.boostButton = turbo;  // Bound by the panel's own code.
  Button& rocket = ui::AddRoundButton(view, "Rocket", "🚀", Spot::At(anchor::kBottomRight, {-60, 270}, kRound));
  rocket.Bind(flight, &FlightController::ActivateRocket);
  site.panels.rocketBtn = rocket.object();
  rocket.object().SetActive(false);
  // Below the gauges' row, which is full on a 4:3 screen.
  Button& back = ui::AddButton(view, "Return", Spot::At(anchor::kTopLeft, {40, -200}, {260, 110}), ui::Role::Plain);
  back.object().name = "ReturnBtn";
  // The coins of the flight so far are banked on the way back, or they would be lost.
  back.Bind(flight, &FlightController::AddMoneylazy);
  back.Bind(flight, &FlightController::ReturnToBuild);
  site.panels.ReturnBtn = back;
}

/// The doubling ad's offer on the crash panel: it names what it banks each time the panel opens on a flight's coins.
/// Once the ad has paid there is nothing left to bank, so the offer goes and the plane comes back to be built on.
class DoublePayOffer : public Component {
 public:
  Ref<plane_build::MoneyManagerBP> wallet;
  Ref<FlightController> flight;
  Ref<Button> button;

 private:
  void OnEnable() override {
    button->object().SetActive(true);
    ui::LabelOf(*button).SetText(fmt::format("+{} 🪙", wallet->PayOf(2)));
    // After the wallet, which banks the coins as it hears of the reward.
    if (services::AdMobService::Instance) {
      services::AdMobService::Instance->OnUserEarnedReward.Subscribe(*this, &DoublePayOffer::Paid);
    }
  }
  void OnDisable() override {
    if (services::AdMobService::Instance) services::AdMobService::Instance->OnUserEarnedReward.Unsubscribe(*this);
  }
  void Paid(int rewardId) {
    if (rewardId != shell::reward::kDoubleFlightPay) return;
    button->object().SetActive(false);
    flight->ReturnToBuild();
  }
};

/// What the flight came to, and the coins: banked as they are, or twice over for an ad.
void AddCrashPanel(const Site& site, FlightController& flight) {
  const ui::Panel panel = ui::AddPanel(site.hud, "Crash", {760, 620}, {.band = kCoin, .closesItself = false});
  panel.title.SetText("Crashed!");
  panel.close.object().SetActive(false);
  flight.CrushUi = panel.root;
  flight.crashDistanceText = ui::AddHeadline(panel.body, "0 m", Spot::At(anchor::kTop, {0, -6}, {680, 96}), 80);
  // The best flight so far, and the coins that this one earned, each on a card with its icon.
  Image& best = ui::AddCard(panel.body, "Best", Spot::At(anchor::kTop, {-170, -118}, {320, 120}));
  ui::AddIcon(best, "🏆", Spot::At(anchor::kLeft, {16, 0}, {72, 72}));
  ui::AddText(best, "Record", Spot::At(anchor::kTopRight, {-16, -8}, {210, 44}), 34, anchor::kRight);
  flight.crashRecordText =
      ui::AddText(best, "0 m", Spot::At(anchor::kBottomRight, {-16, 10}, {210, 56}), 46, anchor::kRight);
  Image& earned = ui::AddCard(panel.body, "Earned", Spot::At(anchor::kTop, {170, -118}, {320, 120}));
  ui::AddIcon(earned, "🪙", Spot::At(anchor::kLeft, {16, 0}, {72, 72}));
  ui::AddText(earned, "Coins", Spot::At(anchor::kTopRight, {-16, -8}, {210, 44}), 34, anchor::kRight);
  flight.crashEarnedText =
      ui::AddText(earned, "0", Spot::At(anchor::kBottomRight, {-16, 10}, {210, 56}), 46, anchor::kRight);
  Button& collect = ui::AddButton(panel.body, "Collect", Spot::At(anchor::kBottom, {-170, 24}, {300, 110}));
  collect.Bind(flight, &FlightController::AddMoneylazy);
  collect.Bind(flight, &FlightController::ReturnToBuild);
  collect.Bind(site.wallet, &plane_build::MoneyManagerBP::hhh);
  // Only the ad: its reward banks twice and brings the plane back, so a failed ad loses nothing.
  Button& twice = ui::AddButton(panel.body, "x2", Spot::At(anchor::kBottom, {170, 24}, {300, 110}), ui::Role::Ad);
  auto& offer = panel.root.Add<DoublePayOffer>();
  offer.wallet = site.wallet;
  offer.flight = flight;
  offer.button = twice;
  twice.Bind(site.wallet, &plane_build::MoneyManagerBP::ShowReward, shell::reward::kDoubleFlightPay);
  site.Blocks(panel.root);
}

/// Fills the space below the canyon's floor: a plane that falls out of the sky ends its flight there.
void AddCrashVolume(Scene& scene) {
  Object& below = scene.Add("BelowTheCanyon", {0, -50, 0});
  below.Add<BoxCollider>(Vec3(4000, 100, 60000)).SetTrigger(true);
  below.Add<CrashTriggerPlayer>();
}

}  // namespace

void AddFlight(const Site& site, Object& holder, FlightController& flight) {
  AddMovers(holder, flight);
  AddFlightCamera(holder, flight);
  flight.takeoffPoint = site.scene.Add("TakeoffPoint", kTakeoffAt);
  flight.uiManager = site.panels;
  flight.moneyManager = site.wallet;
  flight.playerCharacter = site.walker;
  flight.playerCheck = site.walker.Get<PlayerCheckBP>();
  flight.balloonPrefab = Balloon();
  flight.recordSound = sounds::Reward();
  auto& roar = holder.Add<AudioSource>();
  roar.clip = sounds::Roar();
  roar.loops = true;
  roar.volume = 0.6f;
  flight.turboAudioSource = roar;
  AddFlightPanel(site, flight);
  AddCrashPanel(site, flight);
  AddCrashVolume(site.scene);

  // Above the confirm button and, in delete mode, the way to clear all.
  Button& start =
      ui::AddButton(*site.panels.buildUI->Get<Rect>(), "Fly!", Spot::At(anchor::kBottomRight, {-150, 664}, {300, 124}));
  start.object().name = "StartFlight";
  start.Bind(flight, &FlightController::StartFlight);
  flight.Startbtn = start;
  site.Blocks(start);
}

/// The workshop's round buttons, the coin store's among them, and the walker's own controls belong to building: they go
/// with it while the plane flies. The stick stays, under what the slingshot hides, for it steers the plane too; the
/// coins stay in sight.
void MoveIntoBuilding(const Site& site) {
  static constexpr std::array kWalking{"Jump", "CameraMode", "Zoom"};
  static constexpr std::array kOpeners{"Menu", "PartShop", "Slots", "OpenWheel", "Slingshot", "Coins"};
  Object& hud = site.hud.object();
  std::vector<Object*> moving;
  for (Object* child : hud.children()) {
    const bool opener = std::ranges::count(kOpeners, child->name) && child->Get<Button>();
    if (opener || std::ranges::count(kWalking, child->name)) moving.push_back(child);
  }
  for (Object* control : moving) control->SetParent(*site.panels.buildUI, Keep::LocalPose);
  // Beneath the buttons, as it was: its pad takes the lower left quarter.
  Object& stick = *hud.Find("Stick");
  stick.SetParent(*hud.Find("MobileUI"), Keep::LocalPose);
  stick.SetSiblingIndex(0);
}

}  // namespace tumble::scenes::workshop
