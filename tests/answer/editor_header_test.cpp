// The answer editor's handlers are the answer engine's own business: framework/answer/editor.h
// is included by the engine's sources and by the tests that drive the handlers, nowhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool MayIncludeEditor(const fs::path& relative) {
  const std::string folder = relative.parent_path().generic_string();
  return folder == "framework/answer" || folder == "tests/answer";
}

bool IncludesEditor(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.find("#include \"framework/answer/editor.h\"") != std::string::npos) return true;
  return false;
}

TEST(EditorHeader, OnlyTheAnswerEngineAndItsTestsIncludeIt) {
  const fs::path root(DRILLS_SOURCE_DIR);
  int includers = 0;
  for (const char* top : {"framework", "problems", "screen", "tools", "tests", "bench"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file() || !IncludesEditor(entry.path())) continue;
      const fs::path relative = fs::relative(entry.path(), root);
      EXPECT_TRUE(MayIncludeEditor(relative)) << relative << " includes framework/answer/editor.h";
      ++includers;
    }
  }
  EXPECT_GT(includers, 0);  // the scan found the engine's own sources
}

}  // namespace
