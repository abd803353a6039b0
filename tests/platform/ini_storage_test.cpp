#include "platform/ini_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>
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
  EXPECT_THAT(read_whole_file(file, 1 << 20).bytes, HasSubstr("Coins=100000\n"));

  // Through a link to a file that is not there yet, which the save makes.
  fs::remove(file);
  fs::create_symlink("elsewhere/save.ini", file);
  save({{"Coins", 4}});
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(read_whole_file(folder / "elsewhere/save.ini", 1 << 20).bytes, "[Progress]\nCoins=4\n");
}

TEST_F(IniStorageTest, ChangesOnlyTheValuesOfItsOwnKeys) {
  const std::string before =
      "\xef\xbb\xbf; Tessaryn\r\n\r\n[Other]\r\ncoins = 2\r\n[progress]\r\nCoins = 1 \r\nMotto=onward\r\n"
      "a line of its own\r\nCoins=\"3\"\r\nPlasma=2 ; from the fair\r\n\r\n[Other]\r\nLast=1";
  put(before);
  EXPECT_EQ(storage.read("Progress", "Coins"), 3);
  EXPECT_EQ(storage.read("Progress", "Plasma"), 2);
  EXPECT_EQ(save({{"Coins", 5}, {"Top_Level", 6}, {"Plasma", 0.5}, {"Top_Level", 7}}), "");
  EXPECT_EQ(
      read_whole_file(file, 1 << 20).bytes,
      "\xef\xbb\xbf; Tessaryn\r\n\r\n[Other]\r\ncoins = 2\r\n[progress]\r\nCoins = 1 \r\nMotto=onward\r\n"
      "a line of its own\r\nCoins=5\r\nPlasma=0.5 ; from the fair\r\nTop_Level=7\r\n\r\n[Other]\r\nLast=1");
  EXPECT_EQ(storage.read("Progress", "Coins"), 5);
  EXPECT_EQ(storage.read("Other", "Coins"), 2);
}

