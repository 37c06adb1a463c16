/*
 * Draws a tinted box around an interface element and animates it frame by frame. HighlightElement
 * clears the previous highlight, builds the overlay beside the target, then hands it to a
 * template, a clip player or one of the routines. The routines that change the overlay itself take
 * a Start snapshot and apply their factors to its rest values, so that nothing adds up from frame
 * to frame. The others animate extra images placed under the overlay. All of them use the
 * overlay's refs without checking, so ClearHighlight stops the routine before it drops them.
 */
#include "tutorial/highlighter.h"

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cell_grid.h"
#include "platform/ui/image.h"

namespace tumble::tutorial {
namespace {

constexpr float kOutline = 3;  ///< Canvas units: the overlay's rim.

// Turns a sine into a factor from 0 to 1: 0 radians gives 0.5, a quarter turn gives 1 and three
// quarters give 0.
float Wave01(float radians) { return Clamp01((std::sin(radians) + 1) / 2); }

// Each channel is raised by half and capped at 1, with the opacity kept: (0.8, 0.4, 0) becomes (1,
// 0.6, 0).
Color Brighter(Color color) {
  return {std::min(1.5f * color.r, 1.0f), std::min(1.5f * color.g, 1.0f), std::min(1.5f * color.b, 1.0f), color.a};
}

/// An overlay's fixed values, taken when its animation starts.
struct Start {
  // Follows the highlighter's three refs unchecked, so the overlay must have been built before a
  // routine makes one.
  explicit Start(const UIHighlighter& highlighter)
      : transform(highlighter.highlightOverlay->transform()),
        image(*highlighter.highlightImage),
        rect(*highlighter.highlightRect),
        scale(transform.localScale()),
        alpha(image.color().a),
        color(image.color()),
        position(rect.offset()) {}

  // The factor applies to the scale at the start, not to the last frame's, so 1 brings the overlay
  // back to rest.
  void Scale(float factor) const { transform.SetLocalScale(scale * factor); }
  // Relative to the starting opacity: from 0.6, a factor of 0.5 gives 0.3.
  void Alpha(float factor) const { image.SetAlpha(alpha * factor); }

