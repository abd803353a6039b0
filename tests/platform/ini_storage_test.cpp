#include "platform/ini_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "platform/failing_disk.h"
#include "platform/whole_file.h"

namespace tessaryn {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::string utf16(std::string_view text) {
  std::string bytes = "\xff\xfe";
  for (char c : text) bytes += {c, '\0'};
  return bytes;
}

class IniStorageTest : public testing::Test {
 protected:
  ~IniStorageTest() override {
    storage_.reset();
    fs::remove_all(folder);
  }

  void put(const std::string& text) {
    fs::create_directories(folder);
    std::ofstream(file) << text;
  }
  // Returns what was said on stderr.
  std::string save(const std::vector<SavedValue>& values) {
    testing::internal::CaptureStderr();
    storage().write("Progress", values);
    return testing::internal::GetCapturedStderr();
  }
  IniStorage& storage() { return *storage_; }
  // As the next launch of the game finds the file.
  IniStorage& relaunched() {
    storage_.reset();
    return storage_.emplace(file, "Progress");
  }
  std::string on_disk() { return read_whole_file(file, 64 << 20).bytes; }

  const fs::path folder = fs::path(testing::TempDir()) / ("tessaryn-storage-" + std::to_string(getpid()));
  const fs::path file = folder / "save.ini";

