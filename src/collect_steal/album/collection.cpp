/*
 * Keeps the album's cards in step with the stored collection. Loading reads ids and their details
 * from the store and spawns a card for each id it accepts; adding writes to the store first and
 * then spawns. Both go through `SpawnCard`, which fills `spawnedCards` and `collectionData`
 * together, and `spawnedCards` is what tells a known kind from a new one. So the stored collection
 * must be loaded before anything is added, or a kind already stored counts as new.
 */
#include "collect_steal/album/collection.h"

#include <unordered_map>
#include <unordered_set>

#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/scene_singleton.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace tumble::collect_steal {

// Indexed by the rarity's number, so the order has to follow the enum, in step with the background
// colours.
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
    // The callback keeps this copy, so that it can compare the key it asked for with the one the
    // card has by then.
    const std::string key = imageKey;
    BrainrotAssetManager::Instance->LoadBrainrotSprite(key,
                                                       WhileAlive(*this, [this, key](std::optional<Sprite> sprite) {
                                                         // If `Setup` ran again with another key in the
                                                         // meantime, the older picture is dropped instead of
                                                         // covering the newer one.
                                                         if (sprite && brainrotImage && key == imageKey)
                                                           brainrotImage->SetSprite(*sprite);
                                                       }));
  }
  // `LoadCollection` casts a stored number to a rarity without a range check, so each list's size
  // is tested before indexing. A number past the end leaves the tint as it was and matches no
  // label.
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

Ref<SaveManagerEscape> CollectionUIManager::Store() const { return SaveManagerEscape::Resolve(saveManager); }

void CollectionUIManager::LoadCollection() {
  const Ref<SaveManagerEscape> store = Store();
  if (!store) {
    if (enableLogging) Log::Warning("[CollectionUIManager] SaveManagerEscape not found!");
    return;
  }
  const std::vector<std::string> ids = store->LoadCollectedBrainrots();
  const OrderedMap<std::string, CollectionRecord> data = store->LoadCollectionData();
  // Looked up by hash, so that however long a stored album is, it loads in one pass.
  std::unordered_map<std::string_view, const CollectionRecord*> dataById;
  // Keys are views and values are pointers into `data`, which must stay alive and unchanged until
  // the loop over `ids` ends.
  for (const auto& [id, entry] : data) dataById.emplace(id, &entry);
  std::unordered_set<std::string> carded;
  // Cards already shown count as done, so loading twice without clearing adds only what is
  // missing.
  for (const auto& [id, card] : spawnedCards) carded.insert(id);
  // A damaged store may list far more ids than there are kinds, and a card apiece would freeze the scene. Every kind
  // that the catalogue knows gets its card; an id it does not know gets one only while the album has room left for
  // as many cards as there are kinds.
  std::optional<std::unordered_set<std::string>> known;
  size_t roomForUnknown = SIZE_MAX;
  if (BrainrotAssetManager::Instance) {
    known = BrainrotAssetManager::Instance->KnownIds();
    const auto listedKinds = static_cast<size_t>(
        std::ranges::count_if(ids, [&](const auto& id) { return known->contains(id) && !carded.contains(id); }));
    // With 100 kinds, 10 cards shown and 30 more known ids listed, 60 places are left for unknown
    // ids. Repeated ids can push the sum past the number of kinds, and the `min` then gives 0
    // where the unsigned subtraction would wrap.
    roomForUnknown = known->size() - std::min(known->size(), listedKinds + carded.size());
  }
  for (const std::string& id : ids) {
    if (carded.contains(id)) continue;
    if (known && !known->contains(id)) {
      // Skips this id only: known ids further down the list still get their cards.
      if (roomForUnknown == 0) continue;
      --roomForUnknown;
    }
    // Marked before the spawn, so a repeated id is not tried again even if its card could not be
    // made.
    carded.insert(id);
    if (const auto entry = dataById.find(id); entry != dataById.end()) {
      SpawnCard(id, static_cast<BrainrotRarity>(entry->second->rarity), entry->second->imageKey);
    } else {
      // An id without stored details is still shown, as Common and with the id itself as its image
      // key.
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
  // Without a store the kind still gets its card, but nothing is written, so the next load will
  // not bring it back.
  if (const Ref<SaveManagerEscape> store = Store()) {
    store->SaveCollectedBrainrot(brainrotId);
    // The id list and the details are separate records, which `LoadCollection` joins again by id.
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
    // Never entered in the maps, so a faceless card neither shows nor counts as collected.
    card.DestroyNow();
    return;
  }
  face->Setup(id, rarity, key);
  // Its callers make a card only for an id that has none.
  spawnedCards.Append(id, face);
  // Appended together with the card, so both maps hold the same ids.
  collectionData.Append(id, {id, rarity, key});
}

void CollectionUIManager::UpdateStatisticsUI() {
  // Counts cards, not stored ids: 7 cards of the default 100 read "7/100".
  const std::string text = fmt::format("{}/{}", CollectedCount(), totalBrainrotsInGame);
  if (totalCollectedText) totalCollectedText->SetText(text);
  if (progressText) progressText->SetText(text);
}

// Empties only the display; the store keeps its records, from which `RefreshDisplay` builds the
// cards again.
void CollectionUIManager::ClearDisplay() {
  for (const auto& [id, card] : spawnedCards) {
    if (card) card->object().Destroy();
  }
  spawnedCards.Clear();
  collectionData.Clear();
  // Has to follow the clearing, since the count is the size of `spawnedCards`.
  UpdateStatisticsUI();
}

void CollectionUIManager::RefreshDisplay() {
  // Without this, `LoadCollection` would skip every id that has a card and miss details that
  // changed in the store.
  ClearDisplay();
  LoadCollection();
}

}  // namespace tumble::collect_steal
