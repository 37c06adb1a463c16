#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/sdk/task.h"

namespace tumble::sdk {

/// The operating system. The frame cap and screen sleep are `Application`'s, multi-touch is `Input`'s.
class Device {
 public:
  enum class Permission { Granted, Denied, DeniedForGood };
  enum class Priority { Low, Normal };

  virtual ~Device() = default;

  virtual int MemoryMegabytes() const = 0;
  virtual int Cores() const = 0;
  /// Never empty, even without a window.
  virtual std::string GraphicsName() const = 0;
  /// Two letters, such as "en".
  virtual std::string Language() const = 0;
  virtual std::string PackageId() const = 0;
  virtual void SetLoadingPriority(Priority priority) = 0;

  virtual int ApiLevel() const = 0;
  virtual bool IsGranted(const std::string& permission) const = 0;
  virtual void Request(const std::string& permission, std::function<void(Permission)> answered) = 0;

  /// Logs and ignores what `IsSafeToOpen` refuses.
  virtual void OpenUrl(const std::string& url) = 0;
};

/// Only web and store addresses: others can name local files or start programs.
bool IsSafeToOpen(std::string_view url);
bool IsStoreAddress(std::string_view url);

class Locales {
 public:
  virtual ~Locales() = default;

  virtual Task<> Initialise() = 0;
  virtual std::vector<std::string> Available() const = 0;
  virtual void Select(const std::string& code) = 0;
  virtual std::string Selected() const = 0;
};

}  // namespace tumble::sdk