 private:
  std::optional<IniStorage> storage_{std::in_place, file, "Progress"};
};

TEST_F(IniStorageTest, ReadsOnlyFiniteNumbers) {
  const std::pair<std::string, std::optional<double>> cases[] = {
      {"12", 12},   {" -0.5 \r", -0.5}, {"+3", 3},      {"\"7.000000\"", 7}, {"1e300", 1e300},
      {"", {}},     {"lots", {}},       {"12cogs", {}}, {"1,5", {}},         {"nan", {}},
      {"-inf", {}}, {"1e999", {}},      {"\"", {}},
  };
  for (const auto& [text, number] : cases) {
    put("[Progress]\nCoins=" + text + "\n");
    EXPECT_EQ(storage().read("Progress", "Coins"), number) << text;
  }
}

TEST_F(IniStorageTest, MakesTheFileAndReadsBackExactlyWhatWasWritten) {
  EXPECT_FALSE(storage().exists());
  EXPECT_EQ(storage().read("Progress", "Coins"), std::nullopt);
  for (double number : {0.1, -1.0, 46381.71234567891, 1e300, 5e-324, 100000.0}) {
    EXPECT_EQ(save({{"Coins", number}}), "");
    EXPECT_EQ(relaunched().read("Progress", "Coins"), number);
  }
  EXPECT_THAT(on_disk(), HasSubstr("Coins=100000\n"));

  // Whatever the mask of new files, a save that the game makes is its own to write.
  fs::remove_all(folder);
  const mode_t mask = umask(0277);
  relaunched();
  EXPECT_EQ(save({{"Coins", 3}}), "");
  umask(mask);
  EXPECT_EQ(relaunched().read("Progress", "Coins"), 3);
  EXPECT_EQ(save({{"Coins", 4}}), "");
  EXPECT_EQ(relaunched().read("Progress", "Coins"), 4);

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
  EXPECT_EQ(storage().read("Progress", "Coins"), 3);
  EXPECT_EQ(storage().read("Progress", "Plasma"), 2);
  EXPECT_EQ(save({{"Coins", 5}, {"Top_Level", 6}, {"Plasma", 0.5}, {"Top_Level", 7}}), "");
  EXPECT_EQ(
      on_disk(),
      "\xef\xbb\xbf; Tessaryn\r\n\r\n[Other]\r\ncoins = 2\r\n[progress]\r\nCoins = 1 \r\nMotto=onward\r\n"
      "a line of its own\r\nCoins=5\r\nPlasma=0.5 ; from the fair\r\nTop_Level=7\r\n\r\n[Other]\r\nLast=1");
  EXPECT_EQ(storage().read("Progress", "Coins"), 5);
  EXPECT_EQ(storage().read("Other", "Coins"), 2);
}

// What a save cannot carry unchanged is kept whole beside a new file, which starts from what was read.
TEST_F(IniStorageTest, KeepsWhatItCannotCarryWholeAndStartsANewFileFromWhatItRead) {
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
      {"a byte that UTF-8 never uses", [&] { put("[Progress]\nPilot=\xf5\x80\x80\nCoins=4\n"); }, 4,
       "[Progress]\nCoins=4\nPlasma=1\n"},
      {"far too large",
       [&] {
         put("[Progress]\nCoins=9\n");
         fs::resize_file(file, 16 << 20);
       },
       9, "[Progress]\nCoins=9\nPlasma=1\n"},
      {"cut off at the most that a save holds",
       [&] { put("[Progress]\nCoins=9\n" + std::string(largest_save, '\n') + "Coins=10\n"); }, 9,
       "[Progress]\nCoins=9\nPlasma=1\n"},
      {"cut off at the most that a save holds, with lone CRs",
       [&] { put("[Progress]\rCoins=9\r" + std::string(largest_save, '\r') + "Coins=10\r"); }, 9,
       "[Progress]\nCoins=9\nPlasma=1\n"},
      {"a named pipe", [&] { mkfifo(file.c_str(), 0600); }, {}, "[Progress]\nPlasma=1\n"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    const auto before = fs::is_regular_file(file) ? read_whole_file(file, 200 << 20).bytes : "";
    testing::internal::CaptureStderr();
    relaunched();
    EXPECT_EQ(storage().read("Progress", "Coins"), c.coins) << c.what;
    EXPECT_EQ(storage().read("Progress", "Plasma"), std::nullopt) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(file.string() + ".kept")) << c.what;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << c.what << said;

    testing::internal::CaptureStderr();
    storage().write("Progress", std::vector<SavedValue>{{"Plasma", 1}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
    EXPECT_EQ(on_disk(), c.after) << c.what;
    EXPECT_EQ(relaunched().read("Progress", "Plasma"), 1) << c.what;
    const fs::path kept = file.string() + ".kept";
    ASSERT_TRUE(fs::exists(fs::symlink_status(kept))) << c.what;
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
  EXPECT_EQ(relaunched().read("Progress", "Coins"), 2);
}

TEST_F(IniStorageTest, ReadsALargeSaveOnceAndAgainOnlyWhenItChanges) {
  std::string large = "[Progress]\n";
  for (int line = 0; large.size() < largest_save - 1000; ++line)
    large += "Note" + std::to_string(line) + "=1\n";
  put(large + "Coins=12\n");
  relaunched();
  for (int read = 0; read < 200; ++read) ASSERT_EQ(storage().read("Progress", "Coins"), 12);
  EXPECT_EQ(storage().loads(), 1);

  put("[Progress]\nCoins=13\n");
  EXPECT_EQ(storage().read("Progress", "Coins"), 13);
  EXPECT_EQ(storage().loads(), 2);

  // Carried into a new file for a byte in another encoding, with every key, after one more read.
  put(large + "Pilot=J\xf6rg\n");
  save({{"Coins", 14}});
  EXPECT_EQ(storage().loads(), 3);
  EXPECT_EQ(relaunched().read("Progress", "Note1000"), 1);
  EXPECT_EQ(storage().read("Progress", "Coins"), 14);
}

TEST_F(IniStorageTest, NeverOverwritesAFileThatItCouldNotRead) {
  // Permissions do not stop root; a link to itself stops everyone.
  fs::remove(file);
  fs::create_symlink(file, file);
  testing::internal::CaptureStderr();
  EXPECT_EQ(relaunched().read("Progress", "Coins"), std::nullopt);
  EXPECT_EQ(storage().read("Progress", "Plasma"), std::nullopt);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr("cannot read " + file.string() +
                              " (Too many levels of symbolic links); playing from the start"));
  // Said once.
  EXPECT_EQ(save({{"Coins", 15}}), "");
  EXPECT_TRUE(fs::is_symlink(file));

  // Once it can be read, the next write goes through, but what the game took for a default gives way to
  // what the file holds; what the game has written since is its own.
  fs::remove(file);
  put("[Progress]\nCoins=900\n");
  EXPECT_THAT(save({{"Coins", 15}, {"Plasma", 1}}), HasSubstr("keeping the values"));
  EXPECT_EQ(save({{"Plasma", 2}}), "");
  // A refusal for another cause is said again.
  {
    const FailingDisk full({.file_flushes = true});
    EXPECT_THAT(save({{"Plasma", 3}}), HasSubstr("cannot save to " + file.string()));
  }
  storage().flush();
  EXPECT_EQ(relaunched().read("Progress", "Coins"), 900);
  EXPECT_EQ(storage().read("Progress", "Plasma"), 3);
}

TEST_F(IniStorageTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  const std::string before = "[Progress]\nCoins=900\nPadding=" + std::string(4000, 'x') + "\n";
  put(before);
  // The first look at the file is over before the writer is forked from this process.
  ASSERT_EQ(storage().read("Progress", "Coins"), 900);
  const auto save_on_a_full_disk = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    storage().write("Progress", std::vector<SavedValue>{{"Coins", 1}});
    std::_Exit(0);
  };
  EXPECT_EXIT(save_on_a_full_disk(), testing::ExitedWithCode(0), "cannot save");
  EXPECT_EQ(on_disk(), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(IniStorageTest, AKillWhileWritingLeavesAWholeFile) {
  put("[Progress]\nCoins=0\nPadding=" + std::string(200000, 'x') + "\nPlasma=0\n");
  // The first look at the file is over before the writers are forked from this process.
  ASSERT_EQ(storage().read("Progress", "Coins"), 0);
  for (int round = 1; round <= 500; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    for (double n = 1; writer == 0; ++n)
      storage().write("Progress", std::vector<SavedValue>{{"Coins", n}, {"Plasma", n}});
    std::this_thread::sleep_for(std::chrono::microseconds(round * 20));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_TRUE(storage().read("Progress", "Coins"));
    ASSERT_EQ(storage().read("Progress", "Coins"), storage().read("Progress", "Plasma"));
  }

  // Also while a file that a save cannot carry is kept aside for a new one.
  const std::string unfit = utf16("[Progress]\r\nCoins=7\r\nPadding=" + std::string(100000, 'x') + "\r\n");
  for (int round = 1; round <= 300; ++round) {
    fs::remove_all(folder);
    put(unfit);
    testing::internal::CaptureStderr();
    ASSERT_EQ(relaunched().read("Progress", "Coins"), 7);
    testing::internal::GetCapturedStderr();
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      storage().write("Progress", std::vector<SavedValue>{{"Coins", 8}});
      std::_Exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(round * 10));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    testing::internal::CaptureStderr();
    const auto coins = relaunched().read("Progress", "Coins");
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(coins == 7 || coins == 8) << round;
  }
}

// A disk that cannot flush fails a write, as a full one does.
TEST_F(IniStorageTest, KeepsEveryValueThatAWriteWasRefusedUntilOneGoesThrough) {
  for (const std::string& before :
       {std::string("[Progress]\nCoins=1\n"), utf16("[Progress]\r\nCoins=1\r\n")}) {
    const bool unfit = before.starts_with('\xff');
    fs::remove_all(folder);
    put(before);
    testing::internal::CaptureStderr();
    relaunched().read("Progress", "Coins");
    const std::string at_launch = testing::internal::GetCapturedStderr();
    std::optional<FailingDisk> full(std::in_place, FailingDisk::Faults{.file_flushes = true});

    const std::string refused = save({{"Coins", 500}});
    EXPECT_THAT(refused, HasSubstr("cannot save to " + file.string()));
    EXPECT_EQ(std::ranges::count(refused, '\n'), 1) << refused;
    EXPECT_EQ(save({{"Plasma", 3}}), "");
    // The try at the end has the last word.
    testing::internal::CaptureStderr();
    storage().flush();
    const std::string at_the_end = testing::internal::GetCapturedStderr();
    EXPECT_THAT(at_the_end, HasSubstr(": could not save to " + file.string() +
                                      " at the end, as writing it failed (Input/output error); what was not "
                                      "saved is lost\n"));
    EXPECT_EQ(std::ranges::count(at_the_end, '\n'), 1) << at_the_end;
    EXPECT_EQ(on_disk(), before);
    EXPECT_EQ(storage().read("Progress", "Coins"), 500);

    full.reset();
    testing::internal::CaptureStderr();
    if (unfit) storage().flush();
    else storage().write("Progress", std::vector<SavedValue>{{"TutorialA0", 1}});
    EXPECT_EQ(testing::internal::GetCapturedStderr() + at_launch, unfit ? at_launch : "");
    EXPECT_EQ(on_disk(), unfit ? "[Progress]\nCoins=500\nPlasma=3\n"
                               : "[Progress]\nCoins=500\nPlasma=3\nTutorialA0=1\n");
    if (unfit) {
      EXPECT_EQ(read_whole_file(file.string() + ".kept", 1 << 20).bytes, before);
    }
    EXPECT_EQ(std::ranges::count(at_launch, '\n'), unfit ? 1 : 0);
  }
}

// LF, CRLF and a lone CR each end a line, the last one too, and an added key stands on a line of its own.
TEST_F(IniStorageTest, ReadsAndWritesEveryKindOfLineEnd) {
  struct Ending {
    std::string file;  // with @ for the line end
    std::string after;
  };
  const Ending endings[] = {
      {"[Progress]@Plasma=55@Coins=777@", "[Progress]@Plasma=55@Coins=9@Top_Level=1@"},
      {"[Progress]@Plasma=55@Coins=777", "[Progress]@Plasma=55@Coins=9@Top_Level=1@"},
      {"[Progress]@Plasma=55@Coins=777@Rmt=", "[Progress]@Plasma=55@Coins=9@Rmt=2@Top_Level=1@"},
      {"[Progress]@Plasma=55@Coins=777@; last@@[Other]@Coins=1",
       "[Progress]@Plasma=55@Coins=9@; last@Top_Level=1@@[Other]@Coins=1"},
      {"[Progress]@Plasma=55@Coins=777@Rmt= ; empty",
       "[Progress]@Plasma=55@Coins=9@Rmt= 2 ; empty@Top_Level=1@"},
  };
  for (const std::string line_end : {"\n", "\r\n", "\r"}) {
    const auto with_ends = [&](std::string text) {
      for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, line_end);
      return text;
    };
    for (const Ending& ending : endings) {
      const std::string what = testing::PrintToString(with_ends(ending.file));
      put(with_ends(ending.file));
      EXPECT_EQ(relaunched().read("Progress", "Coins"), 777) << what;
      EXPECT_EQ(storage().read("Progress", "Plasma"), 55) << what;
      EXPECT_EQ(save({{"Coins", 9}, {"Rmt", 2}, {"Top_Level", 1}}), "") << what;
      const bool has_rmt = ending.file.find("Rmt") != std::string::npos;
      std::string after = with_ends(ending.after);
      if (!has_rmt) after.replace(after.find("Top_Level"), 0, "Rmt=2" + line_end);
      EXPECT_EQ(on_disk(), after) << what;
      for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(relaunched().read("Progress", "Coins"), 9) << what;
        EXPECT_EQ(storage().read("Progress", "Plasma"), 55) << what;
        EXPECT_EQ(storage().read("Progress", "Rmt"), 2) << what;
        EXPECT_EQ(storage().read("Progress", "Top_Level"), 1) << what;
      }
    }
  }
}

