// Flies a plane straight down the workshop's canyon of streamed tiles and times every frame: what laying a tile ahead
// and taking one back behind costs, and whether the pool holds the count of objects. `bench-course [KILOMETRES
// [METRES_A_SECOND [draw]]]` With "draw", each frame is drawn too, from a camera behind the plane.

#include <algorithm>
#include <numeric>

#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/parts.h"
#include "plane_flight/course/map_streamer.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/part_markers.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "services/ads/ad_break.h"
#include "shell/sound.h"
#include "support/benchmark.h"

namespace tumble::support {
namespace {

using plane_flight::MapStreamer;

// Used here to sort frames and to print; the streamer is not given it, so it has to agree with the
// length of the canyon's tiles.
constexpr float kTile = 552.5f;

// Gives the wallet the labels, sound and panels it refers to. Run compares its Bucks before and
// after to report the coins picked up.
void AddWallet(Scene& scene) {
  Object& purse = scene.Add("Wallet");
  auto& wallet = purse.Add<plane_build::MoneyManagerBP>();
  purse.Add<services::CoffeeBreakManager>().countdownText = purse.AddChild("Break").Add<Label>();
  wallet.Buckstxt = purse.AddChild("Balance").Add<Label>();
  wallet.moneyplustxt = purse.AddChild("Gain").Add<Label>();
  wallet.moneyplus = wallet.moneyplustxt->object();
  wallet.moneysound = purse.Add<AudioSource>();
  // Walks over the addresses of the fields, so that each assignment fills the wallet's own Ref.
  for (Ref<Object>* panel : {&wallet.NotEnoughMoney, &wallet.adnotreadyWait, &wallet.RewBanner}) {
    *panel = purse.AddChild("Panel");
    (*panel)->SetActive(false);
  }
}

/// The workshop's own canyon, which streams whenever the bench flies its plane.
void BuildCanyon(Scene& scene) {
  AddWallet(scene);
  auto& flight = scene.Add("Flight").Add<plane_flight::FlightController>();
  flight.soundManager = scene.Add("Sound").Add<shell::SoundManager>();
  scenes::workshop::AddCanyon(scene, flight);
  // Cut loose after AddCanyon has wired it, so the streamer runs on the Begin and ResetToStart
  // calls in Run.
  flight.mapStreamer->flight = nullptr;

  Object& plane = scene.Add("PlaneParent", {0, 100, 0});
  // Kinematic, because Run places the plane anew each frame and physics must not pull it away.
  plane.Add<Body>().SetKinematic(true);
  Object& wing = plane.AddChild("Krilo 1");
  wing.tag = plane_build::tags::kPart;
  wing.SetLayer(plane_build::layers::Part());
  wing.Add<BoxCollider>(Vec3(6, 1, 2));
  wing.Add<plane_flight::PlayerPart>();
  Object& eye = plane.AddChild("FlightCamera", {0, 8, -24});
  eye.transform().SetLocalRotation(Euler(12, 0, 0));
  // The view reaches a little over three tiles ahead: 1800 / 552.5 is about 3.3.
  eye.Add<Camera>().farPlane = 1800;
}

int CountObjects() {
  int count = 0;
  // Inactive objects count too, or a tile resting in the pool would look like one that was freed.
  // The comma expression adds one and then returns true to go on with the visit.
  Scene::Active().Visit(Search::IncludeInactive, [&](Object&) { return ++count, true; });
  return count;
}

// Makes one long flight and then a row of short ones, all feeding the same samples, and prints the
// figures. Object counts that stay level after each short flight show that the pool reuses its
// tiles. The result is an exit code: 0 if the game met no faults, else 1.
int Run(float kilometres, float speed, bool draw) {
  Driver game({.scenes = {{"CourseBench", BuildCanyon}}});
  game.Boot();
  auto& streamer = *Scene::Active().Find<MapStreamer>();
  const Ref<Object> plane = Scene::Active().FindNamed("PlaneParent");
  const auto* wallet = Scene::Active().Find<plane_build::MoneyManagerBP>().Get();
  const int coinsBefore = wallet->Bucks;

  std::vector<double> quiet, changing;
  std::vector<int> objectsPerKilometre;
  double worst = 0;
  float worstAt = 0;
  const auto fly = [&](float metres) {
    streamer.Begin(plane);
    // The distance covered in a sixtieth of a second: 0.5 m at 30 m/s, so 20 km take 40,000
    // frames. The speed has to be above zero, as nothing else moves the loop on.
    const float step = speed / 60;
    int lastTile = 0;
    for (float z = 0; z < metres; z += step) {
      // Weaves 60 m to either side, one full swing in about 1,885 m, so the path is not a plain
      // straight line.
      plane->transform().SetPosition({std::sin(z / 300) * 60, 100, z});
      const Stopwatch frame;
      game.Frames(1);
      if (draw) game.Draw();
      const double ms = frame.Milliseconds();
      // Rounds to the nearest tile, so the number changes halfway between multiples of the length:
      // first at 276.25 m, then at 828.75 m.
      const int tile = static_cast<int>(std::lround(z / kTile));
      (tile != lastTile ? changing : quiet).push_back(ms);
      lastTile = tile;
      if (ms > worst) worst = ms, worstAt = z;
      // Counts once at the start of each kilometre not yet listed, after the frame's time was
      // taken. Later flights begin at 0 again and add entries just where they go further than the
      // ones before.
      if (static_cast<int>(z / 1000) >= std::ssize(objectsPerKilometre)) objectsPerKilometre.push_back(CountObjects());
    }
    streamer.ResetToStart();
    // Lets the reset take effect before the caller counts objects.
    game.Frames(1);
  };

  const Stopwatch whole;
  fly(kilometres * 1000);
  const double wholeMs = whole.Milliseconds();
  const int afterFirst = CountObjects();
  const double residentAfterFirst = ResidentMiB();
  std::vector<int> afterEachFlight;
  for (int flight = 0; flight < (draw ? 3 : 20); ++flight) {
    // The printed line below repeats these lengths as 1 or 3 km, so the two have to change
    // together.
    fly(draw ? 1000 : 3000);
    afterEachFlight.push_back(CountObjects());
  }

  // Takes the samples by value, so sorting leaves the recorded order alone. It needs at least one
  // sample; the short flights cross several tile borders, which fills the list of changing frames
  // as well.
  const auto summary = [](std::vector<double> samples) {
    std::ranges::sort(samples);
    const double mean = std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
    return fmt::format("mean {:.3f} ms, median {:.3f}, p99 {:.3f}, worst {:.3f} ({} frames)", mean,
                       samples[samples.size() / 2], samples[samples.size() * 99 / 100], samples.back(), samples.size());
  };
  fmt::print("{:.0f} km at {:.0f} m/s, tiles of {} m, {}: {:.1f} s of frames\n", kilometres, speed, kTile,
             draw ? "drawn at 1280 x 720" : "logic only", wholeMs / 1000);
  fmt::print("frames that cross into a new tile: {}\n", summary(changing));
  fmt::print("other frames: {}\n", summary(quiet));
  fmt::print("worst frame: {:.3f} ms at {:.0f} m\n", worst, worstAt);
  fmt::print("objects at each kilometre: {}\n", fmt::join(objectsPerKilometre, " "));
  fmt::print("objects after the flight and reset: {}; after each of {} more flights of {} km: {}\n", afterFirst,
             afterEachFlight.size(), draw ? 1 : 3, fmt::join(afterEachFlight, " "));
  fmt::print("resident after the first flight: {:.0f} MiB, after all: {:.0f} MiB\n", residentAfterFirst, ResidentMiB());
  fmt::print("coins banked: {}\n", wallet->Bucks - coinsBefore);
  game.Quit();
  return game.faults() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tumble::support

int main(int argc, char** argv) {
  const auto argument = [&](int index, float fallback) {
    // Text that is not a number reads as 0 and does not bring in the fallback, which serves
    // missing arguments alone.
    return argc > index ? std::strtof(argv[index], nullptr) : fallback;
  };
  // "draw" is looked for in third place, so both numbers have to be given before it.
  return tumble::support::Run(argument(1, 20), argument(2, 30), argc > 3 && std::string_view(argv[3]) == "draw");
}
