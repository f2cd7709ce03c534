#include "tools/replay/typing_screen.h"

namespace replay {
namespace {

// Empty reads after which the program counts as waiting: more than four flushes in a row
// make (a flush reads once, or twice when the read before it was empty too).
constexpr int kWaitingReads = 10;

}  // namespace

void TypingScreen::TypeAhead(std::string_view script) {
  const size_t before = KeysLeft();
  AddKeys(script);
  typed_ahead_ += KeysLeft() - before;
}

TypingScreen::Input TypingScreen::NextInput(bool wait_briefly) {
  if (typed_ahead_ > 0) {
    Input in = HeadlessScreen::NextInput(wait_briefly);
    if (in.kind == Poll::Key) --typed_ahead_;
    return in;
  }
  if (empty_reads_ < kWaitingReads) {
    // Right after a key (or at the very start) nothing new has been typed yet.
    ++empty_reads_;
    return Input{};
  }
  Input in = HeadlessScreen::NextInput(wait_briefly);
  if (in.kind == Poll::Key) empty_reads_ = 0;
  return in;
}

}  // namespace replay