// What a save cannot carry unchanged is kept whole beside a new file, which starts from what was read.
TEST_F(IniStorageTest, KeepsWhatItCannotCarryWholeAndStartsANewFileFromWhatItRead) {
  const auto utf16 = [](std::string_view text) {
    std::string bytes = "\xff\xfe";
    for (char c : text) bytes += {c, '\0'};
    return bytes;
  };
  const fs::path notes = folder.string() + "-notes.txt";
  struct Case {
    std::string what;
    std::function<void()> make;
    std::optional<double> coins;
    std::string after;
  };
  const Case cases[] = {
      {"notes behind a link",
       [&] {
         std::ofstream(notes) << "Buy milk\nCoins=3 at the fair\n";
         fs::create_symlink(notes, file);
       },
       {},
       "[Progress]\nPlasma=1\n"},
      {"UTF-16", [&] { put(utf16("[Progress]\r\nCoins=500\r\n")); }, 500,
       "[Progress]\nCoins=500\nPlasma=1\n"},
      {"zero bytes", [&] { put("[Progress]\nCoins=7\n" + std::string(40, '\0') + "\nx=1\n"); }, 7,
       "[Progress]\nCoins=7\nx=1\nPlasma=1\n"},
      {"another encoding", [&] { put("[Progress]\nPilot=J\xf6rg\nCoins=4\n"); }, 4,
       "[Progress]\nCoins=4\nPlasma=1\n"},
      {"far too large",
       [&] {
         put("[Progress]\nCoins=9\n");
         fs::resize_file(file, 16 << 20);
       },
       9, "[Progress]\nCoins=9\nPlasma=1\n"},
      {"a named pipe", [&] { mkfifo(file.c_str(), 0600); }, {}, "[Progress]\nPlasma=1\n"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    const auto before = fs::is_regular_file(file) ? read_whole_file(file, 200 << 20).bytes : "";
    IniStorage storage(file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(storage.read("Progress", "Coins"), c.coins) << c.what;
    EXPECT_EQ(storage.read("Progress", "Plasma"), std::nullopt) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(file.string() + ".kept")) << c.what;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << c.what << said;

    testing::internal::CaptureStderr();
    storage.write("Progress", std::vector<SavedValue>{{"Plasma", 1}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
    EXPECT_EQ(read_whole_file(file, 1 << 20).bytes, c.after) << c.what;
    EXPECT_EQ(IniStorage(file).read("Progress", "Plasma"), 1) << c.what;
    const fs::path kept = file.string() + ".kept";
    if (fs::is_symlink(kept)) {
      EXPECT_EQ(fs::read_symlink(kept), notes);
      EXPECT_EQ(read_whole_file(notes, 1 << 20).bytes, "Buy milk\nCoins=3 at the fair\n");
    } else if (fs::is_regular_file(kept)) {
      EXPECT_EQ(read_whole_file(kept, 200 << 20).bytes, before) << c.what;
    }
  }
  fs::remove(notes);
}

TEST_F(IniStorageTest, AReplacedFileKeepsItsModeOwnerAndGroup) {
  put("[Progress]\nCoins=1\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // Only a privileged process can give a file to someone else, and so keep it theirs.
  const bool privileged = chown(file.c_str(), 4321, 8765) == 0;
  save({{"Coins", 2}});
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  if (privileged) {
    EXPECT_EQ(std::pair(status.st_uid, status.st_gid), std::pair(4321u, 8765u));
  }
  EXPECT_EQ(IniStorage(file).read("Progress", "Coins"), 2);
}

TEST_F(IniStorageTest, ReadsALargeSaveOnceAndAgainOnlyWhenItChanges) {
  std::string large = "[Progress]\n";
  for (int line = 0; large.size() < (5 << 20); ++line) large += "Note" + std::to_string(line) + "=1\n";
  put(large + "Coins=12\n");
  const auto start = std::chrono::steady_clock::now();
  for (int read = 0; read < 200; ++read) ASSERT_EQ(storage.read("Progress", "Coins"), 12);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  put("[Progress]\nCoins=13\n");
  EXPECT_EQ(storage.read("Progress", "Coins"), 13);

  // Carried into a new file, for a byte in another encoding, in as little time.
  put(large + "Pilot=J\xf6rg\n");
  const auto carried = std::chrono::steady_clock::now();
  save({{"Coins", 14}});
  EXPECT_LT(std::chrono::steady_clock::now() - carried, std::chrono::seconds(5));
  EXPECT_EQ(IniStorage(file).read("Progress", "Note1000"), 1);
  EXPECT_EQ(IniStorage(file).read("Progress", "Coins"), 14);
}

TEST_F(IniStorageTest, NeverOverwritesAFileThatItCouldNotRead) {
  // Permissions do not stop root; a link to itself stops everyone.
  fs::create_directories(folder);
  fs::create_symlink(file, file);
  testing::internal::CaptureStderr();
  EXPECT_EQ(storage.read("Progress", "Coins"), std::nullopt);
  EXPECT_EQ(storage.read("Progress", "Plasma"), std::nullopt);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot read " + file.string()));
  EXPECT_THAT(save({{"Coins", 15}}), HasSubstr(file.string()));
  EXPECT_TRUE(fs::is_symlink(file));

  // Once it can be read, the next write goes through, but what the game took for a default gives way to
  // what the file holds.
  fs::remove(file);
  put("[Progress]\nCoins=900\n");
  EXPECT_THAT(save({{"Coins", 15}, {"Plasma", 1}}), HasSubstr("keeping the values"));
  EXPECT_EQ(IniStorage(file).read("Progress", "Coins"), 900);
  EXPECT_EQ(IniStorage(file).read("Progress", "Plasma"), 1);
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
  EXPECT_EQ(read_whole_file(file, 1 << 20).bytes, before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(IniStorageTest, AKillWhileWritingLeavesAWholeFile) {
  put("[Progress]\nCoins=0\nPadding=" + std::string(200000, 'x') + "\nPlasma=0\n");
  // The first look at the file is over before the writers are forked from this process.
  ASSERT_EQ(storage.read("Progress", "Coins"), 0);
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