// What its owner may not write stays as it is, even for a game that may write anything.
TEST_F(IniStorageTest, NeverWritesASaveThatItsOwnerMayNotWrite) {
  put("[Progress]\nCoins=5\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  testing::internal::CaptureStderr();
  EXPECT_EQ(relaunched().read("Progress", "Coins"), 5);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr(file.string() + ", which its owner may not write"));
  EXPECT_EQ(save({{"Coins", 6}}), "");
  storage().flush();
  EXPECT_EQ(storage().read("Progress", "Coins"), 6);
  EXPECT_EQ(on_disk(), "[Progress]\nCoins=5\n");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

  // Once it may be written, what was kept back goes in.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(save({{"Plasma", 1}}), "");
  EXPECT_EQ(on_disk(), "[Progress]\nCoins=6\nPlasma=1\n");
}

// The disk's yes to the folder that lists a new save counts as much as its yes to the file: until the
// folder is flushed, the save is refused, and the values wait for the next try.
TEST_F(IniStorageTest, AFolderThatCannotBeFlushedRefusesTheSave) {
  const std::pair<std::string, bool> saves[] = {
      {"[Progress]\nCoins=1\n", false},
      {utf16("[Progress]\r\nCoins=1\r\n"), false},
      // Kept aside by a swap.
      {utf16("[Progress]\r\nCoins=1\r\n"), true},
  };
  for (const auto& [before, without_second_names] : saves) {
    fs::remove_all(folder);
    put(before);
    testing::internal::CaptureStderr();
    relaunched().read("Progress", "Coins");
    testing::internal::GetCapturedStderr();
    {
      const FailingDisk failing({.folder_flushes = true, .second_names = without_second_names});
      const std::string refused = save({{"Coins", 500}});
      EXPECT_THAT(refused, HasSubstr("cannot save to " + file.string() + " (Input/output error)"));
      EXPECT_EQ(std::ranges::count(refused, '\n'), 1) << refused;
      EXPECT_EQ(save({{"Plasma", 3}}), "");
      storage().flush();
    }
    const FailingDisk working({});
    testing::internal::CaptureStderr();
    storage().flush();
    EXPECT_EQ(working.folder_flushes(), 1);
    storage().flush();
    EXPECT_EQ(working.folder_flushes(), 1) << "nothing waits any more";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(on_disk(), "[Progress]\nCoins=500\nPlasma=3\n");
    EXPECT_EQ(relaunched().read("Progress", "Plasma"), 3);
  }

  // A file system that keeps nothing of a folder's own to flush says so, and that is no refusal.
  const FailingDisk without_folder_flushes({.folder_flushes = true, .flush_failure = EINVAL});
  EXPECT_EQ(save({{"Coins", 600}}), "");
  storage().flush();
  EXPECT_EQ(without_folder_flushes.folder_flushes(), 1);
}

// However the disk can keep what stood at the path (under a second name, swapped out in the same step as
// the new file comes in, or copied) and wherever the game is killed meanwhile, the path holds a whole
// save, and what stood there is kept once. Where none can be done, it stays as it is.
TEST_F(IniStorageTest, AKillAtAnyStepOfKeepingAnUnfitFileLeavesAWholeSaveAndKeepsItOnce) {
  struct Disk {
    std::string what;
    FailingDisk::Faults faults;
    off_t size = 0;
    bool kept = true;
  };
  const Disk disks[] = {
      {"with second names", {}},
      {"without second names", {.second_names = true}},
      {"without second names, a file too large to copy", {.second_names = true}, 80 << 20},
      {"without second names or swaps", {.second_names = true, .swaps = true}},
      {"without second names or swaps, a file too large to copy",
       {.second_names = true, .swaps = true},
       80 << 20,
       false},
      {"without second names, swaps or renames that replace nothing",
       {.second_names = true, .swaps = true, .safe_renames = true}},
  };
  const fs::path pristine = folder.string() + "-pristine";
  const auto names_holding_the_old_file = [&] {
    int names = alike(file, pristine);
    for (const auto& entry : fs::directory_iterator(folder))
      names += entry.path().filename().string().starts_with("save.ini.kept") && alike(entry.path(), pristine);
    return names;
  };
  for (const Disk& disk : disks) {
    bool finished = false;
    for (int kill_after = 1; !finished; ++kill_after) {
      const std::string what = disk.what + ", killed after step " + std::to_string(kill_after);
      fs::remove_all(folder);
      put(utf16("[Progress]\r\nCoins=7\r\n"));
      if (disk.size) fs::resize_file(file, disk.size);
      fs::copy_file(file, pristine, fs::copy_options::overwrite_existing);
      testing::internal::CaptureStderr();
      ASSERT_EQ(relaunched().read("Progress", "Coins"), 7);
      const pid_t writer = fork();
      ASSERT_GE(writer, 0);
      if (writer == 0) {
        FailingDisk::Faults faults = disk.faults;
        faults.kill_after = kill_after;
        const FailingDisk failing(faults);
        storage().write("Progress", std::vector<SavedValue>{{"Coins", 8}});
        std::_Exit(0);
      }
      int status = 0;
      waitpid(writer, &status, 0);
      finished = WIFEXITED(status);

      const auto coins = relaunched().read("Progress", "Coins");
      EXPECT_TRUE(coins == 7 || coins == 8) << what;
      {
        const FailingDisk failing(disk.faults);
        storage().write("Progress", std::vector<SavedValue>{{"Plasma", 1}});
      }
      EXPECT_EQ(names_holding_the_old_file(), 1) << what;
      // Nothing else: no draft, and no kept name that holds anything but the old file.
      std::set<std::string> left;
      for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename());
      const std::set<std::string> expected =
          disk.kept ? std::set<std::string>{"save.ini", "save.ini.kept"} : std::set<std::string>{"save.ini"};
      EXPECT_EQ(left, expected) << what;
      EXPECT_EQ(relaunched().read("Progress", "Plasma"), disk.kept ? std::optional(1.0) : std::nullopt)
          << what;
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(said.find("not saving, as") == std::string::npos, disk.kept) << what << said;
      EXPECT_THAT(said, Not(HasSubstr("cannot save to"))) << what << said;
      ASSERT_LT(kill_after, 20) << what;
    }
  }
  fs::remove(pristine);
}

