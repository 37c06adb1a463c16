#include "collect_steal/album/collection.h"

#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/scene_singleton.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace tumble::collect_steal {

std::vector<Color> CollectionCardUI::DefaultBorderColors() {
  return {{0.6f, 0.6f, 0.6f, 1}, {0.2f, 0.8f, 0.2f, 1}, {0.2f, 0.4f, 1, 1}, {0.8f, 0.2f, 0.8f, 1},
          {1, 0.8f, 0.2f, 1},    {0.2f, 0.8f, 1, 1},    {1, 0.4f, 0.4f, 1}, {1, 1, 1, 1}};
}

std::vector<Color> CollectionCardUI::DefaultBackgroundColors() {
  return {{0.3f, 0.3f, 0.3f, 0.5f}, {0.1f, 0.4f, 0.1f, 0.5f}, {0.1f, 0.2f, 0.5f, 0.5f}, {0.4f, 0.1f, 0.4f, 0.5f},
          {0.5f, 0.4f, 0.1f, 0.5f}, {0.1f, 0.4f, 0.5f, 0.5f}, {0.5f, 0.2f, 0.2f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}};
}

void CollectionCardUI::Setup(const std::string& id, BrainrotRarity brainrotRarity,
                             const std::string& brainrotImageKey) {
  brainrotId = id;
  rarity = brainrotRarity;
  imageKey = brainrotImageKey;
  if (brainrotImage && !imageKey.empty() && BrainrotAssetManager::Instance) {
    const std::string key = imageKey;
    BrainrotAssetManager::Instance->LoadBrainrotSprite(key,
                                                       WhileAlive(*this, [this, key](std::optional<Sprite> sprite) {
                                                         if (sprite && brainrotImage && key == imageKey)
                                                           brainrotImage->SetSprite(*sprite);
                                                       }));
  }
  const auto number = static_cast<size_t>(rarity);
  if (rarityBorder && number < rarityBorderColors.size()) rarityBorder->SetColor(rarityBorderColors[number]);
  if (cardBackground && number < rarityBackgroundColors.size()) {
    cardBackground->SetColor(rarityBackgroundColors[number]);
  }
  for (size_t i = 0; i < rarityLabels.size(); ++i) {
    if (rarityLabels[i]) rarityLabels[i]->SetActive(i == number);
  }
}

void CollectionUIManager::OnCreate() { ClaimInstance(*this, Instance); }

Ref<SaveManagerEscape> CollectionUIManager::Store() const {
  return saveManager ? saveManager : SaveManagerEscape::Instance;
}

void CollectionUIManager::LoadCollection() {
  const Ref<SaveManagerEscape> store = Store();
  if (!store) {
    if (enableLogging) Log::Warning("[CollectionUIManager] SaveManagerEscape not found!");
    return;
  }
  const std::vector<std::string> ids = store->LoadCollectedBrainrots();
  const OrderedMap<std::string, CollectionRecord> data = store->LoadCollectionData();
  for (const std::string& id : ids) {
    if (spawnedCards.Contains(id)) continue;
    if (const CollectionRecord* entry = data.Find(id)) {
      SpawnCard(id, static_cast<BrainrotRarity>(entry->rarity), entry->imageKey);
    } else {
      SpawnCard(id, BrainrotRarity::Common, id);
    }
  }
  UpdateStatisticsUI();
  if (enableLogging) Log::Info("[CollectionUIManager] Loaded {} brainrots from collection", ids.size());
}

bool CollectionUIManager::AddToCollection(const std::string& brainrotId, BrainrotRarity rarity,
                                          const std::string& imageKey) {
  if (brainrotId.empty()) {
    if (enableLogging) Log::Warning("[CollectionUIManager] Cannot add brainrot with empty ID!");
    return false;
  }
  if (spawnedCards.Contains(brainrotId)) {
    if (enableLogging) Log::Info("[CollectionUIManager] Brainrot {} already in collection", brainrotId);
    return false;
  }
  if (const Ref<SaveManagerEscape> store = Store()) {
    store->SaveCollectedBrainrot(brainrotId);
    store->SaveCollectionEntry(brainrotId, static_cast<int>(rarity), imageKey);
  }
  SpawnCard(brainrotId, rarity, imageKey);
  UpdateStatisticsUI();
  if (enableLogging) {
    Log::Info("[CollectionUIManager] Added new brainrot to collection: {} ({})", brainrotId, RarityName(rarity));
  }
  return true;
}

void CollectionUIManager::SpawnCard(const std::string& id, BrainrotRarity rarity, const std::string& key) {
  if (!cardPrefab) {
    if (enableLogging) Log::Error("[CollectionUIManager] Card prefab is not assigned!");
    return;
  }
  if (!gridContainer) {
    if (enableLogging) Log::Error("[CollectionUIManager] Grid container is not assigned!");
    return;
  }
  Object& card = Spawn(cardPrefab, {.parent = gridContainer});
  card.name = "Card_" + id;
  const Ref<CollectionCardUI> face = card.Get<CollectionCardUI>();
  if (!face) {
    if (enableLogging) Log::Error("[CollectionUIManager] Card prefab doesn't have CollectionCardUI component!");
    card.DestroyNow();
    return;
  }
  face->Setup(id, rarity, key);
  spawnedCards[id] = face;
  collectionData[id] = {id, rarity, key};
}

void CollectionUIManager::UpdateStatisticsUI() {
  const std::string text = fmt::format("{}/{}", CollectedCount(), totalBrainrotsInGame);
  if (totalCollectedText) totalCollectedText->SetText(text);
  if (progressText) progressText->SetText(text);
}

void CollectionUIManager::ClearDisplay() {
  for (const auto& [id, card] : spawnedCards) {
    if (card) card->object().Destroy();
  }
  spawnedCards.Clear();
  collectionData.Clear();
  UpdateStatisticsUI();
}

void CollectionUIManager::RefreshDisplay() {
  ClearDisplay();
  LoadCollection();
}

}  // namespace tumble::collect_steal
