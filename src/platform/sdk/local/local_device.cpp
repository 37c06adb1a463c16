/*
 * Plays the store, the operating system and the language list on a desktop, using SDL where it can
 * tell something real and the script where it cannot. Delayed answers go through `Answers`, while
 * plain questions are answered on the spot. Purchases and store links show a card or a strip
 * instead of a store. Script entries can replace what SDL reports, so a run can pose as another
 * device.
 */
#include <SDL.h>

#include "platform/core/text.h"
#include "platform/sdk/build_settings.h"
#include "platform/sdk/local/cards.h"
#include "platform/sdk/local/stand_ins.h"

namespace tumble::sdk {
namespace {

class LocalAppStore : public AppStore {
 public:
  explicit LocalAppStore(Answers& answers) : answers_(answers) {}

  Task<ReviewAnswer> RequestReview() override { return Review("review.request"); }
  Task<ReviewAnswer> LaunchReview(const std::string&) override { return Review("review.launch"); }

  Task<Update> CheckForUpdate() override {
    // The mere presence of the entry means an update; its value is not looked at.
    return answers_.AnswerTask<Update>(
        "update.check", [this] { return answers_.script.Find("update.available") ? Update::Available : Update::None; });
  }
  Task<> StartImmediateUpdate() override { return answers_.AnswerTask("update.start"); }

  void Purchase(const std::string& productId, std::function<void(bool)> done) override {
    answers_.Answer("store.purchase", {productId}, [this, done](std::string error) {
      // Checked when the answer is due, not when asked: of two purchases queued together, the
      // second finds the card open and is answered as not bought.
      if (!error.empty() || card_) return done(false);
      card_ = Card::Open("Test purchase: nothing is charged", kFormOrder);
      card_->Offer({{"Buy", [done] { done(true); }}, {"Cancel", [done] { done(false); }}});
    });
  }

 private:
  Task<ReviewAnswer> Review(const std::string& call) {
    constexpr int kNoStore = 1;
    // Finishes the task by hand because a review reports failure through its error code. Even a
    // scripted failure or cancellation ends as `Done` with code 1, whereas `AnswerTask` would end
    // it as failed or cancelled.
    const Task<ReviewAnswer> task;
    // Without an entry the code is 1, so success must be asked for, as with "review.request.code"
    // set to 0.
    const auto code = static_cast<int>(answers_.script.Integer(call + ".code", kNoStore));
    answers_.Answer(call, {},
                    [=](std::string error) { task.Finish(TaskStatus::Done, {error.empty() ? code : kNoStore}); });
    return task;
  }

  Answers& answers_;
  Ref<Card> card_;
};

class LocalDevice : public Device {
 public:
  explicit LocalDevice(Answers& answers) : answers_(answers), script_(answers.script) {}

  int MemoryMegabytes() const override {
    // SDL reports megabytes too, so the script's number uses the same unit.
    return static_cast<int>(script_.Integer("device.memory", SDL_GetSystemRAM()));
  }
  int Cores() const override { return SDL_GetCPUCount(); }
  std::string GraphicsName() const override {
    constexpr unsigned kRenderer = 0x1F01;
    // `glGetString` needs a current context, so that is tested before the function is looked up.
    // This keeps the name non-empty in runs without a window.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GL_GetCurrentContext()) return "Offscreen";
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kRenderer) : nullptr;
    return name ? name : "Unknown";
  }
  std::string Language() const override {
    // SDL allocates the list and the caller must free it. The first entry is the most preferred.
    // The script's language wins over it, and "en" serves when neither is known.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    return script_.Find("device.language").value_or(preferred && preferred->language ? preferred->language : "en");
  }
  std::string PackageId() const override { return build::PackageId(); }
  void SetLoadingPriority(Priority priority) override {
    script_.Record("device.loadingPriority", {priority == Priority::Low ? "Low" : "Normal"});
  }

  int ApiLevel() const override { return static_cast<int>(script_.Integer("permissions.level", 0)); }
  // One entry grants whatever permission is asked about, as the name is ignored.
  bool IsGranted(const std::string&) const override { return script_.Find("permissions.granted").has_value(); }
  void Request(const std::string& permission, std::function<void(Permission)> answered) override {
    // 0 is `Granted`, 1 `Denied` and 2 `DeniedForGood`. Clamping keeps the cast within the enum,
    // so 7 becomes 2. A scripted failure below gives `Denied` whatever this says.
    const auto answer = static_cast<Permission>(Clamp(script_.Integer("permissions.answer", 0), 0, 2));
    answers_.Answer("permissions.request", {permission},
                    [=](std::string error) { answered(error.empty() ? answer : Permission::Denied); });
  }

  void OpenUrl(const std::string& url) override {
    // A refused address is recorded under its own name and goes no further.
    if (!IsSafeToOpen(url)) {
      script_.Record("device.refusedUrl", {url});
      return Log::Warning("Ignored a link that is not a plain web or store address.");
    }
    script_.Record("device.openUrl", {url});
    // A store address shows a strip for three seconds. A web address goes to the system's browser,
    // except while the script is recording, when it is noted and not opened.
    if (IsStoreAddress(url)) {
      const Ref<Object> strip = OpenStrip("No store on this device", {640, 100}, {0.5f, 0.5f});
      // The strip may be gone before the three seconds are up, hence `WhileAlive`.
      answers_.After(3, WhileAlive(*strip, [strip] { strip->Destroy(); }));
    } else if (!script_.recording && SDL_OpenURL(url.c_str()) != 0) {
      Log::Warning("The link could not be opened: {}", SDL_GetError());
    }
  }

 private:
  Answers& answers_;
  Script& script_;
};

class LocalLocales : public Locales {
 public:
  explicit LocalLocales(Answers& answers) : answers_(answers) {}

  Task<> Initialise() override { return answers_.AnswerTask("locales.initialise"); }
  std::vector<std::string> Available() const override {
    // An entry of "en-US,fr-FR" gives two languages.
    return Split(answers_.script.Find("locales.available").value_or("en-US"), ',');
  }
  // Takes effect at once and keeps the code as given, without comparing it with `Available`.
  void Select(const std::string& code) override { selected_ = code; }
  std::string Selected() const override { return selected_; }

 private:
  Answers& answers_;
  std::string selected_ = "en-US";
};

}  // namespace

std::unique_ptr<AppStore> MakeLocalAppStore(Answers& answers) { return std::make_unique<LocalAppStore>(answers); }
std::unique_ptr<Device> MakeLocalDevice(Answers& answers) { return std::make_unique<LocalDevice>(answers); }
std::unique_ptr<Locales> MakeLocalLocales(Answers& answers) { return std::make_unique<LocalLocales>(answers); }

}  // namespace tumble::sdk
