/*
 * Creates the objects for remote settings, attribution, ads, consent and updates, and on request a
 * console for testers. The console hangs below the ads object and so shares its lifetime. Its
 * canvas holds a panel that starts closed, and a corner button that opens and closes it.
 */
#include "content/kits/services_kit.h"

#include "content/art/ui_theme.h"
#include "content/kits/screen_order.h"
#include "platform/sdk/build_settings.h"
#include "platform/ui/group.h"
#include "services/ads/ad_service.h"
#include "services/ads/consent.h"
#include "services/attribution.h"
#include "services/launch.h"
#include "services/main_thread.h"
#include "services/qa/qa_console.h"
#include "services/qa/qa_log.h"
#include "services/remote_settings.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace services;

// Pairs each label with the address of a console field, so that one loop can create the buttons
// and store them. A new button needs a field in QAConsoleUI and a row here.
void AddQaButtons(Object& panel, QAConsoleUI& console) {
  const std::pair<const char*, Ref<Button>*> buttons[] = {{"Show banner", &console.btnShowBannerTop},
                                                          {"Hide banner", &console.btnHideBanner},
                                                          {"Show MREC", &console.btnShowMREC},
                                                          {"Hide MREC", &console.btnHideMREC},
                                                          {"Interstitial", &console.btnShowInterstitial},
                                                          {"Rewarded", &console.btnShowRewarded},
                                                          {"Reset age answer", &console.btnResetSaves},
                                                          {"Reset consent", &console.btnResetConsent},
                                                          {"Check update", &console.btnCheckUpdate}};
  Object& grid = AddRect(panel, "Buttons", Spot::At(anchor::kTopLeft, {20, -120}, {620, 620})).object();
  // Two columns take 2 * 300 + 12 = 612 of the 620 width. Nine buttons make five rows, 5 * 110 + 4
  // * 12 = 598 high, so a sixth row would not fit.
  grid.Add<CellGrid>(GridShape{.cell = {300, 110}, .spacing = {12, 12}, .lanes = 2});
  for (const auto& [text, button] : buttons) *button = ui::AddButton(grid, text, {.size = {300, 110}}, ui::Role::Plain);
  console.stateText =
      ui::AddText(panel, "", Spot::At(anchor::kBottomLeft, {30, 110}, {600, 200}), 32, anchor::kTopLeft);
}

void AddQaConsole(Object& adService, QaConsole mode) {
  Object& canvas = MakeScreenCanvas(adService.AddChild("QaConsole"), order::kQaConsole).object();
  Object& panel = ui::AddCard(canvas, "Panel", Spot::Fill(), palette::kPanel).object();
  panel.SetActive(false);
  // The console's component sits on the panel and is therefore inactive while the panel is closed.
  AddQaButtons(panel, panel.Add<QAConsoleUI>());

  // Above the medium rectangle, which takes the bottom right.
  Object& window = ui::AddCard(panel, "Log", Spot::Fill(660, 520, 20, 120), kWhite).object();
  window.Add<Clipper>();
  Rect& lines = AddRect(window, "Lines", {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {}, {-40, 0}});
  // The log sits on the canvas instead of the panel, so closing the panel does not deactivate it.
  QALog& log = canvas.Add<QALog>();
  log.scroll = window.Add<ScrollList>();
  log.scroll->content = lines;
  log.logText = ui::AddText(lines, "", Spot::Fill(), 22, anchor::kTopLeft);
  log.logText->SetStyle({.size = 22, .align = anchor::kTopLeft});

  Button& toggle = ui::AddTile(canvas, "QA", Spot::At(anchor::kBottomLeft, {}, {84, 64}), palette::kPanel);
  // The captured reference leads to the panel in the scene, so it stays valid after this function
  // returns.
  toggle.Bind([&panel] { panel.SetActive(!panel.activeSelf()); });
  if (mode == QaConsole::Shown) {
    ui::AddText(*toggle.face, "QA", Spot::Fill(), 30);
  } else {
    // Only the alpha drops to zero. The tile stays active and bound, so it still opens the panel.
    toggle.object().Add<Group>().SetAlpha(0);
  }
}

}  // namespace

// UThread is initialised before any service is created.
void AddLongLivedServices(Scene& scene, QaConsole console) {
  UThread::Init();
  scene.Add("RemoteConfiguration").Add<FirebaseManager>();
  scene.Add("Attribution").Add<AppsFlyerAdAndIAPCallbacks>().appsFlyerDevKey = build::AttributionKey();

  Object& ads = scene.Add("Ads");
  ads.Add<AdMobService>().androidIds = {"local-interstitial", "local-rewarded", "local-banner", "local-mrec"};
  ads.Add<AdMobConsent>();
  // Absent builds no console objects at all, unlike Unmarked, which builds them all and hides the
  // button.
  if (console != QaConsole::Absent) AddQaConsole(ads, console);

  scene.Add("AppUpdate").Add<AppUpdateService>();
}

}  // namespace tumble::kits
