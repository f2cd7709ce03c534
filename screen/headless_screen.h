#pragma once
// The screen without a display: keys from a script, a fixed clock, PNG output and a trace.
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace scr {

// One entry of a key script: printable ASCII stands for itself; {Enter} {BS} {Del} {Space}
// {F1}..{F12} {Ctrl-L} {Left} {Right} {Up} {Down} {{} (a literal "{") and {Close}.
struct ScriptKey {
  enum class Kind { Text, Function, Close } kind = Kind::Text;
  std::string text;  // the byte(s) handed to the program for Kind::Text
  int function_key = 0;
  std::string label;  // as the trace shows it: "a", "{Enter}", "{F3}"
};

// Throws std::invalid_argument naming the bad token.
std::vector<ScriptKey> ParseKeyScript(std::string_view script);

class HeadlessScreen : public Screen {
 public:
  explicit HeadlessScreen(std::string time = "12:00:00");
  void SetTime(std::string hh_mm_ss);
  void AddKeys(std::string_view script);  // appends to what is left of the script
  void AddKeys(const std::vector<ScriptKey>& keys);
  size_t KeysLeft() const;
  // Empty polls allowed after the script is used up before ScriptExhausted is thrown.
  void SetIdlePollLimit(int polls);

 protected:
  Input NextInput(bool wait_briefly) override;
  void Present() override;
  std::string ClockText() override;

 private:
  std::string time_;
  std::vector<ScriptKey> keys_;
  size_t next_ = 0;
  int idle_polls_ = 0;
  int idle_limit_ = 1000;
};

}  // namespace scr
