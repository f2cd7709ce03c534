// A problem is found by its number: in every program folder, the start entry of problem N is
// defined in problemNN.cpp or in problems_AA_BB.cpp with AA <= N <= BB (a topic may follow,
// as in problems_15_17_times_integer.cpp), and each of the program's problems has one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "tools/replay/programs.h"

namespace {

namespace fs = std::filesystem;

// Whether a file of this name may hold problem n's start.
bool NameCarries(const std::string& name, int n) {
  static const std::regex one(R"(problem(\d\d)(_[a-z0-9_]+)?\.cpp)");
  static const std::regex range(R"(problems_(\d\d)_(\d\d)(_[a-z0-9_]+)?\.cpp)");
  std::smatch m;
  if (std::regex_match(name, m, one)) return std::stoi(m[1]) == n;
  if (std::regex_match(name, m, range)) return std::stoi(m[1]) <= n && n <= std::stoi(m[2]);
  return false;
}

TEST(ProblemFiles, NameCarriesTheNumber) {
  struct Case {
    const char* name;
    int n;
    bool carries;
  };
  for (const Case& c : std::vector<Case>{
           {"problem07.cpp", 7, true},            {"problem07.cpp", 8, false},
           {"problem01_notebook.cpp", 1, true},   {"problems_15_17_times_integer.cpp", 16, true},
           {"problems_09_10.cpp", 11, false},     {"monomial_by_integer.cpp", 16, false},
           {"problems_1_2.cpp", 1, false},
       })
    EXPECT_EQ(NameCarries(c.name, c.n), c.carries) << c.name << " " << c.n;
}

TEST(ProblemFiles, EveryStartStandsInAFileNamedByItsNumber) {
  const std::regex start(R"(^Next Problem(\d\d)\()");
  for (const drill::ProgramInfo* program : replay::AllPrograms()) {
    std::map<int, std::string> found;  // problem -> file
    const fs::path folder = fs::path(DRILLS_SOURCE_DIR) / "problems" / program->name;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, start)) continue;
        const int n = std::stoi(m[1]);
        const std::string name = entry.path().filename().string();
        const std::string which = std::string(program->name) + " problem " + std::to_string(n);
        EXPECT_TRUE(NameCarries(name, n)) << which << " starts in " << name;
        EXPECT_TRUE(found.emplace(n, name).second) << which << " starts twice";
      }
    }
    for (int n = 1; n <= program->saigo(); ++n)
      EXPECT_TRUE(found.count(n)) << program->name << " problem " << n << ": no start found";
    EXPECT_EQ(found.size(), static_cast<size_t>(program->saigo())) << program->name;
  }
}

}  // namespace
