#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Advertising and the consent to it. Callbacks may come on any thread. An empty error text means success.
namespace tumble::sdk {

struct AdValue {
  int64_t millionths = 0;
  std::string currency;  ///< May be empty.
};

/// An interstitial or a rewarded ad. It shows once, and a show ends in exactly one of `closed` and `failed`.
class FullScreenAd {
 public:
  struct Callbacks {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> failed;
    std::function<void()> clicked;
    std::function<void(AdValue)> paid;
  };

  virtual ~FullScreenAd() = default;

  virtual void Listen(Callbacks callbacks) = 0;
  virtual bool CanShow() const = 0;
  /// Only a rewarded ad calls `earned`.
  virtual void Show(std::function<void()> earned) = 0;
  /// May be empty, and may throw.
  virtual std::string AdapterName() const = 0;
  virtual void Destroy() = 0;
};

enum class AdKind { Interstitial, Rewarded };
enum class AdSize { Banner, MediumRectangle };
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, BottomRight = 5 };

/// An ad that stays on the screen. Deleting it takes it away.
class AdView {
 public:
  struct Callbacks {
    std::function<void()> loaded;
    std::function<void(std::string error)> failed;
    std::function<void(AdValue)> paid;
  };

  virtual ~AdView() = default;

  virtual void Load(Callbacks callbacks) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual std::string AdapterName() const = 0;
};

class Ads {
 public:
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

  virtual ~Ads() = default;

  virtual void Initialise(std::function<void()> done) = 0;
  virtual void Load(AdKind kind, const std::string& unitId, Loaded loaded) = 0;
  virtual std::unique_ptr<AdView> CreateView(const std::string& unitId, AdSize size, AdPosition position) = 0;
};

class Consent {
 public:
  using Done = std::function<void(std::string error)>;

  virtual ~Consent() = default;

  virtual bool CanRequestAds() const = 0;
  virtual void Update(Done done) = 0;
  virtual bool IsRequired() const = 0;
  virtual void ShowFormIfRequired(Done done) = 0;
  virtual void Reset() = 0;
};

}  // namespace tumble::sdk
