// The title menu, view mode and the start-number entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/shell/shell.h"
#include "framework/shell/title_menu_text.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/program_fixture.h"
#include "tools/replay/programs.h"

namespace {

using shelltest::Read;
using shelltest::ShellHarness;
using Story = std::vector<std::string>;

TEST(TitleMenu, BoxTitleChoicesAndHintStandWhereTheyBelong) {
  ShellHarness h(15);
  EXPECT_EQ(h.Run("3"), 0);
  EXPECT_EQ(h.Count("LINE\t240\t70\t496\t143\t15\t2\t10\t0"), 1);
  EXPECT_EQ(h.Count("TEXT\t256\t90\t2\t2\t13\tSorvin1"), 1);
  for (const char* at : {"TEXT\t320\t216\t", "TEXT\t320\t270\t", "TEXT\t320\t324\t"}) {
    SCOPED_TRACE(at);
    EXPECT_TRUE(h.HasPrefix(std::string(at) + "1\t1\t15\t"));
  }
  EXPECT_TRUE(h.HasPrefix("TEXT\t288\t432\t1\t1\t13\t"));
  EXPECT_EQ(h.d.BB_s, "15");
  EXPECT_EQ(h.d.KOTAE_SU1, 1);
}

TEST(TitleMenu, BoxGrowsByOneDoubleCellPerCharacterOfTheTitle) {
  struct Case {
    const char* title;
    const char* box;
  };
  // A one-byte character widens the box as much as a two-byte one.
  for (const Case& c : {Case{"AB", "LINE\t240\t70\t336\t143\t15\t2\t10\t0"},
                        Case{"分数", "LINE\t240\t70\t336\t143\t15\t2\t10\t0"},
                        Case{"Pendal20", "LINE\t240\t70\t528\t143\t15\t2\t10\t0"}}) {
    SCOPED_TRACE(c.title);
    ShellHarness h;
    h.d.TITLE_s = scr::ToCp932(c.title);
    h.screen.AddKeys("3");
    EXPECT_EQ(drill::TitleMenu(h.d).entry, nullptr);
    EXPECT_EQ(h.Count(c.box), 1);
  }
}

TEST(TitleMenu, PracticeLinesCarryTheNumberOfProblems) {
  const auto lines = drill::TitleMenuLines("10");
  EXPECT_EQ(lines[0].text, "★ 練習10題・・・・・・・・・・・・・１"_sj);
  EXPECT_EQ(lines[1].text, "★ 練習10題を見る・・・・・・・・・・２"_sj);
  EXPECT_EQ(lines[2].text, "★ 終わる・・・・・・・・・・・・・・・３"_sj);

  ShellHarness h(10);
  h.Run("3");
  EXPECT_EQ(h.d.BB_s, "10");  // no blank before the count
}

// Each of the five programs, as the learner reads its menu: the count drawn through the
// renderer in full-width digits, no blank before it, one blank cell after the star.
TEST(TitleMenu, EachProgramShowsItsCountOfProblems) {
  struct Case {
    const char* program;
    std::string count;
  };
  for (const Case& c : {Case{"varlum1", "１５"}, Case{"varlum2", "１７"}, Case{"kobrix1", "２０"},
                        Case{"kobrix2", "１０"}, Case{"tessup", "１５"}}) {
    SCOPED_TRACE(c.program);
    replay::TypingScreen screen;
    std::vector<std::string> trace;
    screen.SetTraceSink([&trace](const std::string& line) { trace.push_back(line); });
    screen.AddKeys("3");
    EXPECT_EQ(drill::RunDrill(screen, *replay::FindProgram(c.program)), 0);
    // The row drawn at y, read cell by cell; every glyph in its colour, the first at x.
    auto row = [&](const char* x, const char* y, const char* colour) {
      std::vector<std::string> lines;
      for (const std::string& l : trace) {
        const auto f = shelltest::Fields(l);
        if (f[0] != "TEXT" || f[2] != y) continue;
        EXPECT_EQ(f[5], colour) << l;
        lines.push_back(l);
      }
      if (lines.empty()) return std::string("(nothing at y ") + y + ")";
      EXPECT_EQ(shelltest::Fields(lines.front())[1], x);
      return shelltest::CellText(lines);
    };
    EXPECT_EQ(row("320", "216", "15"), "★ 練習" + c.count + "題・・・・・・・・・・・・・１");
    EXPECT_EQ(row("320", "270", "15"), "★ 練習" + c.count + "題を見る・・・・・・・・・・２");
    EXPECT_EQ(row("320", "324", "15"), "★ 終わる・・・・・・・・・・・・・・・３");
    EXPECT_EQ(row("288", "432", "13"), "実行途中で元に戻りたいときは、マウスで×をクリックする");
  }
}

TEST(TitleMenu, OnlyOneTwoAndThreeChoose) {
  struct Case {
    const char* keys;
    drill::EntryFn next;
  };
  for (const Case& c : {Case{"1", drill::AskStartNumber}, Case{"2", drill::ViewMode},
                        Case{"3", nullptr},
                        Case{"0456789aZ{Space}{Enter}{BS}{F1}{Up}2", drill::ViewMode}}) {
    SCOPED_TRACE(c.keys);
    ShellHarness h;
    h.d.TITLE_s = "Sorvin1";
    h.d.SAIGO = 3;
    h.screen.AddKeys(c.keys);
    const size_t drawn = h.rec.events.size();
    EXPECT_EQ(drill::TitleMenu(h.d).entry, c.next);
    // Until the choice the menu only reads keys: nothing is drawn or cleared.
    const auto& ev = h.rec.events;
    auto first_key = std::find_if(ev.begin() + static_cast<long>(drawn), ev.end(),
                                  [](const std::string& e) { return e.rfind("KEY\t", 0) == 0; });
    ASSERT_NE(first_key, ev.end());
    EXPECT_TRUE(std::all_of(first_key, ev.end(),
                            [](const std::string& e) { return e.rfind("KEY\t", 0) == 0; }));
    EXPECT_EQ(h.screen.KeysLeft(), 0u);
  }
}

TEST(TitleMenu, ChoiceThreeEndsTheProgramAtOnce) {
  ShellHarness h;
  EXPECT_EQ(h.Run("3x"), 0);
  EXPECT_EQ(h.screen.KeysLeft(), 1u);  // the "x" was never read
}

TEST(ViewMode, ShowsEveryProblemOncePerEnterThenTheTitleMenu) {
  ShellHarness h(3);
  EXPECT_EQ(h.Run("2{Enter}{Enter}{Enter}2{Enter}{Enter}{Enter}3"), 0);
  EXPECT_EQ(h.Story(), (Story{"title menu", "start 1", "start 2", "start 3", "title menu",
                              "start 1", "start 2", "start 3", "title menu"}));
  EXPECT_EQ(h.Count("TEXT\t100\t80\t2\t2\t15\t問題を見る"), 2);
  EXPECT_EQ(h.d.FMIRU, 0);
  EXPECT_EQ(h.d.KAI, 0);
  EXPECT_EQ(h.screen.KeysLeft(), 0u);
}

TEST(ViewMode, WaitsForEnterOnly) {
  ShellHarness h(3);
  h.Run("2 x1{Enter}");
  EXPECT_EQ(h.Story(), (Story{"title menu", "start 1", "start 2"}));
}

// The learner chooses 1, then types each text and Enter; the first that lies from 1 to
// SAIGO starts the pass at that problem.
TEST(AskStartNumber, AcceptsOnlyNumbersFromOneToTheLast) {
  struct Case {
    const char* text;
    const char* first_start;  // "" when the text is refused
  };
  const Case cases[] = {{"0", ""},         {"16", ""},        {"abc", ""},
                        {"", ""},          {"-3", ""},        {"15.5", ""},
                        {"1", "start 1"},  {"15", "start 15"}, {"3.4", "start 3"},
                        {" 7", "start 7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    ShellHarness h(15);
    h.Run(std::string("1") + c.text + "{Enter}");
    const Story story = h.Story();
    if (*c.first_start == 0) {
      EXPECT_EQ(story, Story{"title menu"});
      EXPECT_EQ(h.Count("TEXT\t288\t270\t1\t1\t13\t"
                        "何番から始めますか　番号を入力し、Enter キーを押してください。"),
                2);
    } else {
      ASSERT_EQ(story.size(), 2u);
      EXPECT_EQ(story[1], c.first_start);
      EXPECT_EQ(h.d.TAI_s, c.text);  // kept as typed
    }
  }
}

TEST(AskStartNumber, AsksAgainAfterEachRefusal) {
  ShellHarness h(15);
  h.Run("1" "0{Enter}{BS}16{Enter}{BS}x{Enter}{BS}{Enter}{BS}12{Enter}", {Read{2, ""}});
  EXPECT_EQ(h.Count("TEXT\t288\t270\t1\t1\t13\t"
                    "何番から始めますか　番号を入力し、Enter キーを押してください。"),
            5);
  // Choices 2 and 3 and the hint are cleared once; the title and choice 1 stay.
  EXPECT_EQ(h.Count("LINE\t1\t252\t1281\t612\t0\t2\t-1\t0"), 1);
  EXPECT_EQ(h.Story()[1], "start 12");
}

// The graphics, pixel by pixel (the start-number screen draws nothing on the text plane).
std::vector<int> Picture(const scr::Screen& screen) {
  std::vector<int> out;
  out.reserve(1440 * 900);
  for (int y = 0; y < 900; ++y)
    for (int x = 0; x < 1440; ++x) out.push_back(screen.PixelColour(x, y));
  return out;
}

// Where two pictures differ: the count of pixels and the first of them.
std::string Difference(const std::vector<int>& a, const std::vector<int>& b) {
  size_t count = 0, first = 0;
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) ++count, first = i;
  if (count == 0) return "";
  return std::to_string(count) + " pixels, the first at (" + std::to_string(first % 1440) + ", " +
         std::to_string(first / 1440) + ")";
}

// After a refused text the line is erased: the next keys show alone, as at the first asking,
// and they alone are read. Nine problems, so that "10" is refused too; a text of 45 characters
// fills the line's box, and keys beyond it are not taken.
TEST(AskStartNumber, ARefusedTextIsErasedBeforeTheNextAsking) {
  ShellHarness first(9);
  first.Run("15");
  const std::vector<int> typed_first = Picture(first.screen);
  const std::string full(45, '8');
  for (const std::string& text : {std::string("10"), std::string("16"), std::string("abc"),
                                  std::string("1999999"), std::string(""), std::string("-3"),
                                  full, full + "88888"}) {
    SCOPED_TRACE("\"" + text + "\"");
    ShellHarness again(9);
    again.Run("1" + text + "{Enter}5");
    EXPECT_EQ(Difference(Picture(again.screen), typed_first), "");
    // Choices 2 and 3 and the hint are still cleared once only.
    EXPECT_EQ(again.Count("LINE\t1\t252\t1281\t612\t0\t2\t-1\t0"), 1);

    ShellHarness started(9);
    started.Run("1" + text + "{Enter}5{Enter}");
    EXPECT_EQ(started.Story(), (Story{"title menu", "start 5"}));
  }
}

// The same in each of the five programs, one past its count of problems refused.
TEST(AskStartNumber, EachProgramErasesARefusedNumber) {
  for (const char* name : {"varlum1", "varlum2", "kobrix1", "kobrix2", "tessup"}) {
    SCOPED_TRACE(name);
    const drill::ProgramInfo& program = *replay::FindProgram(name);
    drilltest::WholeProgramRuns runs(program);
    runs.Run("12:00:00", "15");
    const std::vector<int> typed_first = Picture(runs.screen());
    runs.Run("12:00:00", "1" + std::to_string(program.saigo() + 1) + "{Enter}5");
    EXPECT_EQ(Difference(Picture(runs.screen()), typed_first), "");
  }
}

}  // namespace
