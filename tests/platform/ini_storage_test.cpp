#include "platform/ini_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/whole_file.h"

namespace tessaryn {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class IniStorageTest : public testing::Test {
 protected:
  ~IniStorageTest() override { fs::remove_all(folder); }

  void put(const std::string& text) {
    fs::create_directories(folder);
    std::ofstream(file) << text;
  }
  // Returns what was said on stderr.
  std::string save(const std::vector<SavedValue>& values) {
    testing::internal::CaptureStderr();
    storage.write("Progress", values);
    return testing::internal::GetCapturedStderr();
  }

  const fs::path folder = fs::path(testing::TempDir()) / ("tessaryn-storage-" + std::to_string(getpid()));
  const fs::path file = folder / "save.ini";
  IniStorage storage{file};
};

TEST_F(IniStorageTest, ReadsOnlyFiniteNumbers) {
  const std::pair<std::string, std::optional<double>> cases[] = {
      {"12", 12},   {" -0.5 \r", -0.5}, {"+3", 3},      {"\"7.000000\"", 7}, {"1e300", 1e300},
      {"", {}},     {"lots", {}},       {"12cogs", {}}, {"1,5", {}},         {"nan", {}},
      {"-inf", {}}, {"1e999", {}},      {"\"", {}},
  };
  for (const auto& [text, number] : cases) {
    put("[Progress]\nCoins=" + text + "\n");
    EXPECT_EQ(storage.read("Progress", "Coins"), number) << text;
  }
}

TEST_F(IniStorageTest, MakesTheFileAndReadsBackExactlyWhatWasWritten) {
  EXPECT_FALSE(storage.exists());
  EXPECT_EQ(storage.read("Progress", "Coins"), std::nullopt);
  for (double number : {0.1, -1.0, 46381.71234567891, 1e300, 5e-324, 100000.0}) {
    EXPECT_EQ(save({{"Coins", number}}), "");
    EXPECT_EQ(IniStorage(file).read("Progress", "Coins"), number);
  }
  EXPECT_THAT(read_whole_file(file), HasSubstr("Coins=100000\n"));
}

TEST_F(IniStorageTest, KeepsWhatItDoesNotKnow) {
  put("\xef\xbb\xbf[Progress]\nCoins=1\nMotto=onward\n" + std::string(3, '\0') + "\n[Other]\nCoins=2\n");
  save({{"Coins", 5}});
  EXPECT_EQ(storage.read("Progress", "Coins"), 5);
  EXPECT_EQ(storage.read("Other", "Coins"), 2);
  EXPECT_THAT(read_whole_file(file), HasSubstr("Motto=onward"));
}

TEST_F(IniStorageTest, NeverOverwritesAFileThatItCouldNotRead) {
  // Permissions do not stop root; a link to itself stops everyone.
  fs::create_directories(folder);
  fs::create_symlink(file, file);
  EXPECT_THAT(save({{"Coins", 0}}), HasSubstr(file.string()));
  EXPECT_TRUE(fs::is_symlink(file));

  fs::remove(file);
  put("[Progress]\nCoins=900\n");
  save({{"Coins", 0}});
  EXPECT_EQ(IniStorage(file).read("Progress", "Coins"), 900);
}

TEST_F(IniStorageTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  const std::string before = "[Progress]\nCoins=900\nPadding=" + std::string(4000, 'x') + "\n";
  put(before);
  const auto save_on_a_full_disk = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    storage.write("Progress", std::vector<SavedValue>{{"Coins", 1}});
    std::_Exit(0);
  };
  EXPECT_EXIT(save_on_a_full_disk(), testing::ExitedWithCode(0), "cannot save");
  EXPECT_EQ(read_whole_file(file), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(IniStorageTest, AKillWhileWritingLeavesAWholeFile) {
  put("[Progress]\nCoins=0\nPadding=" + std::string(200000, 'x') + "\nPlasma=0\n");
  for (int round = 1; round <= 500; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    for (double n = 1; writer == 0; ++n)
      storage.write("Progress", std::vector<SavedValue>{{"Coins", n}, {"Plasma", n}});
    std::this_thread::sleep_for(std::chrono::microseconds(round * 20));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_TRUE(storage.read("Progress", "Coins"));
    ASSERT_EQ(storage.read("Progress", "Coins"), storage.read("Progress", "Plasma"));
  }
}

}  // namespace
}  // namespace tessaryn
