// The framework's folders stand in floors: state at the foot, display above it, answer and
// figures above display, shell above them, problem at the top. Every include in framework/
// points to its own folder or a lower floor, and nothing there includes a problem set.
// Answer and figures share a floor and stand side by side: neither includes the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kFloor = {
    {"state", 0}, {"display", 1}, {"answer", 2}, {"figures", 2}, {"shell", 3}, {"problem", 4},
};

// A folder may include its own headers and those of a strictly lower floor.
bool MayInclude(const std::string& folder, const std::string& included) {
  return included == folder || kFloor.at(included) < kFloor.at(folder);
}

TEST(IncludeFloors, ARuleAllowsOwnFolderAndLowerFloorsOnly) {
  struct Case {
    const char* folder;
    const char* included;
    bool allowed;
  };
  const Case cases[] = {
      {"answer", "answer", true},   {"answer", "display", true},  {"shell", "figures", true},
      {"answer", "figures", false}, {"figures", "answer", false}, {"display", "answer", false},
      {"state", "problem", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MayInclude(c.folder, c.included), c.allowed) << c.folder << " -> " << c.included;
}

TEST(IncludeFloors, EveryFrameworkIncludePointsToItsOwnFolderOrALowerOne) {
  const fs::path root = fs::path(DRILLS_SOURCE_DIR) / "framework";
  const std::regex include(R"re(^\s*#include\s+"([a-z_]+)/([a-z_]+)/)re");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string folder = entry.path().parent_path().filename().string();
    ASSERT_TRUE(kFloor.count(folder)) << "framework/" << folder << " has no floor";
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string where = entry.path().string() + ":" + std::to_string(n) + " " + line;
      if (m[1] == "screen") continue;
      ASSERT_EQ(m[1], "framework") << where;
      ASSERT_TRUE(kFloor.count(m[2])) << where;
      EXPECT_TRUE(MayInclude(folder, m[2])) << where;
    }
  }
  EXPECT_GT(files, 50);
}

}  // namespace
