#pragma once
// A program of test problems on the typing headless screen. Each slot's start entry and
// hooks write what they do into one event list, next to the screen's trace, and the answer
// reading returns scripted verdicts, typing scripted keys after each (the Space for the
// prompt that follows a wrong answer, a menu choice after the last one).
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "framework/answer/answer.h"
#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"
#include "screen/errors.h"
#include "tools/replay/typing_screen.h"

namespace shelltest {

// One answer reading: the verdict (2 right, 1 wrong, kOverflow: the typed text ran past the
// end of the answer line) and the keys the learner types after it.
constexpr int kOverflow = 0;
struct Read {
  int verdict;
  std::string keys_after;
};

struct Recorder {
  replay::TypingScreen* screen = nullptr;
  std::vector<std::string> events;  // "@start 3", "@hint 3", "@read", and the trace lines
  std::deque<Read> reads;
  int reads_done = 0;
  float field_x = -1;  // when >= 0 the reading leaves the field origin here (a second field)
  int failing_slot = -1;  // this slot's start entry indexes past an array bound
  uintptr_t lowest_frame = UINTPTR_MAX, highest_frame = 0;
};

inline Recorder* g_recorder = nullptr;

// Splits a trace line at its tabs.
inline std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    f.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return f;
    start = tab + 1;
  }
}

// What a row of TEXT lines shows, one glyph per 16-pixel cell from the first line's x on;
// a cell that nothing was drawn in reads as a blank.
inline std::string CellText(const std::vector<std::string>& text_lines) {
  std::string out;
  float next_x = 0;
  for (const std::string& line : text_lines) {
    const auto f = Fields(line);
    const float x = std::stof(f[1]);
    if (!out.empty())
      for (; next_x < x; next_x += 16) out += " ";
    out += f[6];
    next_x = x + 16;
  }
  return out;
}

template <int k>
drill::Next TestStart(drill::Drill& d) {
  d.IM = k;
  d.CCC1 = 7;
  const auto frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  g_recorder->lowest_frame = std::min(g_recorder->lowest_frame, frame);
  g_recorder->highest_frame = std::max(g_recorder->highest_frame, frame);
  g_recorder->events.push_back("@start " + std::to_string(k));
  if (k == g_recorder->failing_slot) d.T_a(41) = 1;
  d.KOTAE_SU = 1;
  d.KOTAE_SU1 = 1;
  d.KAI = 0;
  return drill::Goto(drill::AttemptLoop);
}

template <int k>
void TestHint(drill::Drill&) { g_recorder->events.push_back("@hint " + std::to_string(k)); }
template <int k>
void TestStep(drill::Drill&) { g_recorder->events.push_back("@step " + std::to_string(k)); }
template <int k>
void TestAnswer(drill::Drill&) { g_recorder->events.push_back("@answer " + std::to_string(k)); }

inline void ScriptedRead(drill::Drill& d) {
  if (g_recorder->reads.empty()) throw scr::WindowClosed{};  // the session is over
  const Read r = g_recorder->reads.front();
  g_recorder->reads.pop_front();
  ++g_recorder->reads_done;
  g_recorder->events.push_back("@read");
  g_recorder->screen->AddKeys(r.keys_after);
  if (r.verdict == kOverflow) throw drill::AnswerOverflow{};
  if (g_recorder->field_x >= 0) d.XW = g_recorder->field_x;
  d.FF = static_cast<float>(r.verdict);
  d.CCC1 = 15;
}

template <size_t... k>
drill::SlotTable TestSlots(std::index_sequence<k...>) {
  drill::SlotTable t;
  ((t.slot[k + 1] = drill::Slot{TestStart<k + 1>, TestHint<k + 1>, TestStep<k + 1>,
                                TestAnswer<k + 1>}),
   ...);
  return t;
}

inline const drill::SlotTable& AllTestSlots() {
  static const drill::SlotTable t = TestSlots(std::make_index_sequence<24>{});
  return t;
}

// A drill of `saigo` test problems titled "Sorvin1", started from StartUp by RunDrill's own
// trampoline, or from any entry with RunFrom.
struct ShellHarness {
  replay::TypingScreen screen{"12:00:00"};
  Recorder rec;
  drill::SlotTable slots = AllTestSlots();
  drill::ProgramInfo info{"test", "Sorvin1", &slots, nullptr};
  drill::Drill d{screen};

  explicit ShellHarness(int saigo = 3) {
    slots.problems = saigo;
    g_recorder = &rec;
    rec.screen = &screen;
    screen.SetTraceSink([this](const std::string& line) { rec.events.push_back(line); });
    d.slots = info.slots;
    d.program_info = &info;
    d.read_answer = ScriptedRead;
  }
  ~ShellHarness() { g_recorder = nullptr; }

  int Run(const std::string& keys, std::vector<Read> reads = {}) {
    screen.AddKeys(keys);
    rec.reads.assign(reads.begin(), reads.end());
    return drill::RunEntries(d, drill::Goto(drill::StartUp));
  }

  // Events of the slots and the reading, with the Space prompts and menus the screen showed.
  std::vector<std::string> Story() const {
    std::vector<std::string> out;
    for (const std::string& e : rec.events) {
      if (e[0] == '@') out.push_back(e.substr(1));
      else if (e.rfind("TEXT", 0) == 0 && e.find("スペース") != std::string::npos) out.push_back("space");
      else if (e.rfind("TEXT\t16\t594\t", 0) == 0 && e.find("次に進む") != std::string::npos) out.push_back("next menu");
      else if (e.rfind("TEXT\t16\t594\t", 0) == 0 && e.find("番から練習する") != std::string::npos) out.push_back("last menu");
      else if (e.rfind("LINE\t240\t70\t", 0) == 0) out.push_back("title menu");
    }
    return out;
  }

  int Count(const std::string& line) const {
    return static_cast<int>(std::count(rec.events.begin(), rec.events.end(), line));
  }
  bool HasPrefix(const std::string& prefix) const {
    for (const std::string& e : rec.events)
      if (e.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

}  // namespace shelltest
