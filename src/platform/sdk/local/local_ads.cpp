/*
 * Plays advertising and consent on a device that has neither, with cards and strips in place of
 * real screens. Requests go through `Answers`, so the script decides whether they succeed, fail,
 * come late or stay silent. A loaded full-screen ad is used up by its first show, covers the game
 * while its card is up and reports through the listener's callbacks. A view puts up its strip once
 * it is both loaded and wanted. Consent combines the script's demand for a form with an answer
 * kept in a file between runs.
 */
#include <fstream>

#include "platform/game/application.h"
#include "platform/sdk/local/cards.h"
#include "platform/sdk/local/stand_ins.h"

namespace tumble::sdk {
namespace {

constexpr const char* kAdapter = "local";

// Without an "ads.paid" entry there is no value, and the caller skips its `paid` callback. An
// entry of 2500 means 2500 millionths, or 0.0025 of the currency.
std::optional<AdValue> ScriptedPay(const Script& script) {
  if (!script.Find("ads.paid")) return std::nullopt;
  return AdValue{script.Integer("ads.paid", 0), script.Find("ads.currency").value_or("")};
}

template <class Callback, class... Args>
void Tell(const Callback& callback, Args... args) {
  if (callback) callback(args...);
}

// Must be owned by a `shared_ptr`, as `shared_from_this` throws otherwise. Queued answers and the
// card's buttons hold such a pointer, so the ad lives on while it shows, even if the caller lets
// go of it.
class LocalAd : public FullScreenAd, public std::enable_shared_from_this<LocalAd> {
 public:
  LocalAd(Answers& answers, AdKind kind) : answers_(answers), kind_(kind) {}

  void Listen(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
  bool CanShow() const override { return fresh_; }
  std::string AdapterName() const override { return kAdapter; }
  void Destroy() override {
    fresh_ = false;
    destroyed_ = true;
    callbacks_ = {};
  }

  void Show(std::function<void()> earned) override {
    // Uses the ad up at once, so a second call does nothing, even while the first still waits for
    // its answer or after it failed.
    if (!std::exchange(fresh_, false)) return;
    earned_ = std::move(earned);
    answers_.Answer("ads.show", {}, [self = shared_from_this()](std::string error) {
      // `Destroy` may come between the request and its answer; then no card opens.
      if (self->destroyed_) return;
      // Two ads asked for in the same frame: the second finds the screen taken.
      if (error.empty() && !Application::IsCovered()) {
        self->Open();
      } else {
        Tell(self->callbacks_.failed);
      }
    });
  }

 private:
  void Open() {
    card_ = Card::Open("Placeholder: no advertisement on this device", kFullScreenAdOrder, true);
    // Set before the callbacks run, so another ad whose answer is due in the same round finds the
    // screen taken and fails.
    Application::SetCovered(true);
    Tell(callbacks_.opened);
    if (const auto value = ScriptedPay(answers_.script)) Tell(callbacks_.paid, *value);
    if (answers_.script.Find("ads.clicked")) Tell(callbacks_.clicked);
    // A rewarded ad can be skipped from the start, without the reward. An interstitial has no
    // button until its second has passed.
    if (kind_ == AdKind::Rewarded) card_->Offer({Closing("Skip", false)});
    CountDown(kind_ == AdKind::Rewarded ? 3 : 1);
  }

  void CountDown(int secondsLeft) {
    // The card may have been closed by "Skip" while the next tick was already queued.
    if (!card_) return;
    card_->SetNote(secondsLeft > 0 ? std::to_string(secondsLeft) : "");
    if (secondsLeft > 0) {
      // Each tick queues the next. From 3 the note reads 3, 2, 1 and then nothing, when "Collect"
      // replaces "Skip" after about three seconds.
      answers_.After(1, [self = shared_from_this(), secondsLeft] { self->CountDown(secondsLeft - 1); });
    } else {
      card_->Offer({kind_ == AdKind::Rewarded ? Closing("Collect", true) : Closing("Close", false)});
    }
  }

  Card::Choice Closing(std::string label, bool earns) {
    return {std::move(label), [self = shared_from_this(), earns] {
              // The reward comes before `closed`, so a listener knows by then whether it was
              // earned. The game is uncovered last; an ad shown from within `closed` can still
              // open, since its answer waits for a later `Deliver`.
              if (earns) Tell(self->earned_);
              Tell(self->callbacks_.closed);
              Application::SetCovered(false);
            }};
  }

  Answers& answers_;
  AdKind kind_;
  Callbacks callbacks_;
  std::function<void()> earned_;
  Ref<Card> card_;
  bool fresh_ = true;
  bool destroyed_ = false;
};

// Two flags settle when the strip stands: `wanted_` follows `Show` and `Hide`, and `loaded_` stays
// set after a successful load. They may come in either order.
class LocalView : public AdView, Referent {
 public:
  LocalView(Answers& answers, AdSize size, AdPosition position) : answers_(answers), size_(size), position_(position) {}
  ~LocalView() override { Hide(); }

