// A rival's plane grows: a hidden copy of a template, shown part by part and merged a few parts at a time.
#include "plane_flight/rivals/airplane_assembler.h"

#include "plane_build/parts.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_flight/rivals/bot_block.h"
#include "plane_flight/rivals/bot_flight_driver.h"
#include "plane_flight/rivals/plane_variants.h"
#include "platform/core/random.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/step_smoothing.h"
#include "platform/scene/scene.h"

namespace tumble::plane_flight {

void AirplaneAssembler::LoadNextVariant() {
  // Without a library or a next template the present plane stays as it is.
  const Template* next = library ? library->GetNext() : nullptr;
  if (next) LoadVariant(*next);
}

void AirplaneAssembler::LoadVariant(const Template& variant) {
  if (currentInstanceRoot) {
    // Switched off first, so the old plane is out of play before the new one is spawned in its
    // place.
    currentInstanceRoot->SetActive(false);
    currentInstanceRoot->Destroy();
  }
  template_ = variant;
  hasTemplate_ = true;
  Object& instance = Spawn(variant, {.parent = airplaneRoot});
  instance.name = variant.name + kInstanceSuffix;
  currentInstanceRoot = instance;

  PrepareRootBody();
  PrepareParts(instance);

  descriptor = instance.GetBelow<PlaneVariantDescriptor>(Search::IncludeInactive);
  if (!descriptor) return;  // shown whole, and never flies
  // Must come before the hiding below, which would otherwise switch off objects outside this copy.
  RebindBuildOrder();
  for (const Ref<Object>& part : descriptor->buildOrder) {
    if (part) part->SetActive(false);
  }
  // The parts ride on the root's body.
  for (const Ref<Body>& body : instance.GetAllBelow<Body>(Search::IncludeInactive)) body->Destroy();

  stepIndex = 0;
  state = AsmState::Building;
  currentBatchParts.clear();
  cachedMeshCombiner = nullptr;
  lastBatchTime = Time::Real();
  // Reveal reads the members afresh after each wait, so one left over from the plane before would
  // go on to show this plane's parts unasked.
  reveal_.Stop();
  reveal_ = {};
}

void AirplaneAssembler::PrepareRootBody() {
  if (!airplaneRoot) return;
  Body& body = airplaneRoot->GetOrAdd<Body>();
  body.usesGravity = false;
  body.SetKinematic(false);
  body.continuous = true;
  // Contacts can push the plane but not tip it over.
  body.frozenRotation = glm::bvec3(true);
  airplaneRoot->GetOrAdd<StepSmoothing>();
  // The root outlives the single planes, so components are reused rather than stacked up with each
  // load.
  airplaneRoot->GetOrAdd<BotPlaneCollisionRouter>().driver = botDriver;
}

void AirplaneAssembler::PrepareParts(Object& instance) {
  const Layer part = plane_build::layers::Part();
  for (const Ref<Collider>& collider : instance.GetAllBelow<Collider>(Search::IncludeInactive)) {
    // Overrides what the template says: each collider ends up enabled, solid and on the part
    // layer, even on parts that are still hidden.
    collider->SetEnabled(true);
    collider->SetTrigger(false);
    collider->object().SetLayer(part);
    collider->object().GetOrAdd<BotPartCollisionHandler>().driver = botDriver;
  }
  // Drawn objects without a collider of their own report their touches as well.
  instance.Visit(Search::IncludeInactive, [&](Object& each) {
    if (&each != &instance && !each.Get<Collider>() && each.GetBelow<MeshRenderer>(Search::IncludeInactive)) {
      each.GetOrAdd<BotPartCollisionHandler>().driver = botDriver;
    }
    return true;
  });
}

void AirplaneAssembler::RebindBuildOrder() {
  if (!descriptor || !currentInstanceRoot) return;
  for (Ref<Object>& entry : descriptor->buildOrder) {
    // An entry may point at an object outside this copy; its counterpart is then looked up by its
    // path. One without a match is left for TakeNextEntry, which tries again and passes over it.
    if (!entry || entry->IsWithin(*currentInstanceRoot)) continue;
    if (Ref<Object> found = descriptor->FindByPath(descriptor->RelativePathOf(*entry))) entry = found;
  }
}

Ref<Object> AirplaneAssembler::TakeNextEntry() {
  auto& order = descriptor->buildOrder;
  // The index moves on before the entry is checked, so an empty or unmatched one is never met
  // twice. With the order A, empty, C the first call gives A and leaves stepIndex at 1, the second
  // gives C and leaves it at 3. Null means that the order is used up.
  while (stepIndex < std::ssize(order)) {
    Ref<Object>& entry = order[stepIndex++];
    if (!entry) continue;
    if (entry->IsWithin(*currentInstanceRoot)) return entry;
    if (Ref<Object> found = descriptor->FindByPath(descriptor->RelativePathOf(*entry))) {
      entry = found;
      return entry;
    }
  }
  return nullptr;
}

bool AirplaneAssembler::AdvanceStep() {
  if (!descriptor || !currentInstanceRoot) return false;
  // The walker's entry may show the last part while the reveal waits: the plane is complete once.
  if (state == AsmState::ReadyToFly) return true;
  const Ref<Object> part = TakeNextEntry();
  // Reached when only entries that cannot be shown were left.
  if (!part) {
    Complete();
    return true;
  }

  // A part stays invisible under a switched-off parent, so its parents up to the plane's root are
  // switched on too, the outermost first.
  std::vector<Object*> chain;
  for (Ref<Object> up = part->parent(); up && up != currentInstanceRoot; up = up->parent()) chain.push_back(up.Get());
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SetActive(true);
  part->SetActive(true);

  if (botDriver) {
    if (!cachedMeshCombiner) cachedMeshCombiner = botDriver->object().GetOrAdd<plane_build::PlaneMeshCombiner>();
    currentBatchParts.push_back(part);
    // The first part of a batch starts its clock.
    if (currentBatchParts.size() == 1) lastBatchTime = Time::Real();
  }
  // Checked in the same call, so the plane is complete with its last part and needs no further
  // step.
  if (stepIndex >= std::ssize(descriptor->buildOrder)) {
    Complete();
    return true;
  }
  return false;
}

void AirplaneAssembler::Complete() {
  // Set before the flight begins, so that any later AdvanceStep only answers true and cannot start
  // it twice.
  state = AsmState::ReadyToFly;
  if (botDriver) {
    botDriver->SetDetachableRoot(currentInstanceRoot);
    if (const auto block = object().GetAbove<BotBlock>()) {
      // The callback holds a Ref and tests it, as the rival may be gone by the time of the crash.
      const Ref<BotBlock> rival = block;
      botDriver->BeginFlight([rival] {
        if (rival) rival->OnCrash();
      });
    }
  }
  // The last part stays drawn on its own.
  currentBatchParts.clear();
  // With the batch empty BatchIsDue is false and Reveal skips its closing merge, so parts still
  // waiting here are left unmerged.
  cachedMeshCombiner = nullptr;
}

void AirplaneAssembler::StartCreate() {
  if (!reveal_.IsRunning()) reveal_ = StartRoutine(Reveal());
}

bool AirplaneAssembler::BatchIsDue() const {
  // The clock is rarely up right after the first part. If the next one follows 1.2 s later, the
  // time limit is long past and both go together; the limit of 25 matters when parts come in quick
  // succession.
  return !currentBatchParts.empty() &&
         (std::ssize(currentBatchParts) >= BATCH || Time::Real() - lastBatchTime >= BUDGET_SEC);
}

Routine AirplaneAssembler::Reveal() {
  // Checked anew on each round, since the plane may have been wiped or completed by a walker's
  // step during the wait.
  while (descriptor && currentInstanceRoot && stepIndex < std::ssize(descriptor->buildOrder)) {
    // Between 0 and 3 s, 1.5 on average, so 40 parts take about a minute.
    co_await Seconds(kMostRevealGap * Random::Value());
    AdvanceStep();
    if (BatchIsDue()) {
      // The merge gets a frame of its own, apart from the one that shows the part.
      co_await NextFrame();
      ProcessMeshBatch();
    }
  }
  if (!currentBatchParts.empty()) {
    co_await NextFrame();
    ProcessMeshBatch();
  }
}

void AirplaneAssembler::ProcessMeshBatch() {
  if (!cachedMeshCombiner || currentBatchParts.empty()) return;
  // The first batch hands over the plane's whole root; once that is combined, later batches add
  // just their own parts.
  if (cachedMeshCombiner->isCombined) {
    for (const Ref<Object>& part : currentBatchParts) {
      if (part) cachedMeshCombiner->AddPartToSegments(*part);
    }
  } else if (currentInstanceRoot) {
    cachedMeshCombiner->CombinePlaneParts(*currentInstanceRoot);
  }
  currentBatchParts.clear();
  lastBatchTime = Time::Real();
}

void AirplaneAssembler::Wipe() {
  stepIndex = 0;
  if (currentInstanceRoot) currentInstanceRoot->Destroy();
  currentInstanceRoot = nullptr;
  descriptor = nullptr;
  hasTemplate_ = false;
  template_ = {};
  state = AsmState::Idle;
  currentBatchParts.clear();
  cachedMeshCombiner = nullptr;
  reveal_.Stop();
  reveal_ = {};
}

void BuildTrigger::OnTriggerEnter(Collider& other) {
  // With oneShot set, the first entry shuts out the others until EndOneShot clears the flag 3 s
  // later. From then on each entering walker shows one more part.
  if ((_used && oneShot) || other.object().tag != "Bot") return;
  const Ref<AirplaneAssembler> target = assembler ? assembler : object().GetAbove<AirplaneAssembler>();
  if (!target) return;
  target->AdvanceStep();
  target->StartCreate();
  // The exchange lets only the first entry start the countdown.
  if (oneShot && !std::exchange(_used, true)) StartRoutine(EndOneShot());
}

Routine BuildTrigger::EndOneShot() {
  co_await Seconds(3);
  oneShot = false;
}

void BotPlaneBootstrap::OnStart() {
  if (const auto assembler = object().Get<AirplaneAssembler>()) assembler->LoadNextVariant();
}

}  // namespace tumble::plane_flight
