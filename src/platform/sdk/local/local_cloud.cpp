/*
 * Stands in for the cloud services, with the script as the source of their data. Remote values
 * move through three maps, from defaults to fetched to active, and the getters read the active
 * ones with the defaults behind them. Push and the referrer lookup answer from script entries.
 * Attribution's reports and analytics events go into the script's record, and nothing here sends
 * them anywhere.
 */
#include <algorithm>
#include <cctype>

#include "platform/core/text.h"
#include "platform/sdk/local/stand_ins.h"

namespace tumble::sdk {
namespace {

class LocalRemoteConfig : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(Answers& answers) : answers_(answers) {}

  Task<Dependencies> CheckDependencies() override {
    return answers_.AnswerTask<Dependencies>("remote.dependencies", [this] {
      // Any status other than exactly "Available" makes the service unavailable, and the text is
      // passed on for the caller to see.
      const std::string status = answers_.script.Find("remote.status").value_or("Available");
      return Dependencies{status == "Available", status, "local"};
    });
  }
  Task<> SetDefaults(Values defaults) override {
    // The values are copied into the queued step and take effect when it succeeds; a failed step
    // leaves the former defaults.
    return Step("remote.defaults", [=, this] { defaults_ = defaults; });
  }
  Task<> Fetch(float) override {
    // Looks up keys that have a default, so the defaults must be in place first. With a default
    // "speed" of 3 and a script entry "remote.speed" of 5, the getters give 3 until `Activate` and
    // 5 afterwards. The cache time is ignored.
    return Step("remote.fetch", [this] {
      fetched_.clear();
      for (const auto& [key, fallback] : defaults_) {
        if (const auto value = answers_.script.Find("remote." + key)) fetched_[key] = *value;
      }
    });
  }
  Task<> Activate() override {
    return Step("remote.activate", [this] { active_ = fetched_; });
  }

  int64_t GetInteger(const std::string& key) const override {
    // Tries the active value, then the default, then 0. A remote "fast" for a default of 3 does
    // not parse and gives 3.
    return ParseInteger(GetString(key)).value_or(ParseInteger(Default(key)).value_or(0));
  }
  std::string GetString(const std::string& key) const override {
    return active_.contains(key) ? active_.at(key) : Default(key);
  }

 private:
  Task<> Step(const std::string& call, std::function<void()> work) {
    // `AnswerTask` calls this on success alone, so a failed or cancelled step changes no map. The
    // comma supplies the empty result that the task expects.
    return answers_.AnswerTask<std::monostate>(call, [work] { return work(), std::monostate(); });
  }
  std::string Default(const std::string& key) const {
    if (!defaults_.contains(key)) return {};
    // A default may be a number or text. Both become text here, so 12 gives "12" to `GetString`.
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, defaults_.at(key));
  }

  Answers& answers_;
  Values defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
};

class LocalPush : public Push {
 public:
  explicit LocalPush(Answers& answers) : answers_(answers) {}

  // A healthy phone has a token; `push.getToken = fail` plays one without a push service.
  Task<std::string> GetToken() override {
    // Read when the token is asked for, so a script change during a delay does not alter this
    // answer.
    const std::string token = answers_.script.Find("push.token").value_or("local-push-token");
    return answers_.AnswerTask<std::string>(
        "push.getToken", [token] { return token; }, "");
  }
  Task<> DeleteToken() override { return answers_.AnswerTask("push.deleteToken"); }

 private:
  Answers& answers_;
};

/// What a tester may know of the developer key: whether it has the form that the service issues, never the key.
std::string KeyShape(std::string_view key) {
  constexpr size_t kIssuedLength = 22;
  // The check for ASCII comes first, so the locale cannot let other letters through.
  const auto isLetterOrDigit = [](unsigned char letter) { return letter < 128 && std::isalnum(letter); };
  // Gives one of three descriptions. Twenty-two letters and digits match the issued form; a key of
  // 21 characters, or one with a dash, is described by its length alone.
  if (key.empty()) return "no key";
  if (key.size() == kIssuedLength && std::ranges::all_of(key, isLetterOrDigit)) {
    return fmt::format("a key of {} letters and digits", kIssuedLength);
  }
  return fmt::format("a key of {} characters, not of the issued form", key.size());
}

class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(Answers& answers) : answers_(answers) {}

  void LookUpReferrer(std::function<void(std::string, std::string)> done) override {
    const std::string referrer = answers_.script.Find("attribution.referrer").value_or("");
    // A failure hands over an empty referrer, even if the script names one.
    answers_.Answer("attribution.lookUp", {}, [=](std::string error) { done(error, error.empty() ? referrer : ""); });
  }
  void SetDebug(bool on) override { answers_.script.Record("attribution.debug", {std::string(FlagText(on))}); }
  void Initialise(const std::string& secretKey, const std::string& appId) override {
    // The record holds just the key's shape, because the key itself must not be logged or shown.
    answers_.script.Record("attribution.initialise", {appId, KeyShape(secretKey)});
  }
  void Start() override { answers_.script.Record("attribution.start"); }
  void ReportRevenue(const Revenue& revenue, const std::map<std::string, std::string>& extras) override {
    std::vector arguments{revenue.network, revenue.mediation, revenue.currency, fmt::format("{}", revenue.amount)};
    // The four fixed fields come first, then the extras as "name=value" in the order of their
    // names, since a `std::map` is sorted. The record is therefore the same from run to run.
    for (const auto& [name, value] : extras) arguments.push_back(name + '=' + value);
    answers_.script.Record("attribution.revenue", std::move(arguments));
  }

 private:
  Answers& answers_;
};

class LocalAnalytics : public Analytics {
 public:
  // Takes the script rather than `Answers`, as neither method has an answer to deliver.
  explicit LocalAnalytics(Script& script) : script_(script) {}

  void Report(const std::string& name, const std::string& jsonBody) override {
    script_.Record("analytics.report", {name, jsonBody});
    Log::Info("[Analytics, kept on this device] {} {}", name, jsonBody);
  }
  void Flush() override { script_.Record("analytics.flush"); }

 private:
  Script& script_;
};

}  // namespace

std::unique_ptr<RemoteConfig> MakeLocalRemoteConfig(Answers& answers) {
  return std::make_unique<LocalRemoteConfig>(answers);
}
std::unique_ptr<Push> MakeLocalPush(Answers& answers) { return std::make_unique<LocalPush>(answers); }
std::unique_ptr<Attribution> MakeLocalAttribution(Answers& answers) {
  return std::make_unique<LocalAttribution>(answers);
}
std::unique_ptr<Analytics> MakeLocalAnalytics(Answers& answers) {
  return std::make_unique<LocalAnalytics>(answers.script);
}

}  // namespace tumble::sdk
