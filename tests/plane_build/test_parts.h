#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/economy/shop.h"
#include "plane_build/inventory.h"
#include "plane_build/parts.h"
#include "plane_build/saving/save_manager.h"
#include "plane_flight/flight_controller.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"

namespace tumble::plane_build::testing {

/// How a test's part kind is made, beyond its key and size.
struct TestKind {
  std::string_view shellName = "Body";  ///< The child that carries its mesh.
  float colliderScale = 1;              ///< Below 1, neighbouring parts do not touch.
  std::function<void(ItemConfig&)> tune;
  std::function<void(Object&)> dress;  ///< Whatever else each copy carries.
};

/// A part kind whose copies are a box collider and a one-triangle mesh, set where the builder expects its cells.
inline Ref<ItemConfig> MakeTestKind(std::string_view key, Vec3 size, TestKind options = {}) {
  auto& config = Assets::Create<ItemConfig>();
  config.itemType = key;
  config.size = size;
  // This cancels the half cell by which a part's pivot stands off its cells; a wing stands off by its own offset.
  const Vec3 centre = parts::IsWing(key) ? Vec3(0.5f, 0, 0) : Vec3(0.5f, size.y / 2, 0.5f);
  config.prefab = {std::string(key), [size, centre, shell = std::string(options.shellName),
                                      scale = options.colliderScale, dress = options.dress](Object& root) {
                     root.Add<BoxCollider>(size * scale, centre);
                     static const std::vector<Vertex> triangle{
                         {.position = {0, 0, 0}}, {.position = {0, 1, 0}}, {.position = {1, 0, 0}}};
                     auto& mesh = Assets::Create<Mesh>(MeshData{triangle, {{0, 1, 2}}});
                     root.AddChild(shell, centre).Add<MeshRenderer>(mesh);
                     if (dress) dress(root);
                   }};
  if (options.tune) options.tune(config);
  return config;
}

/// Ties the workshop's record, stock and shop to one another and to the builder, wallet, flight and plane, as the
/// scene does.
inline void TieTheRecord(SaveManager& record, Build_Manager& builder, InventoryManager& stock, ShopManager& shop,
                         MoneyManagerBP& wallet, plane_flight::FlightController& flight, Object& plane) {
  stock.saveManager = record;
  shop.inventoryManager = stock;
  shop.saveManager = record;
  shop.moneyManager = wallet;
  record.buildManager = builder;
  record.inventoryManager = stock;
  record.shopManager = shop;
  record.flightController = flight;
  record.moneyManagerBP = wallet;
  record.planeParent = plane;
}

}  // namespace tumble::plane_build::testing
