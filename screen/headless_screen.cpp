/*
 * Feeds scripted keys to the Screen base class and counts empty polls, so that a run whose script
 * is used up ends with ScriptExhausted instead of polling forever.
 */
#include "screen/headless_screen.h"

#include "screen/errors.h"

namespace scr {

HeadlessScreen::HeadlessScreen(std::string time) : time_(std::move(time)) {}

void HeadlessScreen::SetTime(std::string hh_mm_ss) { time_ = std::move(hh_mm_ss); }

void HeadlessScreen::AddKeys(std::string_view script) { AddKeys(ParseKeyScript(script)); }

void HeadlessScreen::AddKeys(const std::vector<ScriptKey>& keys) {
  // Keys already consumed are dropped before appending, and the empty-poll count starts again.
  keys_.erase(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(next_));
  next_ = 0;
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  idle_polls_ = 0;
}

size_t HeadlessScreen::KeysLeft() const { return keys_.size() - next_; }

void HeadlessScreen::SetIdlePollLimit(int polls) { idle_limit_ = polls; }

Screen::Input HeadlessScreen::NextInput(bool wait_briefly) {
  Input in;
  if (next_ < keys_.size()) {
    const ScriptKey& k = keys_[next_];
    if (k.kind == ScriptKey::Kind::Close) {
      in.kind = Poll::Closed;  // a closed window stays closed
      return in;
    }
    ++next_;
    in.kind = Poll::Key;
    in.text = k.text;
    in.function_key = k.kind == ScriptKey::Kind::Function ? k.function_key : 0;
    return in;
  }
  // The brief rest after an empty read is no further poll of the program's.
  if (!wait_briefly && ++idle_polls_ > idle_limit_) throw ScriptExhausted{};
  return in;
}

// Nothing to show; pictures come out through WritePng.
void HeadlessScreen::Present() {}

std::string HeadlessScreen::ClockText() { return time_; }

}  // namespace scr
