/*
 * Builds the scene the colour tests play in and wires its parts together. The constructor hands
 * Build to the test game as its scene set-up, and Build fills the public references that tests
 * then use: the grid with its templates, the panels, the loop, a finish and, on request, bots. No
 * tile is laid at this stage; tests either drive the grid directly or enable the loop, which has
 * it generated.
 */
#pragma once

#include <set>

#include "content/art/shapes.h"
#include "content/art/ui_theme.h"
#include "content/kits/bot_kit.h"
#include "course_modes/color/color_bots.h"
#include "course_modes/color/color_game.h"
#include "course_modes/color/color_grid.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/navigation/navigation.h"
#include "support/test_game.h"

namespace tumble::course_modes {

/// What a test strip is laid out like.
struct StripLayout {
  int colors = 3;
  // Rows, side by side across z.
  int K = 4;
  // Columns, one after another along x.
  int L = 6;
  int group = 2;
  int tilesPerFrame = 0;
  bool merged = false;
  // At 0 no bot manager is made and `bots` stays unset.
  int bots = 0;
  std::vector<int> missing;  ///< Colours whose templates are left empty.
};

/// A strip of 2 m tiles at y = 5 along +x, over nothing, with a solid ledge before it where bots start, its loop and
/// its panels. The loop is off until a test switches it on.
class ColourStrip {
 public:
  static constexpr float kTile = 2;
  static constexpr float kHeight = 5;
  static constexpr Vec3 kLedge{-3, kHeight, 0};  ///< The middle of the ledge's top, which meets the strip.

  explicit ColourStrip(StripLayout layout = {})
      : layout_(std::move(layout)), game([this](Scene& scene) { Build(scene); }) {}

  /// A tile template: a floor box, its trigger above, and a mesh to draw.
  static Template TileTemplate(int color) {
    return {fmt::format("Tile{}", color), [color](Object& tile) {
              // Half a metre thick and centred a quarter below the origin, so the tile's own
              // position is the middle of its walking surface.
              tile.Add<BoxCollider>(Vec3(kTile, 0.5f, kTile), kDown * 0.25f);
              // Has to be added after the floor, as the grid tests take the last collider for the
              // trigger.
              tile.Add<BoxCollider>(Vec3(kTile, 0.5f, kTile), kUp * 0.25f).SetTrigger(true);
              tile.Add<MeshRenderer>(art::Model().Box({kTile, 0.5f, kTile}, {.at = kDown * 0.25f}).ToMesh("TestTile"));
              tile.Add<ColorTile>().colorIndex = color;
            }};
  }

  Vec3 Cell(int column, int row) const { return grid->GetTilePosition(column, row); }
  int ColumnOf(const Component& tile) const {
    // Rounds to the nearest column, so small position errors do no harm: an offset of 3.999 m
    // gives 2, where cutting off the fraction would give 1.
    return static_cast<int>(std::lround((tile.transform().position().x - Cell(0, 0).x) / kTile));
  }

  /// Columns `first` to `first + width - 1` hold every colour.
  bool HoldsEveryColour(int first, int width) const {
    std::set<int> seen;
    for (int column = first; column < first + width; ++column) {
      for (const auto& tile : grid->tilesByColumn.at(static_cast<size_t>(column))) seen.insert(tile->colorIndex);
    }
    // Counts distinct colours, so repeats within the group neither help nor hurt.
    return std::ssize(seen) == grid->NumColors();
  }

  StripLayout layout_;
  Ref<ColorGridSpawner> grid;
  Ref<ColorGameController> loop;
  Ref<ColorUIController> ui;
  Ref<BotManagerInPoints_Color> bots;
  Ref<Object> finish;
  // Must stay the last member. Its set-up calls Build, which reads `layout_` and assigns the
  // references above, and members are constructed in the order of declaration. As the set-up also
  // captures `this`, a strip must not be copied or moved.
  support::TestGame game;

