// Keeps numbers in an INI file, the player's save. It reads the file once, and again only when it has
// changed on disk. A write changes the values of its keys and nothing else, and leaves the old file or
// the new one whenever the program is killed. What it cannot carry through a write unchanged (a file in
// another encoding, one that is no save file at all, one far too large) it never writes into: before the
// first save it keeps that file whole under a new name and starts a new one from what it could read.
//
// Every value it is given stays with it until the disk has said yes to every step of writing it: a write
// that fails, for a full disk or a folder that cannot be written, is carried by the next one, and by one
// more try at the end of the game. Only a value that the game took for a default while the file could not
// be read gives way to the one that the file turns out to hold.
//
// One game holds a save at a time, for as long as it plays: it holds the save's folder and the file that
// the save leads to through any links, and it looks before each save that what it holds is still what
// stands at the save's path. It touches no file but the save, its own drafts and the names that it keeps
// an unfit file under.
#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/ports/storage.h"
#include "platform/file_descriptor.h"
#include "platform/ini_document.h"
#include "platform/save_folder.h"
#include "platform/whole_file.h"

namespace tessaryn {

// Far larger than any save the game writes, which is a few kilobytes. Of a larger file only the
// beginning is read, and the whole is kept aside at the first save.
inline constexpr std::size_t largest_save = 1 << 20;

// Under $XDG_DATA_HOME, by default ~/.local/share.
std::filesystem::path save_file_path(std::string_view app_folder, std::string_view file_name);

// Another game is playing on the same save.
class SaveInUse : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class IniStorage final : public Storage {
 public:
  // The section is the one that the game keeps its values in: a file that holds other things but not it
  // is no save. Throws SaveInUse, having read nothing, while another game holds the save.
  IniStorage(std::filesystem::path file, std::string section);
  IniStorage(const IniStorage&) = delete;
  IniStorage& operator=(const IniStorage&) = delete;
  ~IniStorage() override;

  std::optional<double> read(std::string_view section, std::string_view key) const override;
  void write(std::string_view section, std::span<const SavedValue> values) override;

  bool exists() const override;
  std::string location() const override { return file_; }

  // One more try at saving what is not on disk yet, at the end of the game.
  void flush();
  // How often the file has been read and parsed.
  int loads() const { return loads_; }

 private:
  // The file as it was when it was last looked at.
  struct Loaded {
    FileStamp stamp;
    // Why it could not be read at all; the game then plays from defaults and never writes.
    std::string failure;
    // Why a save may not write into it, if it may not.
    std::string unfit;
    // Its owner may not write it, so nothing will.
    bool read_only = false;
    IniDocument document;
  };
  // A value given to be saved that is not on disk yet.
  struct Pending {
    std::string section;
    std::string key;
    double value = 0;
  };

  // Where a save that can be carried unchanged is written: a name in a folder that the game holds.
  struct Place {
    int folder = -1;
    std::string name;
  };

  enum class Hold { held, in_use, no_folder };
  // Holds the save's folder and opens the folder of the file that it leads to, unless they are still the
  // ones at their paths, and finds that file's name there.
  Hold hold_the_folders();
  // Holds the file that the save leads to as it stands, whatever links lead to it, unless it holds it
  // still: one game a file. It makes one that is not there yet if asked.
  Hold hold_the_file(FileStamp stamp, bool make);
  // Holds a file that is open, if it is still the one at a path, where one is given.
  Hold hold_the_file(FileDescriptor file, const std::filesystem::path* still_at);
  void tell_unlocked(const std::string& what, const std::string& why);
  // Puts right what a game killed while saving left in the save's folder.
  void tidy_up();
  // Whether a file holds what a save may be written into as it stands.
  bool is_a_save(const std::filesystem::path& path) const;
  Place place() const;
  // Holds the draft that is about to take the file's place, so that no other game can take it meanwhile,
  // and, once it has, the file as it then stands.
  void hold_the_draft(const Draft& draft);
  void take_the_draft_as_held(const FileStamp& stamp);
  // Saves nothing more, having said so.
  void leave_to_another_game();
  // Where the save goes now, or nothing if it cannot go anywhere, which has been said.
  std::optional<Place> where_to_save();
  const Loaded& current(bool retry_a_failure = false) const;
  Loaded load(const FileStamp& stamp) const;
  // Takes what was read as the file's state, and tells once of what is wrong with it.
  void take(Loaded fresh) const;
  void save_pending();
  // The text of the file with every pending value in it.
  std::string text_with_pending(const Loaded& before) const;
  const Pending* pending(std::string_view section, std::string_view key) const;
  // Puts a new file in the place of an unfit one, which it keeps whole under a name of its own. False if
  // it cannot, which it says.
  bool keep_aside(Draft& draft);
  // The first name beside the save that holds what stands at its path whole already, else the first free
  // one, and which it is.
  std::pair<std::filesystem::path, bool> kept_name() const;
  std::filesystem::path kept_name(int number) const;
  int free_kept_number() const;
  std::string free_kept_name() const;
  void refuse(std::string_view why);
  static std::string address(std::string_view section, std::string_view key);

  std::filesystem::path file_;
  std::string section_;
  // The save's folder, held, and that of the file that a link at the save's path leads to, where that is
  // another, open.
  std::optional<SaveFolder> folder_;
  std::optional<SaveFolder> far_folder_;
  // The name of the file that the save's path leads to, in the one or the other, and whether that is a
  // file of another name beside the save.
  std::string name_in_folder_;
  bool target_beside_ = false;
  // The file that the save leads to, held, as it was last saved or read, and the draft that is to
  // replace it.
  struct HeldFile {
    FileDescriptor descriptor;
    dev_t device = 0;
    ino_t inode = 0;
  };
  std::optional<HeldFile> held_file_;
  std::optional<FileDescriptor> held_draft_;
  // The file system cannot hold a folder or file for one game, which has been said.
  bool told_unlocked_ = false;
  // The save's folder has been held anew, and may hold what a game killed while saving left there.
  bool untidy_ = false;
  // Another game took the save since this one began, which has been said.
  bool second_game_ = false;
  // The last save is in place, but the disk did not say yes to the folder that lists it.
  bool unflushed_ = false;
  mutable std::future<Loaded> first_look_;
  mutable std::optional<Loaded> loaded_;
  mutable std::atomic<int> loads_ = 0;
  // What has been told of the file, so that it is told once: its identity and what is wrong with it.
  mutable std::string told_;
  mutable std::filesystem::path kept_as_;
  // What stands at the save's path stands whole under that name already.
  mutable bool already_kept_ = false;
  std::vector<Pending> pending_;
  // The keys that were read while the file could not be, and so were taken for their defaults.
  mutable std::unordered_set<std::string> read_blind_;
  bool told_of_guess_ = false;
  // The refusal to save that was told last, if no save has gone through since.
  std::string refused_;
};

}  // namespace tessaryn
