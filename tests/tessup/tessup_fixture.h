#pragma once
// A tessup drill state on the headless screen with the program's slot table and members in
// place (tests/support does the work; this names the program), and the key scripts that
// type a relation with the function keys.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "problems/tessup/program.h"
#include "tests/support/keys.h"
#include "tests/support/program_fixture.h"
#include "tests/support/verdicts.h"

namespace tessuptest {

using drilltest::Pick;
using drilltest::Typed;

struct Fixture : drilltest::AnswerFixture {
  Fixture() : AnswerFixture(tessup::Program()) {}

  // Enters the start with its random draws scripted and these keys to type.
  void RunDrawn(drill::EntryFn start, const std::vector<float>& draws, std::string_view keys = "") {
    screen.ScriptRandom(draws);
    Run(start, keys);
  }
};

// The keys that type a relation in typed form, "[" by F5 and "]" by F6, then Enter.
inline std::string KeysWithFunctionKeys(std::string_view typed) {
  std::string keys;
  for (char c : typed) {
    if (c == '[')
      keys += "{F5}";
    else if (c == ']')
      keys += "{F6}";
    else
      keys += Typed(std::string_view(&c, 1));
  }
  return keys + "{Enter}";
}

}  // namespace tessuptest
