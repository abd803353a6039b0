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
// A save that is taken away while the game plays (deleted with its folder or not, emptied, left behind by
// a link that leads elsewhere now, or replaced by a file that holds none of the game's section) is no edit
// of the player's: the game plays on from what it last read or wrote there, and the next save writes all
// of that again, with the changes on top. A file that still holds the game's section is the player's.
//
// One game holds a save at a time, for as long as it plays (SaveHold). It touches no file but the save,
// its own drafts and the names that it keeps an unfit file under (KeptNames).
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
#include "platform/ini_document.h"
#include "platform/kept_names.h"
#include "platform/save_hold.h"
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

  // One more try at saving what is not on disk yet, at the end of the game, which says what is lost
  // where it fails.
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
    // How it holds no save of the game's own, in words that follow the file's name: it is not there, it
    // is empty, or it holds none of the game's section. Empty where it holds one, or cannot be read.
    std::string no_save;
    // It holds no save, but the game had read or written one there: the document is what the game last
    // knew, which the next save writes whole.
    bool remembered = false;
    IniDocument document;

    bool can_be_saved_into() const { return failure.empty() && unfit.empty() && !read_only; }
    // Taken away from under the game, rather than refused for what it is.
    bool gone() const { return failure.empty() && !read_only && !no_save.empty(); }
    // What can be carried into a save as it stands.
    bool carried_whole() const { return unfit.empty() || remembered; }
  };
  // A value given to be saved that is not on disk yet.
  struct Pending {
    std::string section;
    std::string key;
    double value = 0;
  };

  // Reads what a path holds, and judges whether a save can be written into it as it stands: the save
  // at the launch and before each save, and what a game killed while keeping a file aside left.
  static Loaded read_save(const std::filesystem::path& path, std::string_view section,
                          const FileStamp& stamp);
  const Loaded& current(bool retry_a_failure = false) const;
  Loaded load(const FileStamp& stamp) const;
  // What the game knows of its progress from what it read or wrote last, in a form that a save carries
  // as it stands; nothing where that held none of its section.
  std::optional<IniDocument> known_progress(Loaded last) const;
  // Says that a save found gone stands whole in place again.
  void tell_put_back(const std::string& no_save, bool kept_aside);
  // Takes what was read as the file's state, and tells once of what is wrong with it.
  void take(Loaded fresh) const;
  const Pending* pending(std::string_view section, std::string_view key) const;

  // Why the values that wait to be saved are not on the disk, in words that follow "as", and whether
  // they stand in place all the same, waiting only for the disk to say yes to the folder that lists them.
  struct Unsaved {
    std::string why;
    bool in_place = false;
  };
  // Saves every value that waits; nothing is returned once all of them are on the disk.
  std::optional<Unsaved> save_pending();
  std::optional<Unsaved> write_pending(const Loaded& before);
  // The text of the file with every pending value in it.
  std::string text_with_pending(const Loaded& before) const;
  // Drops the values that the game took for their defaults while the file could not be read, where the
  // file turns out to hold them.
  void forget_guesses(const Loaded& before);
  void tidy_up();
  // Saves nothing more, having said so.
  Unsaved leave_to_another_game();
  Unsaved refuse_for_the_folder();
  // Says once for each cause, until a save goes through again, and not at all in the last try, whose
  // one line says what is lost.
  Unsaved refuse(std::string_view line, Unsaved unsaved);
  static std::string address(std::string_view section, std::string_view key);

  std::filesystem::path file_;
  std::string section_;
  SaveHold hold_;
  mutable KeptNames kept_names_;
  // Another game took the save since this one began, which has been said.
  bool second_game_ = false;
  // The last save is in place, but the disk did not say yes to the folder that lists it.
  bool unflushed_ = false;
  // The try at the end of the game is under way.
  bool last_try_ = false;
  mutable std::future<Loaded> first_look_;
  mutable std::optional<Loaded> loaded_;
  // What the game knew of its progress while the path holds none of its own that the game can take (a
  // file that cannot be read, or one that its owner may not write and that holds none of the game's
  // section), so that a save found gone afterwards still has it.
  mutable std::optional<IniDocument> known_meanwhile_;
  mutable std::atomic<int> loads_ = 0;
  // What has been told of the file, so that it is told once: its identity and what is wrong with it.
  mutable std::string told_;
  std::vector<Pending> pending_;
  // The keys that were read while the file could not be, and so were taken for their defaults.
  mutable std::unordered_set<std::string> read_blind_;
  bool told_of_guess_ = false;
  // The refusal to save that was told last, if no save has gone through since.
  std::string refused_;
};

}  // namespace tessaryn