  // Members are initialised in the order they are declared, so these three references must stay
  // above the values read through them.
  Transform& transform;
  Image& image;
  Rect& rect;
  Vec3 scale;
  float alpha;
  Color color;
  Vec2 position;
};

}  // namespace

void UIHighlighter::HighlightElement(Ref<Rect> target, HighlightAnimationType animType, Color color, float speed,
                                     float scale, const Template& customPrefab, HighlightClip customClip) {
  // Comes before the target check, so a null target simply removes the current highlight.
  ClearHighlight();
  if (!target) return;
  // BuildOverlay reads this for the overlay's size, so it has to be set first.
  animationScale = scale;
  if (!BuildOverlay(*target, color.WithAlpha(color.a < 0.3f ? 0.6f : color.a))) return;
  if (animType == HighlightAnimationType::Custom) {
    if (customPrefab) {
      Object& effect = highlightOverlay->AddChild(customPrefab);
      effect.transform().SetLocalPosition({});
      effect.transform().SetLocalScale(Vec3(1));
      if (const Ref<Animator> animator = effect.Get<Animator>()) animator->speed = speed;
      // Listed here so that ClearHighlight destroys it along with the overlay.
      additionalEffects.emplace_back(effect);
      return;
    }
    if (customClip) {
      auto& player = highlightOverlay->Add<HighlightClipPlayer>();
      player.clip = std::move(customClip);
      player.speed = speed;
      return;
    }
  }
  // A Custom highlight with neither template nor clip gets here too; StartAnimation starts nothing
  // for it and the overlay stands still.
  StartAnimation(animType, speed);
}

// Sets the three overlay refs only on success. A target without a root canvas or a parent gives
// false, and they stay null from the clearing before.
bool UIHighlighter::BuildOverlay(Rect& target, Color color) {
  const Ref<Object> parent = target.object().parent();
  if (!target.RootCanvas() || !parent) return false;
  const Spot from = target.spot();
  // At scale 1 the overlay is a tenth larger than the target, so 200 units become 220; at scale 2
  // it is a fifth larger.
  const float growth = 1 + 0.1f * animationScale;
  Spot spot = from;
  // With both anchors on one point the spot's size can be grown directly. A stretched target gets
  // centred anchors and its resolved size instead.
  const bool pinned =
      Approximately(from.anchorMin.x, from.anchorMax.x) && Approximately(from.anchorMin.y, from.anchorMax.y);
  if (pinned) {
    spot.size = from.size * growth;
  } else {
    spot.anchorMin = spot.anchorMax = anchor::kCenter;
    spot.size = target.size() * growth;
  }
  Rect& rect = AddRect(*parent, "TutorialHighlight", spot);
  // A grid around the target lays out the target alone.
  rect.object().Add<OutOfLayout>();
  rect.transform().SetLocalRotation(target.transform().localRotation());
  rect.transform().SetLocalScale(target.transform().localScale());
  // Centring the anchors gave up the stretched target's placement, so its position is copied over.
  if (!pinned) rect.transform().SetPosition(target.transform().position());

  Image& image = rect.object().Add<Image>();
  // The overlay is larger than the target and must not take the taps meant for the controls there.
  image.takesHits = false;
  image.SetColor(color);
  // Rounded like the target, with a rim of the full colour.
  const Ref<Image> shape = target.object().Get<Image>();
  image.SetBox({.corner = shape ? shape->box().corner * growth : 0, .rim = kOutline, .rimColor = color.WithAlpha(1)});
  // Taking the target's own index pushes the target one place on, which is what puts the overlay
  // beneath it.
  rect.object().SetSiblingIndex(target.object().SiblingIndex());
  highlightOverlay = rect.object();
  highlightRect = rect;
  highlightImage = image;
  return true;
}

// Needs a built overlay, since the image becomes its child. Placing the image is left to the
// caller; destroying it is left to ClearHighlight.
Image& UIHighlighter::AddEffectImage(std::string name, Color color) {
  Rect& rect = AddRect(*highlightOverlay, std::move(name));
  Image& image = rect.object().Add<Image>();
  image.takesHits = false;
  image.SetColor(color);
  additionalEffects.emplace_back(rect.object());
  return image;
}

// Can be called with nothing shown: the refs are tested, and an effect that has already gone is
// passed over.
void UIHighlighter::ClearHighlight() {
  animationCoroutine.Stop();
  animationCoroutine = {};
  for (const Ref<Object>& effect : additionalEffects) {
    if (effect) effect->Destroy();
  }
  additionalEffects.clear();
  if (highlightOverlay) highlightOverlay->Destroy();
  highlightOverlay = nullptr;
  highlightImage = nullptr;
  highlightRect = nullptr;
}

void UIHighlighter::StartAnimation(HighlightAnimationType animType, float speed) {
  animationCoroutine.Stop();
  animationCoroutine = {};
  if (!highlightOverlay) return;
  using Type = HighlightAnimationType;
  // Keeping the handle is what lets a later StartAnimation or ClearHighlight stop the endless
  // routine.
  const auto start = [&](Routine routine) { animationCoroutine = StartRoutine(std::move(routine)); };
  switch (animType) {
    case Type::Pulse: return start(Pulse(speed));
    case Type::Glow: return start(Glow(speed));
    case Type::Bounce: return start(Bounce(speed));
    case Type::Scale: return start(Scale(speed));
    case Type::Shine: return start(Shine(speed));
    case Type::Particles: return start(Particles(speed));
    case Type::Rainbow: return start(Rainbow(speed));
    case Type::Wave: return start(Wave(speed));
    case Type::Shake: return start(Shake(speed));
    case Type::Breathing: return start(Breathing(speed));
    case Type::Rotate: return start(Rotate(speed));
    case Type::Neon: return start(Neon(speed));
    case Type::None:
    case Type::Custom: return;
  }
}

// The animations: each runs a frame at a time until it is stopped.

Routine UIHighlighter::Pulse(float speed) {
  const Start at(*this);
  for (float t = 0;; co_await NextFrame()) {
    t += Time::Delta() * speed;
    at.Scale(1 + 0.15f * animationScale * std::sin(2 * kPi * t));
    at.Alpha(0.5f + 0.5f * Wave01(2 * kPi * t));
  }
}

// Works like Pulse with a wider swing in opacity, 0.4 to 1, and a smaller one in size, 0.92 to
// 1.08 at animationScale 1.
Routine UIHighlighter::Glow(float speed) {
  const Start at(*this);
  for (float t = 0;; co_await NextFrame()) {
    t += Time::Delta() * speed;
    at.Alpha(0.4f + 0.6f * Wave01(2 * kPi * t));
    at.Scale(1 + 0.08f * animationScale * std::sin(2 * kPi * t));
  }
}

Routine UIHighlighter::Bounce(float speed) {
  const Start at(*this);
  for (float rest = 0;; co_await NextFrame()) {
    rest += Time::Delta() * 2 * speed;
    // The await is the loop's step expression, so continue still waits for the next frame. At
    // speed 1 the overlay rests for about half a second.
    if (rest < 1) continue;
    rest = 0;
    // A hop up to its peak, then straight back to rest.
    for (float hop = 0; hop < 0.5f; co_await NextFrame()) {
      hop += Time::Delta() * 4 * speed;
      at.Scale(1 + 0.25f * animationScale * std::sin(kPi * hop));
    }
    at.Scale(1);
  }
}

Routine UIHighlighter::Scale(float speed) {
  const Start at(*this);
  float from = 1, to = 1 + 0.2f * animationScale;
  for (float t = 0;; co_await NextFrame()) {
    t += Time::Delta() * speed;
    at.Scale(Lerp(from, to, t));
    // Swapping the ends turns the movement round: 1 to 1.2 on one leg, 1.2 to 1 on the next, each
    // taking 1 / speed seconds.
    if (t >= 1) {
      std::swap(from, to);
      t = 0;
    }
  }
}

Routine UIHighlighter::Shine(float speed) {
  Image& band = AddEffectImage("Shine", kWhite.WithAlpha(0.9f));
  band.rect().Place({.anchorMin = {0, 0}, .anchorMax = {0.15f, 1}, .size = {0, 0}});
  const Ref<Image> shine = band;
  for (float t = 0;; co_await NextFrame()) {
    t += Time::Delta() * 0.4f * speed;
    // Runs to 1 and back, so t = 1.25 gives 0.75. One crossing takes 2.5 seconds at speed 1.
    const float p = PingPong(t, 1);
    // The anchors are fractions of the overlay: p = 0.5 at animationScale 1 puts the band between
    // 0.4 and 0.55 of its width.
    shine->rect().Place(
        {.anchorMin = {p - 0.1f * animationScale, 0}, .anchorMax = {p + 0.05f * animationScale, 1}, .size = {0, 0}});
    // The sine is 0 at both ends, so the band has faded out where it turns round and where its
    // anchors reach past the overlay.
    shine->SetColor(kWhite.WithAlpha(0.9f * std::sin(kPi * p)));
  }
}

Routine UIHighlighter::Particles(float speed) {
  constexpr int kCount = 8;
  std::vector<Ref<Image>> bits;
  for (int i = 0; i < kCount; ++i) {
    Image& bit = AddEffectImage(fmt::format("Particle_{}", i), highlightImage->color());
    bit.rect().Place(Spot::Centered({}, Vec2(12 * animationScale)));
    bit.SetBox({.corner = BoxStyle::kRound});
    bits.emplace_back(bit);
  }
  for (float t = 0;; co_await NextFrame()) {
    t += Time::Delta() * speed;
    // Read again each frame, so the bits follow a change of the overlay's colour.
    const Color color = highlightImage->color();
    for (int i = 0; i < kCount; ++i) {
      const float f = static_cast<float>(i);
      // Eight bits stand 45 degrees apart, and the whole ring turns 60 degrees per unit of t, a
      // full turn in 6 seconds at speed 1.
      const float angle = Radians(360.0f / kCount * f + 60 * t);
      // Adding f shifts each bit's phase, so they swing between 45 and 75 units out at different
      // moments.
      const float radius = (60 + 15 * std::sin(2 * t + f)) * animationScale;
      bits[i]->rect().SetOffset(radius * Vec2(std::cos(angle), std::sin(angle)));
      bits[i]->SetColor(color.WithAlpha(0.4f + 0.6f * Wave01(4 * t + f)));
      bits[i]->transform().SetLocalScale(Vec3(1 + 0.3f * animationScale * std::sin(0.5f * f + 3 * t)));
    }
  }
}

Routine UIHighlighter::Rainbow(float speed) {
  const Start at(*this);
  for (float t = 0;; co_await NextFrame()) {
    t += Time::Delta() * 0.3f * speed;
    // The hue goes once round per unit of t, about 3.3 seconds at speed 1. The opacity is a fixed
    // 0.7, whatever the highlight's colour had.
    at.image.SetColor(Color::FromHsv(Repeat(t, 1), 0.8f, 1).WithAlpha(0.7f));
    at.Scale(1 + 0.1f * animationScale * std::sin(4 * kPi * t));
  }
}

Routine UIHighlighter::Wave(float speed) {
  constexpr int kRings = 3;
  const Color color = highlightImage->color();
  const Vec2 size = highlightRect->size();
  const float corner = highlightImage->box().corner;
  std::vector<Ref<Image>> rings;
  for (int i = 0; i < kRings; ++i) {
    Image& ring = AddEffectImage(fmt::format("Wave_{}", i), color);
    ring.rect().Place(Spot::Centered({}, size));
    ring.SetBox({.corner = corner, .rim = 2, .rimColor = kWhite});
    rings.emplace_back(ring);
  }
  for (float t = 0;; co_await NextFrame()) {
    t += Time::Delta() * speed;
    for (int i = 0; i < kRings; ++i) {
      // Each ring trails the one before by 0.3 in a cycle of 2: at t = 0.5 the three stand at 0.5,
      // 0.2 and 1.9. A ring at 0.5 has scale 1.4 and opacity 0.45 at animationScale 1.
      const float p = Repeat(t - 0.3f * static_cast<float>(i), 2);
      rings[i]->transform().SetLocalScale(Vec3(1 + 0.8f * animationScale * p));
      rings[i]->SetColor(color.WithAlpha(0.6f * std::max(0.0f, 1 - 0.5f * p)));
    }
  }
}

Routine UIHighlighter::Shake(float speed) {
  const Start at(*this);
  // Its own numbers, so that a shaking highlight leaves the game's draws alone.
  RandomStream random(static_cast<uint64_t>(Time::Frame()) + 1);
  const float reach = 6 * animationScale;
  while (true) {
    // The rest of 1.5 seconds and the shake of 0.3 ignore speed, which shortens only the pause
    // afterwards: 0.7 seconds at speed 1, 0.35 at speed 2.
    for (float rest = 0; rest < 1.5f; co_await NextFrame()) rest += Time::Delta();
    for (float k = 0; k < 0.3f; co_await NextFrame()) {
      k += Time::Delta();
      // Each jolt is measured from the starting offset, so the overlay cannot drift away.
      at.rect.SetOffset(at.position + Vec2(random.Range(-reach, reach), random.Range(-reach, reach)));
    }
    at.rect.SetOffset(at.position);
    co_await Seconds(0.7f / speed);
    co_await NextFrame();
  }
}

Routine UIHighlighter::Breathing(float speed) {
  const Start at(*this);
  for (float t = 0;; co_await NextFrame()) {
    t += Time::Delta() * 0.5f * speed;
    // A full breath is 2 units of t, so 4 seconds at speed 1.
    at.Scale(1 + 0.12f * animationScale * std::sin(kPi * t));
    at.Alpha(0.6f + 0.4f * Wave01(kPi * t));
  }
}

Routine UIHighlighter::Rotate(float speed) {
  const Start at(*this);
  for (float t = 0;; co_await NextFrame()) {
    // Here t is in degrees, 30 a second at speed 1, so a turn takes 12 seconds. The sine below
    // reads a tenth of it as radians.
    t += Time::Delta() * 30 * speed;
    at.transform.SetRotation(AngleAxis(t, kForward));
    at.Scale(1 + 0.08f * animationScale * std::sin(0.1f * t));
  }
}

Routine UIHighlighter::Neon(float speed) {
  const Start at(*this);
  const Color bright = Brighter(at.color);
  for (float t = 0;; co_await NextFrame()) {
    t += Time::Delta() * 3 * speed;
    // The flicker is relative to the starting opacity: a noise value of 0.5 gives a factor of 1
    // and leaves it as it was.
    at.image.SetColor(bright.WithAlpha(at.alpha * (0.8f + 0.4f * Noise(t, 0))));
    at.Scale(1 + 0.06f * animationScale * std::sin(2 * t));
  }
}

// OnFrame lays the clip's pose over this rest pose, so the clip's values are relative to where the
// object stood.
void HighlightClipPlayer::OnStart() {
  restPosition_ = transform().localPosition();
  restRotation_ = transform().localRotation();
  restScale_ = transform().localScale();
}

void HighlightClipPlayer::OnFrame() {
  // A clip of no length would make the phase a division by zero.
  if (!clip || clip->length <= 0) return;
  time_ += Time::Delta() * speed;
  // Three seconds into a two-second clip, a looping one is at phase 0.5 and any other holds its
  // end at 1.
  const float phase = clip->loops ? Repeat(time_ / clip->length, 1) : Clamp01(time_ / clip->length);
  for (const AnimationClip::Track& track : clip->tracks) {
    if (!track.bone.empty() || !track.motion) continue;
    // Poses start from the rest values, so if several tracks have an empty bone name the last one
    // wins.
    const BonePose pose = track.motion(phase);
    transform().SetLocalPosition(restPosition_ + pose.offset);
    transform().SetLocalRotation(restRotation_ * pose.rotation);
    transform().SetLocalScale(restScale_ * pose.scale);
  }
}

}  // namespace tumble::tutorial