// A file that stands whole under one of its kept names already, as a second name or as a copy, is not
// kept again, whatever names stand between.
TEST_F(IniStorageTest, KeepsAnUnfitFileOnceWhateverNamesStandBetween) {
  const std::string unfit = utf16("[Progress]\r\nCoins=7\r\n");
  const std::function<void()> ways_it_stands[] = {
      [&] { fs::create_hard_link(file, file.string() + ".kept"); },
      [&] { fs::copy_file(file, file.string() + ".kept-3"); },
      [&] {
        std::ofstream(file.string() + ".kept") << "another file";
        fs::create_hard_link(file, file.string() + ".kept-2");
      },
  };
  for (const auto& stand : ways_it_stands) {
    fs::remove_all(folder);
    put(unfit);
    stand();
    std::set<fs::path> before;
    for (const auto& entry : fs::directory_iterator(folder)) before.insert(entry.path());
    testing::internal::CaptureStderr();
    EXPECT_EQ(relaunched().read("Progress", "Coins"), 7);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("already"));
    EXPECT_EQ(save({{"Coins", 8}}), "");
    std::set<fs::path> after;
    for (const auto& entry : fs::directory_iterator(folder)) after.insert(entry.path());
    EXPECT_EQ(after, before);
    EXPECT_EQ(on_disk(), "[Progress]\nCoins=8\n");
  }

  // A kept name that holds a file of the same size with other bytes holds another file.
  fs::remove_all(folder);
  put(unfit);
  std::string other = unfit;
  other.back() = 'x';
  std::ofstream(file.string() + ".kept") << other;
  testing::internal::CaptureStderr();
  relaunched().read("Progress", "Coins");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("keeping it whole as " + file.string() + ".kept-2"));
  EXPECT_EQ(save({{"Coins", 8}}), "");
  EXPECT_EQ(read_whole_file(file.string() + ".kept-2", 100).bytes, unfit);
  EXPECT_EQ(read_whole_file(file.string() + ".kept", 100).bytes, other);
}

// Where the name that an unfit file stood whole under at the launch no longer holds it when the game
// saves, because the player took it away or put another file there, the file is kept again.
TEST_F(IniStorageTest, KeepsAnUnfitFileAgainThatItsKeptNameNoLongerHolds) {
  const std::string unfit = utf16("[Progress]\r\nCoins=7\r\n");
  const fs::path kept = file.string() + ".kept";
  struct Change {
    std::string what;
    std::function<void()> make;
    fs::path kept_again;
  };
  const Change changes[] = {
      {"taken away", [&] { fs::remove(kept); }, kept},
      {"another file put in its place",
       [&] {
         fs::remove(kept);
         std::ofstream(kept) << utf16("[Progress]\r\nCoins=9\r\n");
       },
       file.string() + ".kept-2"},
  };
  for (const Change& change : changes) {
    fs::remove_all(folder);
    put(unfit);
    fs::create_hard_link(file, kept);
    testing::internal::CaptureStderr();
    relaunched().read("Progress", "Coins");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("already")) << change.what;
    change.make();
    save({{"Coins", 8}});
    EXPECT_EQ(on_disk(), "[Progress]\nCoins=8\n") << change.what;
    EXPECT_EQ(read_whole_file(change.kept_again, 100).bytes, unfit) << change.what;
  }
}

// A kept name that something takes between the launch and the save is said once, and the next free one
// serves, however the disk keeps the file.
TEST_F(IniStorageTest, AKeptNameTakenMeanwhileIsSaidOnce) {
  // Also where the folder then cannot be flushed, once the file stands under that name.
  const FailingDisk::Faults disks[] = {{},
                                       {.second_names = true},
                                       {.second_names = true, .swaps = true},
                                       {.folder_flushes = true},
                                       {.folder_flushes = true, .second_names = true},
                                       {.folder_flushes = true, .second_names = true, .swaps = true}};
  for (const FailingDisk::Faults& disk : disks) {
    fs::remove_all(folder);
    put(utf16("[Progress]\r\nCoins=7\r\n"));
    testing::internal::CaptureStderr();
    relaunched().read("Progress", "Coins");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("keeping it whole as " + file.string() + ".kept "));
    std::ofstream(file.string() + ".kept") << "mine\n";
    const FailingDisk failing(disk);
    const std::string said = save({{"Coins", 8}});
    EXPECT_THAT(said, HasSubstr(": " + file.string() + ".kept is taken; keeping " + file.string() + " as " +
                                file.string() + ".kept-2 instead\n"));
    EXPECT_EQ(std::ranges::count(said, '\n'), disk.folder_flushes ? 2 : 1) << said;
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"save.ini", "save.ini.kept", "save.ini.kept-2"}));
    EXPECT_EQ(read_whole_file(file.string() + ".kept", 100).bytes, "mine\n");
    EXPECT_EQ(read_whole_file(file.string() + ".kept-2", 100).bytes, utf16("[Progress]\r\nCoins=7\r\n"));
    EXPECT_EQ(on_disk(), "[Progress]\nCoins=8\n");
  }

  // Nor is a name said for a file that cannot be kept under any.
  fs::remove_all(folder);
  put(utf16("[Progress]\r\nCoins=7\r\n"));
  fs::resize_file(file, 80 << 20);
  testing::internal::CaptureStderr();
  relaunched().read("Progress", "Coins");
  testing::internal::GetCapturedStderr();
  std::ofstream(file.string() + ".kept") << "mine\n";
  const FailingDisk without_any({.second_names = true, .swaps = true});
  const std::string said = save({{"Coins", 8}});
  EXPECT_THAT(said, HasSubstr("not saving, as " + file.string() + " cannot be kept whole"));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

// A game killed while it swapped an unfit file out can leave either file under the swap's name: the next
// launch takes away its own draft, and keeps the other whole under a kept name.
TEST_F(IniStorageTest, PutsRightWhatAKillLeftHalfKept) {
  const std::string unfit = utf16("[Progress]\r\nCoins=7\r\n");
  put("[Progress]\nCoins=8\n");
  std::ofstream(file.string() + ".swap-0123456789abcdef") << "[Progress]\nCoins=8\n";
  std::ofstream(file.string() + ".swap-fedcba9876543210") << unfit;
  fs::create_directory(file.string() + ".swap-00000000000000ff");
  relaunched();
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename());
  EXPECT_EQ(left, (std::set<std::string>{"save.ini", "save.ini.kept", "save.ini.kept-2"}));
  const bool unfit_first = fs::is_regular_file(file.string() + ".kept");
  EXPECT_EQ(read_whole_file(file.string() + (unfit_first ? ".kept" : ".kept-2"), 100).bytes, unfit);
  EXPECT_TRUE(fs::is_directory(file.string() + (unfit_first ? ".kept-2" : ".kept")));
}

