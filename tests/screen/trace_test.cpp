// The trace: one exact line per screen operation, numbers as passed, text in UTF-8.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen/errors.h"
#include "screen/headless_screen.h"

namespace {

// The sink appends each trace line to lines, and Take hands them over and empties the list, so
// each check sees only what the latest operation traced.
struct Trace : ::testing::Test {
  scr::HeadlessScreen s;
  std::vector<std::string> lines;
  void SetUp() override {
    s.SetTraceSink([this](const std::string& line) { lines.push_back(line); });
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }
};

using Lines = std::vector<std::string>;

// Each trace line is a name followed by tab-separated fields, with omitted arguments traced at
// their defaults. Numbers print in their short form, such as 48.6. LINE_TO traces as a LINE from
// the previous point, and a plain POINT traces nothing. PRINT lines carry column, row, text colour
// and text. CONNECT traces as POLY, and SYMBOL as TEXT with its text in UTF-8.
TEST_F(Trace, DrawingOperations) {
  struct Case {
    std::function<void(scr::Screen&)> op;
    Lines want;
  } cases[] = {
      {[](scr::Screen& s) { s.COLOR(0); }, {"COLOR\t0"}},
      {[](scr::Screen& s) { s.CLS(); }, {"CLS"}},
      {[](scr::Screen& s) { s.LINE(240, 70, 496, 143, 15, 2, 12); }, {"LINE\t240\t70\t496\t143\t15\t2\t12\t0"}},
      {[](scr::Screen& s) { s.LINE(48.6f, 23.4f, 480, 25.6f, 1); }, {"LINE\t48.6\t23.4\t480\t25.6\t1\t0\t-1\t0"}},
      {[](scr::Screen& s) { s.LINE(0, 0, 10, 0, 4, 0, -1, scr::kBroken); }, {"LINE\t0\t0\t10\t0\t4\t0\t-1\t2"}},
      {[](scr::Screen& s) {
         s.POINT(100, 76);
         s.LINE_TO(84, 116, 6);
         s.LINE_TO(116, 116, 6);
       },
       {"LINE\t100\t76\t84\t116\t6\t0\t-1\t0", "LINE\t84\t116\t116\t116\t6\t0\t-1\t0"}},
      {[](scr::Screen& s) { s.CIRCLE(100, 200, 22, 5); }, {"CIRCLE\t100\t200\t22\t5\t1\t0\t1\t-1"}},
      {[](scr::Screen& s) { s.CIRCLE(132, 309, 32, 15, 0.28125f, 0, 1, 3); },
       {"CIRCLE\t132\t309\t32\t15\t0.28125\t0\t1\t3"}},
      {[](scr::Screen& s) { s.CIRCLE(10.5f, 3, 0.5f, 15, 1, 0.75f, 0.125f, 15); },
       {"CIRCLE\t10.5\t3\t0.5\t15\t1\t0.75\t0.125\t15"}},
      {[](scr::Screen& s) { s.CONNECT({{1, 2}, {3.5f, 4}}, 3); }, {"POLY\t3\t-1\t1\t2\t3.5\t4"}},
      {[](scr::Screen& s) { s.CONNECT({{1, 2}, {3, 4}, {5, 0}}, 15, 4); }, {"POLY\t15\t4\t1\t2\t3\t4\t5\t0"}},
      {[](scr::Screen& s) { s.SYMBOL(288, 432, "\x83\x47\x83\x89\x81\x5B", 1, 1, 13); },
       {"TEXT\t288\t432\t1\t1\t13\t\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC"}},  // エラー
      {[](scr::Screen& s) { s.SYMBOL(244, 0, "\xC0" " 7", 0, 0, 11, 0); },
       {"TEXT\t244\t0\t0\t0\t11\t\xEF\xBE\x80 7"}},  // half-width kana ﾀ
      {[](scr::Screen& s) {
         s.LOCATE(27, 0);
         s.TEXT_COLOR(14);
         s.PRINT_USING("##", 3);
         s.PRINT("x");
         s.PRINT_end();
         s.PRINT_num(-2.5f);
       },
       {"PRINT\t27\t0\t14\t 3", "PRINT\t29\t0\t14\tx", "PRINT\t0\t1\t14\t-2.5 "}},
      {[](scr::Screen& s) {
         s.POINT(1, 1);
         s.LOCATE(3, 3);
         s.SETMAPMODE(0, 1);
         s.MAXIMIZEWINDOW(0);
         s.KEY(1, "\\");
         s.RANDOMIZE(5);
         s.RND();
         s.TIME_s();
       },
       {}},
  };
  // All cases run in order on the fixture's one screen, so state left by earlier cases stays in
  // place.
  for (const Case& c : cases) {
    c.op(s);
    EXPECT_EQ(Take(), c.want) << (c.want.empty() ? "(nothing)" : c.want[0]);
  }
}

// Keys are traced by their brace names, not by the text assigned with KEY. F5, which has no text,
// is never handed over and so never traced. {Close} makes INKEY_s throw WindowClosed, which ends
// the loop.
TEST_F(Trace, EachKeyHandedToTheProgramOnce) {
  s.KEY(3, "~");
  s.KEY(4, "ab");
  s.AddKeys("a{Enter}{F3}{F5}{F4}{{}{Space}{BS}{Close}");  // F5 has no text: not handed over
  while (true) {
    try {
      s.INKEY_s();
    } catch (const scr::WindowClosed&) {
      break;
    }
  }
  EXPECT_EQ(Take(), (Lines{"KEY\ta", "KEY\t{Enter}", "KEY\t{F3}", "KEY\t{F4}", "KEY\t{{}", "KEY\t{Space}", "KEY\t{BS}"}));
}

// Idle discards the queued keys without handing them to the program, then throws on {Close}, so
// nothing reaches the trace.
TEST_F(Trace, KeysDiscardedWhileIdleAreNotTraced) {
  s.AddKeys("ab{Close}");
  EXPECT_THROW(s.Idle(), scr::WindowClosed);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
