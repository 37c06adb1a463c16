/*
 * Collects the game's log lines as text while enabled, and copies them into the label from the
 * frame loop. `Append` only marks the text as changed, so many lines in one frame cost a single
 * layout.
 */
#include "services/qa/qa_log.h"

#include "platform/core/event.h"
#include "platform/core/wall_clock.h"
#include "platform/ui/rect.h"

namespace tumble::services {

void QALog::Log(std::string_view msg) { tumble::Log::Info("{}", msg); }

void QALog::OnEnable() { tumble::Log::OnLine().Subscribe(*this, &QALog::Append); }

void QALog::OnDisable() { tumble::Log::OnLine().Unsubscribe(*this); }

void QALog::OnFrame() {
  // Laying out hundreds of lines is slow, so it waits until they can be seen.
  if (!isDirty_ || Time::Unscaled() < nextUiUpdate_ || !logText || !logText->IsLive()) return;
  isDirty_ = false;
  nextUiUpdate_ = Time::Unscaled() + 1;
  logText->SetText(text_);
  if (!scroll) return;
  scroll->content->SetSize({scroll->content->size().x, logText->TextSize().y});
  scroll->ScrollTo(scroll->Range());
}

void QALog::Append(const LogLine& line) {
  constexpr const char* kPrefixes[] = {"[LOG] ", "[WRN] ", "[ERR] "};
  const std::string now = WallClock::Local().ToText();
  // Keeps what follows the first space. Without a space, `npos` plus 1 wraps to 0 and the whole
  // text stays.
  text_ += fmt::format("{} {}{}\n", now.substr(now.find(' ') + 1), kPrefixes[static_cast<int>(line.level)], line.text);
  if (++lines_ > maxLines) {
    text_ = "[trimmed]\n";
    lines_ = 1;
  }
  isDirty_ = true;
}

}  // namespace tumble::services