// No file but its own: where the save is a link, the draft is made beside the file that it leads to,
// under a name that nothing there has. What a player keeps there, under any name, stays as it is and
// stands in the way of no save. The drafts that a game killed while saving left behind are taken away
// only where the game holds what they were for: in the save's own folder, and beside the file that a
// link leads to once it holds that file; and only what its own naming can have made.
TEST_F(IniStorageTest, TouchesNoFileButItsOwnInAnyFolder) {
  const fs::path elsewhere = folder / "elsewhere";
  enum class Save { plain, linked_elsewhere, linked_beside };
  struct Standing {
    fs::path path;
    bool folder = false;
    // Of those that a killed game can have left, the saves that take it away.
    std::set<Save> gone_for;
  };
  const Standing standing[] = {
      {folder / "save.ini.tmp", true},
      {folder / "save.ini.draft-fedcba9876543210", true},
      {folder / "save.ini.draft-0123456789ABCDEF"},
      {folder / "save.ini.draft-01234567"},
      {folder / "notes.txt.draft-0123456789abcdef"},
      {folder / "save.ini.draft-0123456789abcdef",
       false,
       {Save::plain, Save::linked_elsewhere, Save::linked_beside}},
      {folder / "real.ini.draft-0123456789abcdef", false, {Save::linked_beside}},
      {folder / "real.ini.swap-0123456789abcdef"},
      {elsewhere / "save.ini.tmp"},
      {elsewhere / "save.ini.draft-0123456789abcdef", false, {Save::linked_elsewhere}},
      {elsewhere / "save.ini.draft-0123456789abcde"},
      {elsewhere / "other.ini.draft-0123456789abcdef"},
      {elsewhere / "save.ini.draft-fedcba9876543210", true},
  };
  for (const Save shape : {Save::plain, Save::linked_elsewhere, Save::linked_beside}) {
    const std::string what = testing::PrintToString(static_cast<int>(shape));
    fs::remove_all(folder);
    fs::create_directories(elsewhere);
    std::set<fs::path> expected = {file, elsewhere};
    if (shape == Save::plain) put("[Progress]\nCoins=1\n");
    if (shape == Save::linked_elsewhere) {
      std::ofstream(elsewhere / "save.ini") << "[Progress]\nCoins=1\n";
      fs::create_symlink("elsewhere/save.ini", file);
      expected.insert(elsewhere / "save.ini");
    }
    if (shape == Save::linked_beside) {
      std::ofstream(folder / "real.ini") << "[Progress]\nCoins=1\n";
      fs::create_symlink("real.ini", file);
      expected.insert(folder / "real.ini");
    }
    for (const Standing& thing : standing) {
      if (thing.folder) fs::create_directory(thing.path);
      else std::ofstream(thing.path) << "mine\n";
    }
    relaunched();
    EXPECT_EQ(save({{"Coins", 2}}), "") << what;
    EXPECT_EQ(relaunched().read("Progress", "Coins"), 2) << what;
    for (const Standing& thing : standing) {
      if (thing.gone_for.contains(shape)) continue;
      expected.insert(thing.path);
      if (!thing.folder) {
        EXPECT_EQ(read_whole_file(thing.path, 100).bytes, "mine\n") << thing.path;
      }
    }
    std::set<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) found.insert(entry.path());
    EXPECT_EQ(found, expected) << what;
  }

  // Where the folder that a link leads into cannot be made, nothing beside the save is taken for a draft
  // of the file that the link leads to.
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "blocker") << "mine\n";
  std::ofstream(folder / "real.ini.draft-0123456789abcdef") << "mine\n";
  fs::create_symlink("blocker/sub/real.ini", file);
  testing::internal::CaptureStderr();
  relaunched();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr("cannot save to " + file.string() + ", as the folder " + folder.string() +
                              "/blocker/sub that it leads into cannot be made (Not a directory)"));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  EXPECT_EQ(save({{"Coins", 2}}), "");
  std::set<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) found.insert(entry.path());
  EXPECT_EQ(found,
            (std::set<fs::path>{file, folder / "blocker", folder / "real.ini.draft-0123456789abcdef"}));
}

// A save is one game's for as long as it plays: a folder that the player deletes under it and that a
// second game makes anew is the second's, and a file that links in two data folders lead to is the first
// game's, through any links.
TEST_F(IniStorageTest, OneGameASaveForAsLongAsItPlaysThroughAnyLinks) {
  const fs::path elsewhere = folder / "elsewhere/save.ini";
  struct Way {
    std::string what;
    bool linked = false;
    fs::path deleted;
    fs::path second_game;
  };
  const Way ways[] = {
      {"the save's folder deleted", false, folder, file},
      {"the folder that the save links into deleted", true, elsewhere.parent_path(), elsewhere},
  };
  for (const Way& way : ways) {
    fs::remove_all(folder);
    if (way.linked) {
      fs::create_directories(elsewhere.parent_path());
      std::ofstream(elsewhere) << "[Progress]\nCoins=1\n";
      fs::create_symlink(elsewhere, file);
    } else {
      put("[Progress]\nCoins=1\n");
    }
    ASSERT_EQ(relaunched().read("Progress", "Coins"), 1) << way.what;
    fs::remove_all(way.deleted);
    IniStorage second(way.second_game, "Progress");
    second.write("Progress", std::vector<SavedValue>{{"Coins", 100}});
    const std::string said = save({{"Coins", 5}});
    EXPECT_THAT(said, HasSubstr(": not saving into " + file.string() +
                                ", which another game has taken since; what this one does from now on is not "
                                "kept\n"))
        << way.what;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_EQ(save({{"Coins", 6}}), "");
    storage().flush();
    EXPECT_EQ(read_whole_file(way.second_game, 100).bytes, "[Progress]\nCoins=100\n") << way.what;
  }

  // Where no other game made it anew, the game makes it again, whole, and holds it.
  ASSERT_EQ(relaunched().read("Progress", "Coins"), 100);
  fs::remove_all(folder);
  EXPECT_THAT(save({{"Plasma", 7}}), HasSubstr("saved the whole of this game's progress there again"));
  EXPECT_EQ(on_disk(), "[Progress]\nCoins=100\nPlasma=7\n");
  EXPECT_THROW(IniStorage(file, "Progress"), SaveInUse);

  const fs::path shared = folder / "shared/save.ini";
  const fs::path one = folder / "one/save.ini";
  const fs::path two = folder / "two/save.ini";
  for (const fs::path& save : {shared, one, two}) fs::create_directories(save.parent_path());
  std::ofstream(shared) << "[Progress]\nCoins=3\n";
  fs::create_symlink(shared, one);
  fs::create_symlink("../one/save.ini", two);
  // Another file in the same folder is another game's to play on.
  const fs::path three = folder / "three/save.ini";
  fs::create_directories(three.parent_path());
  fs::create_symlink(folder / "shared/other.ini", three);
  {
    IniStorage first(one, "Progress");
    EXPECT_THROW(IniStorage(two, "Progress"), SaveInUse);
    EXPECT_THROW(IniStorage(shared, "Progress"), SaveInUse);
    IniStorage(three, "Progress").write("Progress", std::vector<SavedValue>{{"Coins", 4}});
    // Held through every save, each of which puts a new file in place.
    for (double coins : {5, 6}) {
      first.write("Progress", std::vector<SavedValue>{{"Coins", coins}});
      EXPECT_THROW(IniStorage(two, "Progress"), SaveInUse);
    }
  }
  EXPECT_EQ(IniStorage(two, "Progress").read("Progress", "Coins"), 6);
  EXPECT_EQ(read_whole_file(folder / "shared/other.ini", 100).bytes, "[Progress]\nCoins=4\n");

  // Also where the file that both lead to is not there yet, in a folder not there yet.
  const fs::path four = folder / "four/save.ini";
  const fs::path five = folder / "five/save.ini";
  for (const fs::path& save : {four, five}) {
    fs::create_directories(save.parent_path());
    fs::create_symlink(folder / "not-yet/save.ini", save);
  }
  IniStorage first(four, "Progress");
  EXPECT_THROW(IniStorage(five, "Progress"), SaveInUse);
  EXPECT_FALSE(first.exists());
  first.write("Progress", std::vector<SavedValue>{{"Coins", 8}});
  EXPECT_EQ(read_whole_file(folder / "not-yet/save.ini", 100).bytes, "[Progress]\nCoins=8\n");
}