 private:
  void Build(Scene& scene) {
    Object& tiles = scene.Add("Tiles");
    grid = tiles.Add<ColorGridSpawner>();
    // Half a tile in from x = 0, so that the first column's edge meets the ledge. With K = 4, z
    // starts at -2 * 3 / 2 = -3 and the rows lie at -3, -1, 1 and 3, evenly about the x axis.
    Object& corner = scene.Add("Corner", {kTile / 2, kHeight, -kTile * static_cast<float>(layout_.K - 1) / 2});
    grid->startPoint = corner;
    grid->K = layout_.K;
    grid->L = layout_.L;
    grid->P = grid->R = kTile;
    grid->guaranteeColumnsGroupSize = layout_.group;
    grid->tilesPerFrame = layout_.tilesPerFrame;
    grid->combineMeshesByColor = layout_.merged;
    for (int color = 0; color < layout_.colors; ++color) {
      const bool missing = std::ranges::count(layout_.missing, color) > 0;
      // A missing colour still takes its place in the list; leaving it out would shift the index
      // of every colour after it.
      grid->tileTemplates.push_back(missing ? Template{} : TileTemplate(color));
    }

    Rect& screen = art::ui::AddScreen(scene, "Hud");
    ui = screen.object().AddChild("Calls").Add<ColorUIController>();
    ui->startRoot = art::ui::AddCard(screen, "Start", Spot::Fill()).object();
    ui->startCounterText = art::ui::AddHeadline(*ui->startRoot, "", Spot::Fill());
    ui->waitingRoot = art::ui::AddCard(screen, "Called", Spot::Fill()).object();
    ui->waitingRoot->SetActive(false);
    ui->waitingCounterText = art::ui::AddHeadline(*ui->waitingRoot, "", Spot::Fill());
    for (int color = 0; color < layout_.colors; ++color) {
      ui->colorImages.emplace_back(
          art::ui::AddCard(*ui->waitingRoot, fmt::format("Image{}", color), Spot::Fill()).object());
      ui->colorTexts.emplace_back(
          art::ui::AddHeadline(*ui->waitingRoot, fmt::format("Colour {}", color), Spot::Fill()).object());
    }

    Object& ground = scene.Add("Ground");
    loop = ground.Add<ColorGameController>();
    // Off before anything is assigned, so that a test can still change the phase lengths, or take
    // a reference away, before the first phase begins.
    loop->SetEnabled(false);
    loop->grid = grid;
    loop->ui = ui;

    std::vector<Vec3> walkable;
    // Six metres long about x = -3, so it ends at x = 0 where the strip begins. Half a metre down
    // puts the top of the 1 m box level with the tiles.
    ground.AddChild("Ledge", kLedge)
        .Add<BoxCollider>(Vec3(6, 1, kTile * static_cast<float>(layout_.K)), kDown * 0.5f)
        .AppendTriangles(walkable);
    const float length = kTile * static_cast<float>(layout_.L);
    // The pad is 4 m long, so its middle lies 2 m beyond the strip. With L = 6 the strip ends at x
    // = 12, the finish is at 14 and the pad runs from 12 to 16.
    finish = ground.AddChild("Finish", {length + 2, kHeight, 0});
    ground.AddChild("FinishPad", finish->transform().position())
        .Add<BoxCollider>(Vec3(4, 1, 4), kDown * 0.5f)
        .AppendTriangles(walkable);
    // The strip as one flat floor: the tiles themselves are not there yet.
    const float half = kTile * static_cast<float>(layout_.K) / 2;
    // Two triangles of three corners each make up the rectangle, in the same flat list that the
    // boxes append to.
    for (const Vec3 corner : {Vec3(0, kHeight, -half), Vec3(0, kHeight, half), Vec3(length, kHeight, half),
                              Vec3(0, kHeight, -half), Vec3(length, kHeight, half), Vec3(length, kHeight, -half)}) {
      walkable.push_back(corner);
    }
    Navigation::Bake(walkable, {.margin = 0.2f});

    if (layout_.bots == 0) return;
    bots = scene.Add("Bots").Add<BotManagerInPoints_Color>();
    // Equal limits leave no range to draw from, so bots come without a random delay.
    bots->minSpawnDelay = bots->maxSpawnDelay = 0;
    const Ref<Object> start = ground.AddChild("BotStart", kLedge);
    for (int index = 0; index < layout_.bots; ++index) {
      course::BotConntrollerMovingToPoints& bot = kits::AddBot(bots->object(), 5 + index, start, start);
      bot.isCalmarGame = true;
      bot.disableBotReaction = true;
      bot.object().transform().SetPosition(kLedge);
      auto& adapter = bot.object().Add<ColorBotAdapter>();
      adapter.controller = loop;
      adapter.finishTransform = finish;
      // No roaming first, so a bot's behaviour follows the loop from the start.
      adapter.initialRoamSeconds = 0;
      bots->Bots.emplace_back(bot.object());
    }
  }
};

}  // namespace tumble::course_modes
