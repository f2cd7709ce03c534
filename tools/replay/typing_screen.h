#pragma once
// The headless screen with a typist: a scripted key is typed only once the program has
// found no key waiting several reads in a row, the way a person types into a program that
// waits. A program waiting for a key reads on and on; the keyboard flushes of the drills (at
// start-up, before every problem, after a prompt) read once or twice, even two in a row. So
// the flushes discard nothing of the script, and a script reads as the session a learner
// would type.
#include <cstddef>
#include <string_view>

#include "screen/headless_screen.h"

namespace replay {

class TypingScreen : public scr::HeadlessScreen {
 public:
  using scr::HeadlessScreen::HeadlessScreen;
  // Keys already waiting when the program starts (typed while it was starting up). Call
  // before AddKeys: these come first.
  void TypeAhead(std::string_view script);

 protected:
  Input NextInput(bool wait_briefly) override;

 private:
  size_t typed_ahead_ = 0;
  int empty_reads_ = 0;  // reads in a row that found no key
};

}  // namespace replay