// One save, one game: the kernel lets go of it however the game ends.
TEST_F(IniStorageTest, OneGameAtATimeHoldsASave) {
  EXPECT_THROW(IniStorage(file, "Progress"), SaveInUse);
  relaunched();

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const fs::path other = folder / "other/save.ini";
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    IniStorage held(other, "Progress");
    (void)!write(ready[1], "!", 1);
    pause();
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_THROW(IniStorage(other, "Progress"), SaveInUse);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_NO_THROW(IniStorage(other, "Progress"));
  close(ready[0]);
  close(ready[1]);

  // A game that could not make the folder at first, and finds another game holding it once it can,
  // leaves the save to that one.
  const fs::path late = folder / "late/save.ini";
  std::ofstream(late.parent_path()) << "in the way";
  testing::internal::CaptureStderr();
  IniStorage first(late, "Progress");
  fs::remove(late.parent_path());
  IniStorage second(late, "Progress");
  second.write("Progress", std::vector<SavedValue>{{"Coins", 100}});
  first.write("Progress", std::vector<SavedValue>{{"Coins", 5}});
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("which another game has taken since"));
  EXPECT_EQ(read_whole_file(late, 1 << 10).bytes, "[Progress]\nCoins=100\n");
}

// A save's folder, or the data folder above it, that is a link to a folder not made yet, as one into a
// sync folder can be, is made where the link leads, and held from the launch.
TEST_F(IniStorageTest, MakesTheFolderThatALinkLeadsToAndHoldsIt) {
  const fs::path data = folder / "data";
  struct Shape {
    std::string what;
    fs::path link;
    std::string leads_to;  // from the link's folder
    fs::path save;         // the save, by the path that the link leads to
  };
  const Shape shapes[] = {
      {"the save's folder", data / "Tessaryn", "../Sync/Tessaryn", folder / "Sync/Tessaryn/save.ini"},
      {"the data folder", data, "elsewhere/deep/data", folder / "elsewhere/deep/data/Tessaryn/save.ini"},
      {"through two links", data / "Tessaryn", "../hop", folder / "far/Tessaryn/save.ini"},
  };
  for (const Shape& shape : shapes) {
    fs::remove_all(folder);
    fs::create_directories(shape.link.parent_path());
    fs::create_symlink(shape.leads_to, shape.link);
    if (shape.what == "through two links") fs::create_symlink("far/Tessaryn", folder / "hop");
    const fs::path save = data / "Tessaryn/save.ini";
    testing::internal::CaptureStderr();
    {
      IniStorage game(save, "Progress");
      EXPECT_TRUE(fs::is_regular_file(shape.save)) << shape.what;
      EXPECT_THROW(IniStorage(shape.save, "Progress"), SaveInUse) << shape.what;
      EXPECT_THROW(IniStorage(save, "Progress"), SaveInUse) << shape.what;
      game.write("Progress", std::vector<SavedValue>{{"TutorialA0", 1}});
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << shape.what;
    EXPECT_TRUE(fs::is_symlink(shape.link)) << shape.what;
    EXPECT_EQ(read_whole_file(shape.save, 100).bytes, "[Progress]\nTutorialA0=1\n") << shape.what;
  }

  // Where it cannot be made, one line names the link, where it leads and why.
  fs::remove_all(folder);
  fs::create_directories(data);
  std::ofstream(folder / "blocker") << "mine\n";
  fs::create_symlink("../blocker/Tessaryn", data / "Tessaryn");
  const fs::path save = data / "Tessaryn/save.ini";
  testing::internal::CaptureStderr();
  IniStorage game(save, "Progress");
  game.write("Progress", std::vector<SavedValue>{{"Coins", 1}});
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr(": cannot save to " + save.string() + ", as its folder cannot be made at " +
                              (folder / "blocker/Tessaryn").string() + ", where the link " +
                              (data / "Tessaryn").string() + " leads, as " + (folder / "blocker").string() +
                              " cannot be made (Not a directory); saving nothing until it can be made\n"));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  EXPECT_EQ(read_whole_file(folder / "blocker", 100).bytes, "mine\n");

  // Where the link leads to a folder that stands, what stands in the way beyond it is named.
  fs::remove_all(folder);
  fs::create_directories(folder / "there");
  std::ofstream(folder / "there/Tessaryn") << "mine\n";
  fs::create_symlink("there", data);
  testing::internal::CaptureStderr();
  IniStorage(save, "Progress");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr(", as its folder cannot be made at " + (folder / "there/Tessaryn").string() +
                        ", through the link " + data.string() + " to " + (folder / "there").string() +
                        " (Not a directory)"));
}

// The try at the end has the last word, in one line: what is lost and why, or that what was saved last
// stands in place but may not be on the disk yet. A try that goes through says nothing.
TEST_F(IniStorageTest, TheLastTrySaysInOneLineWhatIsLost) {
  struct Case {
    std::string what;
    FailingDisk::Faults during_the_game;
    FailingDisk::Faults at_the_end;
    std::string said;
  };
  const std::string lost = ": could not save to " + file.string() + " at the end, as writing it failed (";
  const Case cases[] = {
      {"refused for the same cause",
       {.file_flushes = true},
       {.file_flushes = true},
       lost + "Input/output error); what was not saved is lost\n"},
      {"refused for a new cause",
       {.file_flushes = true},
       {.file_flushes = true, .flush_failure = ENOSPC},
       lost + "No space left on device); what was not saved is lost\n"},
      {"in place, but its folder not flushed",
       {.folder_flushes = true},
       {.folder_flushes = true},
       ": " + file.string() +
           " is in place, but the disk did not say yes to the folder that lists it (Input/output error); "
           "what was saved last may be lost if the machine stops before the disk has it\n"},
      {"lifted before the end", {.file_flushes = true}, {}, ""},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    put("[Progress]\nCoins=1\n");
    relaunched();
    {
      const FailingDisk during(c.during_the_game);
      EXPECT_THAT(save({{"Coins", 2}}), HasSubstr("trying again at the next save, and at the end")) << c.what;
    }
    const FailingDisk failing(c.at_the_end);
    testing::internal::CaptureStderr();
    storage().flush();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), c.said.empty() ? 0 : 1) << c.what << said;
    EXPECT_THAT(said, HasSubstr(c.said)) << c.what;
    if (c.said.empty()) {
      EXPECT_EQ(on_disk(), "[Progress]\nCoins=2\n");
    }
  }
}

