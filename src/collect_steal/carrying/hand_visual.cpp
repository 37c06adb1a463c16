#include "collect_steal/carrying/hand_visual.h"

#include <utility>

#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace tumble::collect_steal {
namespace {

// A panel built in code is two metres across before the carrier's scale.
constexpr Vec2 kPanelUnits{200, 200};

Image& AddFilledImage(Object& panel, std::string name) {
  Rect& rect = AddRect(panel, std::move(name), Spot::Fill());
  auto& image = rect.object().Add<Image>();
  image.SetKeepsAspect(true);
  image.takesHits = false;
  return image;
}

}  // namespace

int HandVisual::CurrentSkin(const std::vector<Ref<Object>>& skins) {
  for (int index = 0; index < std::ssize(skins); ++index) {
    if (skins[index] && skins[index]->IsActive()) return index;
  }
  return -1;
}

Object& HandVisual::HoldPoint(const std::vector<Ref<Object>>& holdPoints, int skin, Object& carrier) {
  if (skin >= 0 && skin < std::ssize(holdPoints) && holdPoints[skin]) return *holdPoints[skin];
  if (!holdPoints.empty() && holdPoints[0]) return *holdPoints[0];
  return carrier;
}

void HandVisual::FillHoldPoints(std::vector<Ref<Object>>& holdPoints, Object& carrier, std::string_view namePrefix) {
  for (size_t index = 0; index < holdPoints.size(); ++index) {
    if (!holdPoints[index])
      holdPoints[index] = carrier.AddChild(fmt::format("{}{}", namePrefix, index), {0, 1.5f, 0.5f});
  }
}

void HandVisual::Create(const HandLooks& looks, Object& holdPoint, const Sprite& sprite) {
  Destroy();
  Object* root = nullptr;
  if (looks.visualPrefab && *looks.visualPrefab) {
    root = &Spawn(*looks.visualPrefab, {.parent = holdPoint, .position = holdPoint.transform().position()});
    canvas = root->GetBelow<Canvas>(Search::IncludeInactive);
    image = root->GetBelow<Image>(Search::IncludeInactive);
    if (image) {
      image->SetSprite(sprite);
    } else {
      Log::Warning("{}", looks.missingImageWarning);
    }
  } else {
    root = &holdPoint.AddChild(looks.rootName);
    // The panel's metres a unit go on a child of its own, so that the root's scale stays `visualScale`: on the root
    // they would be lost, and a panel of 200 units would stand 100 m across.
    Object& panel = root->AddChild("Panel");
    canvas = MakeWorldCanvas(panel, kPanelUnits);
    image = AddFilledImage(panel, "BrainrotImage");
    image->SetSprite(sprite);
  }
  instance = *root;
  root->transform().SetLocalPosition({});
  root->transform().SetLocalRotation(Euler(looks.rotationOffset));
  root->transform().SetLocalScale(looks.visualScale);
}

void HandVisual::MoveTo(Object& holdPoint, Vec3 rotationOffset) {
  if (!instance) return;
  instance->SetParent(holdPoint, Keep::WorldPose);
  instance->transform().SetLocalPosition({});
  instance->transform().SetLocalRotation(Euler(rotationOffset));
}

std::optional<int> HandVisual::FollowSkin(const std::vector<Ref<Object>>& skins,
                                          const std::vector<Ref<Object>>& holdPoints, Object& carrier, int& worn,
                                          Vec3 rotationOffset) {
  const int skin = CurrentSkin(skins);
  if (skin < 0 || skin == worn) return std::nullopt;
  const int before = std::exchange(worn, skin);
  MoveTo(HoldPoint(holdPoints, skin, carrier), rotationOffset);
  return before;
}

void HandVisual::Destroy() {
  if (instance) instance->Destroy();
  instance = nullptr;
  canvas = nullptr;
  image = nullptr;
}

Object& MakePickupPopUp(Vec3 position, const Template& prefab, const Sprite& sprite) {
  if (prefab) {
    Object& popUp = Spawn(prefab, {.position = position, .rotation = Quat()});
    if (const auto image = popUp.GetBelow<Image>(Search::IncludeInactive)) image->SetSprite(sprite);
    return popUp;
  }
  Object& popUp = Scene::Active().Add("SpawnVisual", position);
  MakeWorldCanvas(popUp, kPanelUnits);
  Rect& rect = AddRect(popUp, "Image", Spot::Centered({}, kPanelUnits));
  rect.transform().SetLocalScale(Vec3(0.3f));
  auto& image = rect.object().Add<Image>();
  image.SetKeepsAspect(true);
  image.takesHits = false;
  image.SetSprite(sprite);
  return popUp;
}

Routine AnimatePickupPopUp(Ref<Object> popUp, float duration) {
  const Vec3 start = popUp->transform().localScale();
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::Delta();
    const float t = elapsed / duration;
    const Vec3 scale =
        t < 0.5f ? Lerp(start, start * 1.2f, Clamp01(2 * t)) : Lerp(start * 1.2f, Vec3(0), Clamp01(2 * (t - 0.5f)));
    if (!popUp) co_return;
    popUp->transform().SetLocalScale(scale);
    co_await NextFrame();
  }
  if (popUp) popUp->Destroy();
}

void SpawnPickupPopUp(Component& carrier, const Ref<BrainrotAssetManager>& assets, Vec3 position,
                      const std::string& key, const Template& prefab, const float& duration) {
  if (!assets || key.empty()) return;
  assets->LoadBrainrotSprite(
      key, WhileAlive(carrier, [&carrier, position, &prefab, &duration](const std::optional<Sprite>& sprite) {
        if (!sprite) return;
        Object& popUp = MakePickupPopUp(position, prefab, *sprite);
        carrier.StartRoutine(AnimatePickupPopUp(popUp, duration));
      }));
}

}  // namespace tumble::collect_steal
