#include "console.h"

#include "platform/audio/audio.h"
#include "platform/core/screen.h"
#include "platform/game/application.h"
#include "platform/storage/preferences.h"
#include "support/autoplay/autoplayer.h"
#include "support/benchmark.h"
#include "support/checksum.h"
#include "support/designer_aids.h"
#include "support/monkey.h"

namespace tumble::playtest {
namespace {

using Json = Console::Json;

/// Commands count pixels from the top left, the game from the bottom left.
Vec2 Flipped(Vec2 point) { return {point.x, static_cast<float>(Screen::Size().y) - point.y}; }
Vec2 ReadPoint(Words& words) { return Flipped(Vec2{words.Number(), words.Number()}); }

/// The number as it prints, without the digits that widening would add.
Json ToJson(float value) { return std::isfinite(value) ? Json(std::stod(fmt::format("{}", value))) : Json(); }
Json ToJson(int value) { return value; }
Json ToJson(const std::string& value) { return value; }
Json ToJson(Vec3 v) { return {ToJson(v.x), ToJson(v.y), ToJson(v.z)}; }
Json ToJson(const support::Timing& timing) { return {{"mean", timing.mean}, {"p50", timing.p50}, {"p99", timing.p99}}; }

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

std::string TextOf(const Json& value, const std::string& what) {
  if (!value.is_string()) throw std::invalid_argument(what + " must be a text");
  return value.get<std::string>();
}

/// {"notification": {"title": ..., "body": ...}, "data": {"click_action": ...}}: every part may be left out.
sdk::PushMessage ReadPushMessage(const std::string& text) {
  const Json given = Json::parse(text, nullptr, false);
  if (!given.is_object()) throw std::invalid_argument("a push message is a JSON object, not: " + text);
  sdk::PushMessage message;
  for (const auto& [part, value] : given.items()) {
    if (part != "notification" && part != "data") {
      throw std::invalid_argument("a push message holds a notification and data, not " + Quoted(part));
    }
    if (part == "notification" && value.is_null()) continue;
    if (!value.is_object()) throw std::invalid_argument(Quoted(part) + " must be an object");
    if (part == "data") {
      for (const auto& [key, entry] : value.items()) message.data[key] = TextOf(entry, "data key " + Quoted(key));
      continue;
    }
    auto& notification = message.notification.emplace();
    for (const auto& [field, line] : value.items()) {
      if (field != "title" && field != "body") throw std::invalid_argument("a notification has no " + Quoted(field));
      (field == "title" ? notification.title : notification.body) = TextOf(line, Quoted(field));
    }
  }
  return message;
}

}  // namespace

std::string Console::Run(std::string_view line) {
  static const std::map<std::string, Json (Console::*)(Words&)> kCommands{
      {"set", &Console::Set},
      {"get", &Console::Get},
      {"scene", &Console::LoadScene},
      {"wait", &Console::Wait},
      {"tap", &Console::Tap},
      {"touch", &Console::Touch},
      {"key", &Console::PressKey},
      {"stick", &Console::Stick},
      {"place", &Console::Place},
      {"autoplay", &Console::Autoplay},
      {"monkey", &Console::Monkey},
      {"home", &Console::Home},
      {"background", &Console::Background},
      {"state", &Console::State},
      {"texts", &Console::Texts},
      {"buttons", &Console::Buttons},
      {"objects", &Console::Objects},
      {"log", &Console::LogLines},
      {"events", &Console::Events},
      {"push", &Console::Push},
      {"calls", &Console::Calls},
      {"shot", &Console::Shot},
      {"aids", &Console::Aids},
      {"bench", &Console::Bench},
  };

  Json answer{{"ok", true}};
  try {
    Words words(line);
    const std::string name = words.Word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument("unknown command: " + name);
    if (name != "set" && name != "get") game_.Boot();
    const Json result = (this->*command->second)(words);
    if (result.is_object()) answer.update(result);
  } catch (const std::exception& error) {
    failed_ = true;
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Console::Finish() {
  game_.Quit();
  return !failed_ && game_.faults() == 0;
}

Json Console::Set(Words& words) {
  const std::string key = words.Word();
  switch (words.OneOf({"int", "float", "string"})) {
    case 0: Preferences::SetInt(key, words.Integer()); break;
    case 1: Preferences::SetFloat(key, words.Number()); break;
    default: Preferences::SetString(key, words.Rest());
  }
  Words again(key);
  return Get(again);
}

Json Console::Get(Words& words) {
  const auto found = Preferences::All().find(words.Word());
  if (found == Preferences::All().end()) return {{"value", nullptr}};
  return {{"value", std::visit([](const auto& value) { return ToJson(value); }, found->second)}};
}

Json Console::LoadScene(Words& words) {
  const support::Stopwatch stopwatch;
  game_.LoadScene(words.Integer());
  return {{"loadMs", stopwatch.Milliseconds()}};
}

Json Console::Wait(Words& words) {
  game_.Wait(words.Seconds());
  return {};
}

Json Console::Tap(Words& words) {
  const std::string target = words.Rest();
  const auto pieces = Split(target, ' ');
  if (pieces.size() == 2 && ParseFloat(pieces[0]) && ParseFloat(pieces[1])) {
    Words point(target);
    game_.Tap(ReadPoint(point));
  } else {
    game_.Tap(target);
  }
  return {};
}

Json Console::Touch(Words& words) {
  constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
  Input::Post(TouchEvent{words.Integer(), kPhases[words.OneOf({"down", "move", "up"})], ReadPoint(words)});
  return {};
}

Json Console::PressKey(Words& words) {
  // A key's name may hold a blank: "Left Shift".
  const std::string rest = words.Rest();
  const size_t split = std::min(rest.rfind(' '), rest.size());
  const auto key = KeyNamed(Trim(rest.substr(0, split)));
  if (!key) throw std::invalid_argument("unknown key: " + rest.substr(0, split));
  Input::Post(KeyEvent{*key, Words(std::string_view(rest).substr(split)).OneOf({"up", "down"}) == 1});
  return {};
}

Json Console::Stick(Words& words) {
  game_.Stick(Vec2{words.Number(), words.Number()});
  return {};
}

Json Console::Place(Words& words) {
  game_.PlacePlayer(Vec3{words.Number(), words.Number(), words.Number()});
  return {};
}

Json Console::Autoplay(Words& words) {
  const auto [finished, seconds, deaths] = support::Autoplay(game_, words.Seconds());
  return {{"finished", finished}, {"seconds", ToJson(seconds)}, {"deaths", deaths}};
}

Json Console::Monkey(Words& words) {
  support::Monkey(game_, words.Seconds(), monkeySeed_++);
  return {};
}

Json Console::Home(Words&) {
  if (!support::FindTheWayToTheMenu(game_, monkeySeed_++)) throw std::runtime_error("no way back to the menu");
  return {};
}

Json Console::Background(Words& words) {
  game_.Background(words.Seconds());
  return {};
}

Json Console::State(Words&) {
  const Ref<Object> player = game_.Player();
  return {{"scene", Scene::Active().buildIndex()},
          {"name", Scene::Active().name()},
          {"timeScale", ToJson(Time::Scale())},
          {"volume", ToJson(Audio::Volume())},
          {"paused", Application::IsPaused()},
          {"player", player ? ToJson(player->transform().position()) : Json()},
          {"faults", game_.faults()},
          {"checksum", fmt::format("{:016x}", support::Checksum())}};
}

Json Console::Texts(Words&) { return {{"texts", game_.Texts()}}; }

Json Console::Buttons(Words&) {
  Json buttons = Json::array();
  for (const auto& button : game_.Buttons()) {
    const Vec2 at = Flipped(button.point);
    buttons.push_back({{"name", button.name}, {"text", button.text}, {"x", RoundToInt(at.x)}, {"y", RoundToInt(at.y)}});
  }
  return {{"buttons", buttons}};
}

Json Console::Objects(Words& words) {
  const std::string wanted = words.Rest();
  Json objects = Json::array();
  Scene::Active().Visit(Search::IncludeInactive, [&](const Object& object) {
    std::vector<std::string> classes;
    for (const auto& component : object.components()) classes.push_back(ClassName(typeid(*component)));
    if (wanted.empty() || std::ranges::count(classes, wanted) > 0) {
      objects.push_back({{"path", object.Path()},
                         {"active", object.IsActive()},
                         {"position", ToJson(object.transform().position())},
                         {"components", classes}});
    }
    return true;
  });
  return {{"objects", objects}};
}

Json Console::LogLines(Words&) {
  constexpr const char* kLevels[] = {"info", "warning", "error"};
  Json lines = Json::array();
  for (; linesTold_ < game_.history().size(); ++linesTold_) {
    const LogLine& line = game_.history()[linesTold_];
    lines.push_back({{"level", kLevels[static_cast<int>(line.level)]}, {"text", line.text}});
  }
  return {{"lines", lines}};
}

Json Console::Events(Words&) {
  Json events = Json::array();
  for (const auto all = game_.Events(); eventsTold_ < all.size(); ++eventsTold_) {
    events.push_back({{"name", all[eventsTold_].name}, {"body", all[eventsTold_].body}});
  }
  return {{"events", events}};
}

Json Console::Push(Words& words) {
  game_.DeliverPush(ReadPushMessage(words.Rest()));
  return {};
}

Json Console::Calls(Words&) {
  Json calls = Json::array();
  for (const auto& all = game_.script().AllCalls(); callsTold_ < all.size(); ++callsTold_) {
    calls.push_back({{"name", all[callsTold_].name}, {"arguments", all[callsTold_].arguments}});
  }
  return {{"calls", calls}};
}

Json Console::Shot(Words& words) {
  game_.Shot(words.Rest());
  return {};
}

Json Console::Aids(Words& words) {
  const bool on = words.AtEnd() || words.OneOf({"off", "on"}) == 1;
  support::ToggleDesignerAids(on);
  game_.Frames();
  return {};
}

Json Console::Bench(Words& words) {
  const float seconds = words.Seconds();
  const bool draw = words.AtEnd();
  if (!draw) words.OneOf({"nodraw"});
  const support::Measurement measured = support::Measure(game_, seconds, draw);
  return {{"logicMs", ToJson(measured.logic)},
          {"frameMs", ToJson(measured.frame)},
          {"drawCalls", measured.drawCalls},
          {"triangles", measured.triangles},
          {"rssMiB", measured.residentMiB}};
}

}  // namespace tumble::playtest