// A draft's name beside a file that the game does not hold is not the game's to take away, even where the
// save has come to lead there.
TEST_F(IniStorageTest, LeavesTheDraftsBesideAFileThatItDoesNotHold) {
  const fs::path one = folder / "one";
  const fs::path two = folder / "two";
  fs::create_directories(one);
  fs::create_directories(two);
  std::ofstream(one / "save.ini") << "[Progress]\nCoins=1\n";
  fs::permissions(one / "save.ini", fs::perms::owner_read);
  fs::remove(file);
  fs::create_symlink(one / "save.ini", file);
  testing::internal::CaptureStderr();
  relaunched().read("Progress", "Coins");
  testing::internal::GetCapturedStderr();
  save({{"Coins", 2}});
  // Another file that its owner may not write put in its place, and held as the game looks at it.
  fs::remove(one / "save.ini");
  std::ofstream(one / "save.ini") << "[Progress]\nCoins=1\nHscore=9\n";
  fs::permissions(one / "save.ini", fs::perms::owner_read);
  testing::internal::CaptureStderr();
  storage().write("Progress", std::vector<SavedValue>{{"Coins", 2}});
  testing::internal::GetCapturedStderr();
  const fs::path stranger = two / "y.ini.draft-0123456789abcdef";
  std::ofstream(stranger) << "mine\n";
  fs::remove(file);
  fs::create_symlink(two / "y.ini", file);
  // Where the link now leads there is no save yet: what the game knew goes there whole.
  const std::string said = save({{"Coins", 3}});
  EXPECT_THAT(said,
              HasSubstr(": " + file.string() +
                        " was taken away while the game played; saved the whole of this game's progress "
                        "there again\n"));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  EXPECT_EQ(read_whole_file(two / "y.ini", 100).bytes, "[Progress]\nCoins=3\nHscore=9\n");
  EXPECT_EQ(read_whole_file(stranger, 100).bytes, "mine\n");
}

// A game killed while it wrote a draft beside the file that its save links to leaves that draft behind;
// the next game to hold the file takes it away.
TEST_F(IniStorageTest, ADraftLeftBesideALinkedSaveGoesWithTheNextGame) {
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "save.ini") << "[Progress]\nCoins=1\n";
  std::ofstream(elsewhere / "notes.txt") << "mine\n";
  fs::remove(file);
  fs::create_symlink(elsewhere / "save.ini", file);
  ASSERT_EQ(relaunched().read("Progress", "Coins"), 1);
  // Killed each time once the draft is written whole, before it takes the file's place.
  for (int kill = 0; kill < 3; ++kill) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      const FailingDisk failing({.kill_after = 1});
      storage().write("Progress", std::vector<SavedValue>{{"Coins", 2}});
      std::_Exit(0);
    }
    waitpid(writer, nullptr, 0);
  }
  const auto drafts = [&] {
    return std::ranges::count_if(fs::directory_iterator(elsewhere), [](const fs::directory_entry& entry) {
      return entry.path().filename().string().starts_with("save.ini.draft-");
    });
  };
  ASSERT_EQ(drafts(), 3);
  relaunched();
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(elsewhere)) left.insert(entry.path().filename());
  EXPECT_EQ(left, (std::set<std::string>{"notes.txt", "save.ini"}));
  EXPECT_EQ(save({{"Coins", 9}}), "");
  EXPECT_EQ(read_whole_file(elsewhere / "save.ini", 100).bytes, "[Progress]\nCoins=9\n");
}

// A call that a signal interrupts before it does anything is made again, and a write cut short goes on
// where it stopped: neither is a refusal, at the launch or in a save.
TEST_F(IniStorageTest, AnInterruptedCallIsMadeAgain) {
  const std::pair<std::string, FailingDisk::Faults> faults[] = {
      {"open", {.interrupted_opens = true}},   {"read", {.interrupted_reads = true}},
      {"write", {.interrupted_writes = true}}, {"lock", {.interrupted_locks = true}},
      {"short writes", {.short_writes = 3}},
  };
  for (const auto& [what, fault] : faults) {
    fs::remove_all(folder);
    put("[Progress]\nCoins=1\n");
    const FailingDisk interrupting(fault);
    testing::internal::CaptureStderr();
    EXPECT_EQ(relaunched().read("Progress", "Coins"), 1) << what;
    storage().write("Progress", std::vector<SavedValue>{{"Coins", 2}});
    storage().flush();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << what;
    EXPECT_GT(interrupting.interruptions(), 0) << what;
    EXPECT_EQ(on_disk(), "[Progress]\nCoins=2\n") << what;
  }
}

// A draft's name is drawn at random, and one that stands already is never the game's to write into,
// even where the same name comes up twice.
TEST_F(IniStorageTest, ADraftNameThatIsTakenIsNeverWrittenInto) {
  put("[Progress]\nCoins=1\n");
  ASSERT_EQ(relaunched().read("Progress", "Coins"), 1);
  char digits[17] = {};
  std::snprintf(digits, sizeof digits, "%016llx", FailingDisk::repeated_number);
  const fs::path stranger = file.string() + ".draft-" + digits;
  std::ofstream(stranger) << "mine\n";
  {
    const FailingDisk repeating({.repeated_names = 1});
    EXPECT_EQ(save({{"Coins", 2}}), "");
  }
  EXPECT_EQ(on_disk(), "[Progress]\nCoins=2\n");
  EXPECT_EQ(read_whole_file(stranger, 100).bytes, "mine\n");
}