  void Load(Callbacks callbacks) override {
    // `WhileAlive` ties the answer to this view, which may be deleted before the answer is due.
    answers_.Answer("ads.loadView", {}, WhileAlive(*this, [this, callbacks](std::string error) {
                      if (!error.empty()) return Tell(callbacks.failed, error);
                      loaded_ = true;
                      if (wanted_) Show();
                      Tell(callbacks.loaded);
                      if (const auto value = ScriptedPay(answers_.script)) Tell(callbacks.paid, *value);
                    }));
  }

  void Show() override {
    // A phone in landscape is about 540 density-independent pixels high, and the canvas 1080 units.
    constexpr float kUnitsPerPixel = 2;
    wanted_ = true;
    // A repeated `Show` must not stack a second strip. Before loading, the wish is merely noted,
    // and `Load` acts on it.
    if (strip_ || !loaded_) return;
    // A banner becomes 640 by 100 canvas units, a medium rectangle 600 by 500.
    const Vec2 pixels = size_ == AdSize::Banner ? Vec2(320, 50) : Vec2(300, 250);
    strip_ = OpenStrip("Placeholder: no advertisement", pixels * kUnitsPerPixel, Anchor());
  }

  void Hide() override {
    wanted_ = false;
    if (const auto strip = std::exchange(strip_, nullptr)) strip->Destroy();
  }

  std::string AdapterName() const override { return kAdapter; }

 private:
  Vec2 Anchor() const {
    switch (position_) {
      case AdPosition::Top: return {0.5f, 1};
      case AdPosition::TopLeft: return {0, 1};
      case AdPosition::BottomRight: return {1, 0};
      default: return {0.5f, 0};
    }
  }

  Answers& answers_;
  AdSize size_;
  AdPosition position_;
  Ref<Object> strip_;
  bool loaded_ = false;
  bool wanted_ = false;
};

class LocalAds : public Ads {
 public:
  explicit LocalAds(Answers& answers) : answers_(answers) {}

  void Initialise(std::function<void()> done) override {
    // Calls `done` even when the script makes this fail; a silent script is what holds it back.
    answers_.Answer("ads.initialise", {}, [done](std::string) { done(); });
  }
  void Load(AdKind kind, const std::string& unitId, Loaded loaded) override {
    answers_.Answer("ads.load", {unitId}, [=, this](std::string error) {
      // An error comes with a null ad.
      loaded(error.empty() ? std::make_shared<LocalAd>(answers_, kind) : nullptr, error);
    });
  }
  std::unique_ptr<AdView> CreateView(const std::string& unitId, AdSize size, AdPosition position) override {
    // The position is recorded as its enum number, so `BottomRight` reads "5".
    answers_.script.Record("ads.createView", {unitId, std::to_string(static_cast<int>(position))});
    return std::make_unique<LocalView>(answers_, size, position);
  }

 private:
  Answers& answers_;
};

class LocalConsent : public Consent {
 public:
  LocalConsent(Answers& answers, const std::filesystem::path& folder) : answers_(answers), file_(folder / "consent") {
    // With no file yet the answer stays empty, which means that nobody has been asked.
    std::ifstream(file_) >> answer_;
  }

  // A stored "Accept" counts even before `Update`. Otherwise an update must have succeeded and the
  // script must not ask for consent. After "Decline" under such a script this is false, and so is
  // `IsRequired`, so the form does not return.
  bool CanRequestAds() const override { return answer_ == "Accept" || (updated_ && !Asks()); }
  bool IsRequired() const override { return updated_ && Asks() && answer_.empty(); }

  void Update(Done done) override {
    answers_.Answer("consent.update", {}, [this, done](std::string error) {
      // A later failed update does not undo an earlier success.
      updated_ |= error.empty();
      done(error);
    });
  }

  void ShowFormIfRequired(Done done) override {
    answers_.Answer("consent.form", {}, [this, done](std::string error) {
      // When no form is needed, this reports success at once with an empty error.
      if (!error.empty() || !IsRequired()) return done(error);
      const auto choice = [&](std::string label) {
        return Card::Choice{label, [this, done, label] {
                              // Stored before `done` runs, so `CanRequestAds` already reflects the
                              // choice there.
                              Remember(label);
                              done("");
                            }};
      };
      Card::Open("Test consent form: nothing is collected", kFormOrder).Offer({choice("Accept"), choice("Decline")});
    });
  }

  void Reset() override {
    answers_.script.Record("consent.reset");
    updated_ = false;
    // Overwrites the file as well, so the next run also starts unanswered.
    Remember("");
  }

 private:
  bool Asks() const { return answers_.script.Find("consent.required").has_value(); }
  void Remember(std::string answer) {
    answer_ = std::move(answer);
    // If writing fails, the answer still holds in memory for this run.
    if (!(std::ofstream(file_) << answer_ << std::flush)) Log::Warning("The consent answer could not be stored.");
  }

  Answers& answers_;
  std::filesystem::path file_;
  std::string answer_;
  bool updated_ = false;
};

}  // namespace

std::unique_ptr<Ads> MakeLocalAds(Answers& answers) { return std::make_unique<LocalAds>(answers); }

std::unique_ptr<Consent> MakeLocalConsent(Answers& answers, const std::filesystem::path& folder) {
  return std::make_unique<LocalConsent>(answers, folder);
}

}  // namespace tumble::sdk
