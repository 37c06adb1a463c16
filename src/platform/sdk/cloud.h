/*
 * Declares interfaces for remote values, push messages, attribution and analytics. Slow steps
 * answer through a `Task`, while the referrer lookup takes a callback. Remote values pass through
 * a sequence: defaults are set, new values are fetched, then they are activated, and the getters
 * see what was fetched after that last step. Push hands tokens and messages to subscribers through
 * its two events.
 */
#pragma once

#include <map>
#include <optional>

#include "platform/core/event.h"
#include "platform/sdk/task.h"

// Remote values, push messages and reporting.
namespace tumble::sdk {

class RemoteConfig {
 public:
  struct Dependencies {
    bool available = false;
    std::string status;
    std::string appName;
  };
  using Values = std::map<std::string, std::variant<int64_t, std::string>>;

  virtual ~RemoteConfig() = default;

  virtual Task<Dependencies> CheckDependencies() = 0;
  virtual Task<> SetDefaults(Values defaults) = 0;
  virtual Task<> Fetch(float cacheSeconds) = 0;
  /// Values change only here.
  virtual Task<> Activate() = 0;
  /// The default when the remote value is absent or is not an integer.
  virtual int64_t GetInteger(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;
};

struct PushMessage {
  struct Notification {
    std::optional<std::string> title;
    std::optional<std::string> body;
  };

  // Absent when the message has no notification part. Its title and body can each be missing as
  // well, so test all three before reading.
  std::optional<Notification> notification;
  std::map<std::string, std::string> data;
};

class Push {
 public:
  Event<const std::string&> onToken;
  Event<const PushMessage&> onMessage;

  virtual ~Push() = default;

  virtual Task<std::string> GetToken() = 0;
  virtual Task<> DeleteToken() = 0;
};

class Attribution {
 public:
  struct Revenue {
    std::string network;
    std::string mediation;
    std::string currency;
    double amount = 0;
  };

  virtual ~Attribution() = default;

  /// An empty error means success.
  virtual void LookUpReferrer(std::function<void(std::string error, std::string referrer)> done) = 0;
  virtual void SetDebug(bool on) = 0;
  virtual void Initialise(const std::string& secretKey, const std::string& appId) = 0;
  virtual void Start() = 0;
  virtual void ReportRevenue(const Revenue& revenue, const std::map<std::string, std::string>& extras) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  // The caller passes the body as finished JSON text, so an implementation needs no knowledge of
  // an event's fields.
  virtual void Report(const std::string& name, const std::string& jsonBody) = 0;
  virtual void Flush() = 0;
};

}  // namespace tumble::sdk