// A save that the game has read and that is taken away while it plays is no edit of the player's: the next
// save puts back all that the game last knew, with the change on top, and says so once. Until then the
// game reads what it last knew.
TEST_F(IniStorageTest, ASaveTakenAwayWhileTheGamePlaysIsWrittenAgainWhole) {
  const std::string before =
      "; the player's own note\n[Progress]\nHscore=500\nCoins=5000\nPlasma=200\nTutorialA0=1\nUpgrade13=1\n"
      "Value13=2\n[Other]\nMotto=onward\n";
  const std::string after =
      "; the player's own note\n[Progress]\nHscore=500\nCoins=6500\nPlasma=200\nTutorialA0=1\nUpgrade13=1\n"
      "Value13=2\n[Other]\nMotto=onward\n";
  const fs::path elsewhere = folder / "elsewhere/save.ini";
  const fs::path linked_folder = folder / "data/Tessaryn";
  const fs::path synced = folder / "Sync/Tessaryn";
  struct Case {
    std::string what;
    fs::path save;
    fs::path written;  // where the save is then written, through any links
    std::function<void()> make;
    std::function<void()> take_away;
    std::string kept;  // what is then kept whole as the save's name and ".kept"
  };
  const Case cases[] = {
      {"the file removed", file, file, [&] { put(before); }, [&] { fs::remove(file); }},
      {"its folder removed", file, file, [&] { put(before); }, [&] { fs::remove_all(folder); }},
      {"the file emptied", file, file, [&] { put(before); }, [&] { std::ofstream(file, std::ios::trunc); }},
      {"the file left with nothing but blanks", file, file, [&] { put(before); },
       [&] { std::ofstream(file, std::ios::trunc) << "\n\n"; }},
      {"a link turned to lead to a file not there yet", file, folder / "new/save.ini",
       [&] {
         fs::create_directories(elsewhere.parent_path());
         std::ofstream(elsewhere) << before;
         fs::create_symlink(elsewhere, file);
       },
       [&] {
         fs::remove(file);
         fs::create_symlink("new/save.ini", file);
       }},
      {"the folder behind a linked save folder moved away", linked_folder / "save.ini", synced / "save.ini",
       [&] {
         fs::create_directories(synced);
         std::ofstream(synced / "save.ini") << before;
         fs::create_directories(linked_folder.parent_path());
         fs::create_symlink("../Sync/Tessaryn", linked_folder);
       },
       [&] { fs::rename(synced, folder / "Sync/Tessaryn moved"); }},
      {"a file without the game's section put in its place", file, file, [&] { put(before); },
       [&] {
         fs::remove(file);
         std::ofstream(file) << "[Other]\nBuy milk\n";
       },
       "[Other]\nBuy milk\n"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    {
      IniStorage game(c.save, "Progress");
      ASSERT_EQ(game.read("Progress", "Coins"), 5000) << c.what;
      c.take_away();
      EXPECT_EQ(game.read("Progress", "Hscore"), 500) << c.what;
      testing::internal::CaptureStderr();
      game.write("Progress", std::vector<SavedValue>{{"Coins", 6500}});
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(std::ranges::count(said, '\n'), 1) << c.what << said;
      EXPECT_THAT(said, HasSubstr(": " + c.save.string() + " ")) << c.what;
      EXPECT_THAT(said, HasSubstr("; saved the whole of this game's progress there again\n")) << c.what;
      if (!c.kept.empty()) {
        EXPECT_THAT(said, HasSubstr("stands whole as " + c.save.string() + ".kept")) << c.what;
      }
      EXPECT_EQ(read_whole_file(c.written, 1 << 20).bytes, after) << c.what;

      testing::internal::CaptureStderr();
      game.write("Progress", std::vector<SavedValue>{{"Plasma", 195}, {"Total_Cogs", 1500}});
      game.flush();
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
    }
    EXPECT_EQ(IniStorage(c.save, "Progress").read("Progress", "Upgrade13"), 1) << c.what;
    EXPECT_EQ(IniStorage(c.save, "Progress").read("Progress", "Total_Cogs"), 1500) << c.what;
    if (!c.kept.empty()) {
      EXPECT_EQ(read_whole_file(c.save.string() + ".kept", 100).bytes, c.kept) << c.what;
    }
  }

  // Said each time, and written whole even where no value has changed since, as the disk lacks it; the
  // last try at the end follows the same rule.
  fs::remove_all(folder);
  put(before);
  ASSERT_EQ(relaunched().read("Progress", "Coins"), 5000);
  fs::remove(file);
  EXPECT_THAT(save({{"Coins", 5000}}), HasSubstr("there again\n"));
  EXPECT_EQ(on_disk(), before);
  fs::remove(file);
  {
    const FailingDisk full({.file_flushes = true});
    EXPECT_THAT(save({{"Coins", 6500}}), HasSubstr("cannot save to"));
  }
  testing::internal::CaptureStderr();
  storage().flush();
  const std::string at_the_end = testing::internal::GetCapturedStderr();
  EXPECT_THAT(at_the_end, HasSubstr("there again\n"));
  EXPECT_EQ(std::ranges::count(at_the_end, '\n'), 1) << at_the_end;
  EXPECT_EQ(on_disk(), after);

  // Said as soon as the whole save stands in place, also where the disk then does not say yes to the
  // folder that lists it, which is said besides.
  fs::remove_all(folder);
  put(before);
  ASSERT_EQ(relaunched().read("Progress", "Coins"), 5000);
  fs::remove(file);
  {
    const FailingDisk failing({.folder_flushes = true});
    const std::string said = save({{"Coins", 6500}});
    EXPECT_THAT(said, HasSubstr("there again\n"));
    EXPECT_THAT(said, HasSubstr("cannot save to " + file.string() + " (Input/output error)"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
  }
  testing::internal::CaptureStderr();
  storage().flush();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(on_disk(), after);

  // What the game knew outlasts a time in which the path held nothing that it could take as its save.
  const std::pair<std::function<void()>, std::string> meanwhile[] = {
      {[&] { fs::create_symlink(file, file); }, "cannot read " + file.string()},
      {[&] {
         std::ofstream(file) << "[Notes]\nBuy=milk\n";
         fs::permissions(file, fs::perms::owner_read);
       },
       "which its owner may not write"},
  };
  for (const auto& [make, said] : meanwhile) {
    fs::remove_all(folder);
    put(before);
    ASSERT_EQ(relaunched().read("Progress", "Coins"), 5000);
    fs::remove(file);
    make();
    EXPECT_THAT(save({{"Coins", 6500}}), HasSubstr(said));
    fs::remove(file);
    EXPECT_THAT(save({{"Coins", 6500}}), HasSubstr("was taken away while the game played")) << said;
    EXPECT_EQ(on_disk(), after) << said;
  }

  // Where a value that the game read while the path could not be read gives way to what it knew, the
  // save still goes back, with nothing else waiting.
  fs::remove_all(folder);
  put(before);
  ASSERT_EQ(relaunched().read("Progress", "Coins"), 5000);
  fs::remove(file);
  fs::create_symlink(file, file);
  testing::internal::CaptureStderr();
  EXPECT_EQ(storage().read("Progress", "Plasma"), std::nullopt);
  storage().write("Progress", std::vector<SavedValue>{{"Plasma", 1}});
  testing::internal::GetCapturedStderr();
  fs::remove(file);
  testing::internal::CaptureStderr();
  storage().flush();
  const std::string given_way = testing::internal::GetCapturedStderr();
  EXPECT_THAT(given_way, HasSubstr("keeping the values that the game last knew of " + file.string()));
  EXPECT_THAT(given_way, HasSubstr("there again\n"));
  EXPECT_EQ(on_disk(), before);

  // Of a save that no save could be written into as it stood, the game's own section goes back.
  fs::remove_all(folder);
  put(utf16("[Progress]\r\nCoins=7\r\nHscore=3\r\n"));
  testing::internal::CaptureStderr();
  ASSERT_EQ(relaunched().read("Progress", "Coins"), 7);
  testing::internal::GetCapturedStderr();
  fs::remove(file);
  EXPECT_THAT(save({{"Plasma", 1}}), HasSubstr("there again\n"));
  EXPECT_EQ(on_disk(), "[Progress]\nCoins=7\nHscore=3\nPlasma=1\n");
}

// A file that still holds the game's section is the player's edit, however it came in: the game takes it
// as the file's own and says nothing.
TEST_F(IniStorageTest, AnEditThatHoldsTheSaveIsTheFilesOwn) {
  const std::pair<std::string, std::function<void()>> edits[] = {
      {"in place", [&] { std::ofstream(file, std::ios::trunc) << "[Progress]\nHscore=900\n"; }},
      {"by rename",
       [&] {
         std::ofstream(folder / "edited") << "[Progress]\nHscore=900\n";
         fs::rename(folder / "edited", file);
       }},
  };
  for (const auto& [how, edit] : edits) {
    fs::remove_all(folder);
    put("[Progress]\nHscore=500\nCoins=5000\n");
    ASSERT_EQ(relaunched().read("Progress", "Coins"), 5000) << how;
    edit();
    EXPECT_EQ(storage().read("Progress", "Coins"), std::nullopt) << how;
    EXPECT_EQ(save({{"Plasma", 195}}), "") << how;
    EXPECT_EQ(on_disk(), "[Progress]\nHscore=900\nPlasma=195\n") << how;
  }
}

}  // namespace
}  // namespace tessaryn
