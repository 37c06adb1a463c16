/*
 * Builds the pads that hand out boosters: speed, jump boots, the carpet and the two hands. One
 * Offer row describes a booster and feeds its pad's model, name, panel and timer. AddPad ties a
 * pad to the player's controller, wallet and sounds; AddOffer then adds what a priced pad needs,
 * while the free pads do without it. Priced pads and their panels are entered in the wallet, which
 * the panels' buttons call. The player's check must already have its wallet and sound manager,
 * since pads take both from it.
 */
#include "content/kits/course/booster_pads.h"

#include "content/art/characters/hand_models.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/kits/course/solids.h"
#include "content/kits/wallet_kit.h"
#include "course/player/carpet.h"
#include "course/player/player_check.h"
#include "course/player/walking_controller.h"
#include "course_modes/boosters.h"
#include "course_modes/moving_props.h"
#include "course_modes/slap/slap_hands.h"
#include "shell/skins/accessories.h"
#include "shell/sound.h"
#include "shell/widgets/motion.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using namespace course_modes;
using shell::AccessoriesSkin;
using shell::MoneyManager;

/// Metres: a hand as it is worn is too small to read from across the plaza.
constexpr float kHandOnPadSize = 1.3f;

// On a panel `rewardId` goes to ShowReward, `shopType` to BuySomething, and `give` runs as the
// callback of the store sale, so the three have to name the same goods.
struct Offer {
  const char* title;
  const char* emoji;
  Color color;
  int rewardId;
  const char* shopType;
  shell::Booster goods;
  void (MoneyManager::*give)(shell::Paid);
  // From the middle of the bottom edge. Timers are 210 wide and their places 240 apart, so -360,
  // -120 and 120 leave 30 between them. The hands get no timer and leave this at 0.
  float timerX;
  int handKind = -1;  ///< A hand's own model turns above its pad, in place of the emoji.
};

constexpr Offer kSpeed{
    "Speed pad", "⚡", kBlue, shell::reward::kSpeedRent, "s", shell::kSpeedPad, &MoneyManager::GiveSpeed, -120};
constexpr Offer kBoots{
    "Jump boots", "👢", kPink, shell::reward::kJumpRent, "j", shell::kJumpBoots, &MoneyManager::GiveJump, 120};
constexpr Offer kCarpet{
    "Magic carpet", "🧞", kVip, shell::reward::kCarpetRent, "k", shell::kCarpet, &MoneyManager::GiveKovrik, -360};
constexpr Offer kHand{"Golden glove",          "🥊", kCoin, shell::reward::kHandRent, "r", shell::kSlapHand,
                      &MoneyManager::GiveRuka, 0,      1};
constexpr Offer kClub{"Club", "🏏", kWood, shell::reward::kClubRent, "d", shell::kClub, &MoneyManager::GiveDubinka,
                      0,      2};

/// That piece of footwear on every skin.
std::vector<Ref<Object>> Footwear(const course::PlayerCheck& player, Ref<Object> AccessoriesSkin::*kind) {
  std::vector<Ref<Object>> all;
  for (const auto& skin : player.MeshPlayer->GetAllBelow<AccessoriesSkin>(Search::IncludeInactive))
    all.push_back((*skin).*kind);
  return all;
}

