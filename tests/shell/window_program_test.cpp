// A program started where no window can open says so in one line and exits with 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(WindowProgram, NoDisplayGivesOneLineAndStatusOne) {
  const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path err = fs::temp_directory_path() / "window_program_test_err.txt";
  for (const char* program : {"varlum1", "tessup"}) {
    SCOPED_TRACE(program);
    ASSERT_TRUE(fs::exists(dir / program));
    const std::string cmd = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                            (dir / program).string() + " >/dev/null 2>" + err.string();
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    std::string first, second;
    std::getline(in, first);
    EXPECT_NE(first.find("DISPLAY"), std::string::npos) << first;
    EXPECT_FALSE(std::getline(in, second));
  }
  fs::remove(err);
}

}  // namespace
