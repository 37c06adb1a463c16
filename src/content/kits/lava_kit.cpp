/*
 * Builds the three parts of a flood, which are its zones, its HUD and its music, and wires each
 * into the same LavaManager. Nothing is kept here: the functions create scene objects and store
 * references to them in the manager's or module's fields. The zones and the HUD can be built in
 * either order, but the music needs the scene's "Music" object to exist first.
 */
#include "content/kits/lava_kit.h"

#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/art/ui_theme.h"
#include "course_modes/lava/lava_cycle.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace tumble::kits {

using namespace art;
using namespace art::palette;
using course_modes::LavaManager;
using course_modes::LavaModule;

LavaModule& AddFloodingZone(Object& parent, Vec3 center, LavaManager& manager, const Flood& flood) {
  Object& zone = parent.AddChild("LavaZone", center);
  auto& module = zone.Add<LavaModule>();
  module.lavaManager = manager;
  // One height goes to both fields, so the warning and the lava that follows it reach the same
  // level.
  module.previewHeight = module.lavaHeight = flood.height;

  Object& preview = AddModel(zone, "Preview", Model().Box({flood.size.x, 0.06f, flood.size.y}, {.color = kCoin}, 0.01f),
                             {0, -0.2f, 0}, materials::Glowing());
  auto& look = *preview.Get<MeshRenderer>();
  look.overrides.Set(kBaseColor, Color::Hex(0xFFB347).WithAlpha(flood.warningAlpha));
  look.castsShadow = false;
  module.preview = preview;

  // The box is 0.3 thick and centred 0.15 below the object's origin, so its top face lies at the
  // origin and the object's height is the height of the surface.
  Object& lava = AddModel(
      zone, "Lava", Model().Box({flood.size.x, 0.3f, flood.size.y}, {.at = kDown * 0.15f, .color = kWhite}, 0.02f),
      {0, -0.2f, 0}, materials::Lava());
  lava.Get<MeshRenderer>()->castsShadow = false;
  module.lava = lava;
  return module;
}

void AddLavaHud(Rect& hud, LavaManager& manager) {
  const Spot spot = Spot::At(anchor::kTop, {0, -300}, {620, 150});
  Image& countdown = ui::AddCard(hud, "LavaCountdown", spot, kPanel);
  ui::AddText(countdown, "🌋 Lava in", Spot::At(anchor::kLeft, {40, 0}, {340, 90}), 50, anchor::kLeft);
  manager.previewCountdownText = ui::AddText(countdown, "10", Spot::At(anchor::kRight, {-60, 0}, {160, 110}), 84);
  manager.previewCountdownUI = countdown.object();

  Image& panel = ui::AddCard(hud, "LavaPanel", spot, kHazard);
  manager.lavaUI = panel.object();
  // The banners are children of the HUD and not of the lava panel, so switching the panel off does
  // not hide them.
  const auto banner = [&](std::string_view text) { return Ref<Object>(ui::AddHeadline(hud, text, spot, 60).object()); };
  manager.lavaPhaseObjectEasy = banner("Low lava! 🔥");
  manager.lavaPhaseObjectMedium = banner("Lava rising! 🔥🔥");
  manager.lavaPhaseObjectHard = banner("Lava flood! 🔥🔥🔥");
}

void AddLavaMusic(Scene& scene, LavaManager& manager, float pitch) {
  // The result is used unchecked, so an object named "Music" with an AudioSource must already be
  // in the scene, though it may be inactive.
  manager.defaultBackgroundMusic = scene.FindNamed("Music", Search::IncludeInactive)->Get<AudioSource>();
  auto& danger = manager.object().Add<AudioSource>();
  danger.clip = sounds::FlightMusic();
  danger.pitch = pitch;
  danger.volume = 0.8f;
  manager.lavaZoneMusic = danger;
}

}  // namespace tumble::kits