Object& AddPadZone(Object& parent, Vec3 foot, float size, const Offer& offer) {
  Object& zone = AddZone(parent, offer.title, foot, {size, 2, size});
  const Model disc = Model()
                         .Cylinder(size / 2, 0.16f, {.color = offer.color, .sides = 24}, 0.04f)
                         .Ring(size / 2, 0.2f, {.color = kPanel, .sides = 24});
  Show(zone, disc, materials::Glowing());
  if (offer.handKind >= 0) {
    // Turning about its own middle, and as big as the pad's sign would be.
    Mesh& hand = art::HandMesh(offer.handKind);
    const Vec3 extent = hand.bounds().Size();
    // Brings the longest side to kHandOnPadSize whatever the mesh measures: a hand 0.26 m long is
    // enlarged 5 times.
    const float scale = kHandOnPadSize / std::max({extent.x, extent.y, extent.z});
    Object& figure = zone.AddChild("Figure", kUp * 1.5f);
    figure.transform().SetLocalScale(Vec3(scale));
    // The shift by the centre sits on a child, under the scale and the turn, so that the hand
    // spins about its own middle and not about the mesh's origin.
    figure.AddChild("Model", -hand.bounds().Center()).Add<MeshRenderer>(hand);
    auto& turn = figure.Add<shell::RotateObject>();
    turn.Y = 1;
    turn.rotationSpeed = 90;
    figure.Add<OscillateTransform>().enableMove = true;
    return zone;
  }
  Rect& icon = ui::AddSign(zone, "Icon", kUp * 1.3f, Vec2(size * 50));
  ui::AddIcon(icon, offer.emoji, Spot::Fill());
  icon.object().Add<OscillateTransform>().enableMove = true;
  return zone;
}

// Pad can be any component with the four fields set here. Its own settings, such as a speed or the
// footwear, are left to the caller.
template <class Pad>
Pad& AddPad(Object& parent, Vec3 foot, float size, const Offer& offer, course::PlayerCheck& player) {
  auto& pad = AddPadZone(parent, foot, size, offer).Add<Pad>();
  pad.MyCharacterController = player.controller;
  pad.moneyManager = player.MoneyManager;
  pad.SoundManager = player.SoundManager;
  pad.clip = sounds::Whoosh();
  return pad;
}

void AddName(Component& pad, const Offer& offer) {
  // Turns the whole pad and not just the sign, so that icon and name face the same way. Pads
  // without a name keep their heading.
  pad.transform().Rotate({0, 180, 0});
  ui::AddHeadline(ui::AddSign(pad.object(), "Name", kUp * 2.7f, {400, 80}), offer.title, Spot::Fill(), 60);
}

/// Leaves the stick free, so that the player can walk away from it.
Object& AddOfferPanel(Rect& hud, const Offer& offer, MoneyManager& wallet) {
  const ui::Panel panel = ui::AddPanel(hud, offer.title, {720, 640}, {.band = offer.color, .dims = false});
  // Rows are 146 apart and 130 high, which leaves 16 between them. offAll is bound here, ahead of
  // the button's own action, so that all three ways begin with it.
  const auto add = [&](const char* text, float row, ui::Role role) -> Button& {
    return ui::AddButton(panel.body, text, Spot::At(anchor::kTop, {0, -8 - 146 * row}, {580, 130}), role)
        .Bind(wallet, &MoneyManager::offAll);
  };
  add("Try for 20 s", 0, ui::Role::Ad).Bind(wallet, &MoneyManager::ShowReward, offer.rewardId);
  add("Keep for 50K", 1, ui::Role::Coins).Bind(wallet, &MoneyManager::BuySomething, std::string(offer.shopType));
  // The wallet is captured by reference and has to outlive the button; `give` is copied out of the
  // offer.
  Sell(add("Get it in the store", 2, ui::Role::Store), offer.goods.productId,
       [&wallet, give = offer.give] { (wallet.*give)(shell::Paid::InStore); });
  return panel.root;
}

/// Returns the offer's panel.
Object& AddOffer(BoosterPad& pad, Rect& hud, const Offer& offer) {
  AddName(pad, offer);
  pad.timerText =
      ui::AddCounter(hud, "RentTimer", offer.emoji, Spot::At(anchor::kBottom, {offer.timerX, 96}, {210, 88}));
  // The text is only a part of the counter; its parent is the whole that is shown or hidden.
  pad.TimerUI = pad.timerText->object().parent();
  pad.TimerUI->Add<course::CoolDown>();
  pad.TimerUI->SetActive(false);
  return AddOfferPanel(hud, offer, *pad.moneyManager);
}

// `hand` is the number that the trigger and the choice of the wallet's panel go by, while the
// offer's handKind picks only the model, so the caller has to pass a matching pair.
void AddHandPad(Object& plaza, Vec3 foot, Rect& hud, const Offer& offer, int hand, MoneyManager& wallet) {
  auto& pad = AddPadZone(plaza, foot, 3, offer).Add<course_modes::HandTrigger>();
  pad.indexSwicher = hand;
  pad.moneyManager = wallet;
  AddName(pad, offer);
  (hand == course_modes::kClub ? wallet.dubinkapanel : wallet.rukapanel) = AddOfferPanel(hud, offer, wallet);
}

}  // namespace

void AddBoosterPads(Object& plaza, Vec3 middle, Rect& hud, course::PlayerCheck& player, int boostedSpeed, bool carpet) {
  MoneyManager& wallet = *player.MoneyManager;
  auto& speed = AddPad<SpringSpeedReward>(plaza, middle, 3, kSpeed, player);
  speed.NewSpeed = boostedSpeed;
  speed.Arms = Footwear(player, &AccessoriesSkin::springsSpeed);
  speed.object().Add<course::SpeedSpringFind>();
  wallet.springSpeedReward = speed;
  wallet.speedpanel = AddOffer(speed, hud, kSpeed);

  auto& boots = AddPad<SpringReward>(plaza, middle + kRight * 6.0f, 3, kBoots, player);
  boots.NewJumpSpeed = 20;
  boots.Boots = Footwear(player, &AccessoriesSkin::springJump);
  boots.object().Add<course::JumpSpringFind>();
  wallet.springReward = boots;
  wallet.jumppanel = AddOffer(boots, hud, kBoots);

  // Without the carpet, the wallet's carpet fields stay as they were and the carpet's controller
  // gets no timer.
  if (!carpet) return;
  auto& ride = AddPad<KoverActivate>(plaza, middle - kRight * 5.0f, 3, kCarpet, player);
  ride.KoverController = player.KoverController;
  wallet.koverActivate = ride;
  wallet.kovrikpanel = AddOffer(ride, hud, kCarpet);
  // Has to follow AddOffer, which creates TimerUI.
  player.KoverController->TimerUi = ride.TimerUI;
}

void AddHandPads(Object& plaza, Vec3 first, Rect& hud, MoneyManager& wallet) {
  AddHandPad(plaza, first, hud, kHand, course_modes::kBoughtHand, wallet);
  // The bare kClub is the offer above; the qualified one is the hand's number.
  AddHandPad(plaza, first + kRight * 5.0f, hud, kClub, course_modes::kClub, wallet);
}

void AddFreeCarpetPad(Object& parent, Vec3 foot, course::PlayerCheck& player) {
  // No AddOffer here, so the pad has no name, panel or timer.
  auto& pad = AddPad<KoverActivate>(parent, foot, 2.4f, kCarpet, player);
  pad.isgiver = true;
  pad.KoverController = player.KoverController;
}

void AddFreeSpeedPad(Object& parent, Vec3 foot, course::PlayerCheck& player, int speed) {
  auto& pad = AddPad<SpringSpeedReward>(parent, foot, 2.2f, kSpeed, player);
  pad.isgiver = true;
  pad.NewSpeed = speed;
  pad.Arms = Footwear(player, &AccessoriesSkin::springsSpeed);
}

SpringReward& AddBootsGiver(Object& parent, Vec3 foot, course::PlayerCheck& player, int jumpSpeed, Ref<Object> hint) {
  auto& pad = AddPad<SpringReward>(parent, foot, 2.4f, kBoots, player);
  pad.isgiver = true;
  pad.nojump = true;
  pad.NewJumpSpeed = jumpSpeed;
  pad.Boots = Footwear(player, &AccessoriesSkin::springJump);
  pad.UiNo = std::move(hint);
  return pad;
}

SpringReward1& AddFreeBootsPad(Object& parent, Vec3 foot, course::PlayerCheck& player) {
  // No jump speed is set here, unlike in AddBootsGiver, so the component keeps its own.
  auto& pad = AddPad<SpringReward1>(parent, foot, 2.2f, kBoots, player);
  pad.isgiver = true;
  pad.Boots = Footwear(player, &AccessoriesSkin::springJump);
  return pad;
}

}  // namespace tumble::kits
