#include "platform/ini_storage.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "platform/complaints.h"
#include "platform/save_text.h"

namespace tessaryn {
namespace {

// Numbers below this are written out in full.
constexpr double plainly_written = 1e15;

std::optional<double> number_in(std::string_view text) {
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
    text = text.substr(1, text.size() - 2);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The shortest text that reads back as the same number.
std::string text_of(double number) {
  char text[400];
  const auto format =
      std::abs(number) < plainly_written ? std::chars_format::fixed : std::chars_format::general;
  return {text, std::to_chars(std::begin(text), std::end(text), number, format).ptr};
}

// The game's own sections of a document, with only the lines that a save can carry as they stand.
std::string plain_sections(const IniDocument& document, std::span<const std::string> sections) {
  std::string text;
  for (const std::string& section : sections) {
    text += "[" + section + "]\n";
    document.visit(section, [&](std::string_view key, std::string_view value) {
      if (plain_text(key) && plain_text(value)) text.append(key).append("=").append(value).append("\n");
    });
  }
  return text;
}

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

}  // namespace

std::filesystem::path save_file_path(std::string_view app_folder, std::string_view file_name) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  const bool usable = data_home && data_home[0] == '/';
  return (usable ? data_home : home_folder() / ".local/share") / app_folder / file_name;
}

IniStorage::IniStorage(std::filesystem::path file, std::string section)
    : file_(std::move(file)), section_(std::move(section)), hold_(file_), kept_names_(file_) {
  switch (hold_.take()) {
    case SaveHold::Outcome::in_use: throw SaveInUse("the save " + location() + " is in use by another game");
    case SaveHold::Outcome::no_folder: refuse_for_the_folder(); break;
    case SaveHold::Outcome::held:
    case SaveHold::Outcome::unlockable:
    case SaveHold::Outcome::no_file:
    case SaveHold::Outcome::replaced: tidy_up();
  }
  // A large save is read while the window opens, so that the first picture comes no later for it; on a
  // machine that cannot start a thread, when it is first needed.
  const auto first_look = [this] { return load(FileStamp::of(file_)); };
  try {
    first_look_ = std::async(std::launch::async, first_look);
  } catch (const std::system_error&) {
    first_look_ = std::async(std::launch::deferred, first_look);
  }
}

IniStorage::~IniStorage() {
  if (first_look_.valid()) first_look_.wait();
}

std::optional<double> IniStorage::read(std::string_view section, std::string_view key) const {
  if (const Pending* given = pending(section, key)) return given->value;
  const Loaded& loaded = current();
  if (!loaded.failure.empty()) read_blind_.insert(address(section, key));
  const auto value = loaded.document.value(section, key);
  return value ? number_in(*value) : std::nullopt;
}

void IniStorage::write(std::string_view section, std::span<const SavedValue> values) {
  for (const auto& [key, value] : values) {
    if (!std::isfinite(value)) continue;
    if (auto* given = const_cast<Pending*>(pending(section, key))) given->value = value;
    else pending_.push_back({std::string(section), key, value});
  }
  save_pending();
}

void IniStorage::flush() {
  last_try_ = true;
  const std::optional<Unsaved> unsaved = save_pending();
  last_try_ = false;
  if (!unsaved) return;
  if (unsaved->in_place) {
    complain(location() + " is in place, but " + unsaved->why +
             "; what was saved last may be lost if the machine stops before the disk has it");
  } else {
    complain("could not save to " + location() + " at the end, as " + unsaved->why +
             "; what was not saved is lost");
  }
}

bool IniStorage::exists() const {
  // The empty file that a game makes as it starts holds no save yet.
  struct stat status {};
  return stat(file_.c_str(), &status) == 0 && status.st_size > 0;
}

// The order of a save: hold what stands at the path, read it, and write every waiting value into a draft
// that takes its place.
std::optional<IniStorage::Unsaved> IniStorage::save_pending() {
  if (pending_.empty()) return std::nullopt;
  // A game that finds another holding its save, in a folder made anew or at the end of a new link, has
  // become the second on it, and leaves it to the other.
  if (second_game_) return Unsaved{"another game has taken it since"};
  switch (hold_.renew()) {
    case SaveHold::Outcome::in_use: return leave_to_another_game();
    case SaveHold::Outcome::no_folder: return refuse_for_the_folder();
    case SaveHold::Outcome::held:
    case SaveHold::Outcome::unlockable:
    case SaveHold::Outcome::no_file:
    case SaveHold::Outcome::replaced: break;
  }
  const Loaded& before = current(true);
  // Each said when the file was read.
  if (!before.failure.empty()) return Unsaved{"it cannot be read (" + before.failure + ")"};
  if (before.read_only) return Unsaved{"its owner may not write it"};
  tidy_up();
  forget_guesses(before);
  // A save found gone is written whole even where what the game knew has the last word on every value.
  if (pending_.empty() && !before.remembered) return std::nullopt;
  return write_pending(before);
}

std::optional<IniStorage::Unsaved> IniStorage::write_pending(const Loaded& before) {
  const SavePlace place = hold_.place();
  // Said as soon as the whole save stands at the path again, and the file that stood there is kept.
  const bool remembered = before.remembered;
  const bool kept_aside = !before.unfit.empty();
  const std::string no_save = before.no_save;
  std::optional<Draft> draft;
  try {
    std::string text = text_with_pending(before);
    if (!before.unfit.empty()) {
      // The new file is on the disk before the old one is kept aside, and takes its place in one step,
      // so that a game killed meanwhile leaves the one or the other.
      draft.emplace(hold_.own_folder(), file_.filename(), text, FileAttributes::of(file_));
      hold_.hold_draft(*draft);
      if (const auto keeping = kept_names_.keep_while_placing(*draft); keeping.how == Kept::not_at_all) {
        hold_.drop_draft();
        const std::string why = "cannot be kept whole as " + kept_names_.chosen().name.string() + " (" +
                                std::strerror(keeping.failure) + ")";
        return refuse("not saving, as " + location() + " " + why +
                          ", and stays as it is; trying again at the next save, and at the end",
                      {"it " + why});
      }
    } else if (remembered || text != before.document.text()) {
      // What the game last knew of a save taken away is written whole, changed or not: the disk lacks it.
      draft.emplace(place.folder, place.name, text, FileAttributes::of(place.folder, place.name));
      hold_.hold_draft(*draft);
      draft->put_in_place();
    } else if (unflushed_) {
      // The disk has the file already, but may not have said yes to the folder that lists it.
      flush_folder(place.folder);
    }
    // The old text goes before the new one is taken apart, so that a large save is never held twice over.
    const FileStamp stamp = FileStamp::of(file_);
    hold_.draft_in_place(stamp);
    loaded_.reset();
    loaded_ = Loaded{.stamp = stamp, .document = IniDocument(std::move(text))};
    // What the game has written is the file's own now.
    for (const Pending& given : pending_) read_blind_.erase(address(given.section, given.key));
    pending_.clear();
    refused_.clear();
    unflushed_ = false;
    if (remembered) tell_put_back(no_save, kept_aside);
    return std::nullopt;
  } catch (const std::exception& error) {
    // In place, but not yet known to be on the disk: the values stay pending, and the next save flushes.
    const bool in_place = draft ? draft->placed() : unflushed_;
    if (draft && draft->placed()) {
      unflushed_ = true;
      hold_.draft_in_place(FileStamp::of(file_));
      if (remembered) tell_put_back(no_save, kept_aside);
    }
    hold_.drop_draft();
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const std::string why = system ? system->code().message() : "there is not enough memory";
    return refuse(
        "cannot save to " + location() + " (" + why + "); trying again at the next save, and at the end",
        in_place ? Unsaved{"the disk did not say yes to the folder that lists it (" + why + ")", true}
                 : Unsaved{"writing it failed (" + why + ")"});
  }
}

void IniStorage::forget_guesses(const Loaded& before) {
  std::erase_if(pending_, [&](const Pending& given) {
    const bool guessed = read_blind_.contains(address(given.section, given.key)) &&
                         before.document.value(given.section, given.key);
    if (guessed && !std::exchange(told_of_guess_, true)) {
      complain("keeping the values that " +
               (before.remembered ? "the game last knew of " + location() : location() + " holds") +
               " for what the game could not read of it, such as " + given.key);
    }
    return guessed;
  });
}

// The game writes nothing but saves it can write into, and keeps aside only what it cannot.
void IniStorage::tidy_up() {
  hold_.tidy_up({
      .is_draft =
          [this](std::string_view name) {
            const std::filesystem::path leftover = file_.parent_path() / name;
            return read_save(leftover, section_, FileStamp::of(leftover)).can_be_saved_into();
          },
      .free_kept_name = [this] { return kept_names_.next_free(); },
  });
}

IniStorage::Unsaved IniStorage::leave_to_another_game() {
  second_game_ = true;
  if (!last_try_) {
    complain("not saving into " + location() +
             ", which another game has taken since; what this one does from now on is not kept");
  }
  return {"another game has taken it since"};
}

IniStorage::Unsaved IniStorage::refuse_for_the_folder() {
  return refuse(
      "cannot save to " + location() + ", as " + hold_.failure() + "; saving nothing until it can be made",
      {hold_.failure()});
}

IniStorage::Unsaved IniStorage::refuse(std::string_view line, Unsaved unsaved) {
  if (std::exchange(refused_, std::string(line)) != line && !last_try_) complain(line);
  return unsaved;
}

const IniStorage::Pending* IniStorage::pending(std::string_view section, std::string_view key) const {
  const auto given = std::ranges::find(pending_, address(section, key), [](const Pending& value) {
    return address(value.section, value.key);
  });
  return given == pending_.end() ? nullptr : &*given;
}

std::string IniStorage::text_with_pending(const Loaded& before) const {
  std::vector<std::string> sections;
  for (const Pending& given : pending_) {
    const auto same = [&](const std::string& section) {
      return address(section, "") == address(given.section, "");
    };
    if (std::ranges::none_of(sections, same)) sections.push_back(given.section);
  }
  // Only a save found gone is written with nothing waiting, and that is carried whole.
  if (sections.empty()) return before.document.text();
  // A file that cannot be carried gives the new one the game's own sections as the game read them.
  std::string text = before.carried_whole() ? "" : plain_sections(before.document, sections);
  for (const std::string& section : sections) {
    std::vector<IniDocument::Entry> changes;
    for (const Pending& given : pending_) {
      if (address(given.section, "") == address(section, ""))
        changes.push_back({given.key, text_of(given.value)});
    }
    // The file as it was read is taken apart already.
    const bool as_read = before.carried_whole() && &section == &sections.front();
    text = as_read ? before.document.with(section, changes)
                   : IniDocument(std::move(text)).with(section, changes);
  }
  return text;
}

const IniStorage::Loaded& IniStorage::current(bool retry_a_failure) const {
  if (first_look_.valid()) take(first_look_.get());
  const FileStamp stamp = FileStamp::of(file_);
  if (!loaded_ || loaded_->stamp != stamp || (retry_a_failure && !loaded_->failure.empty())) {
    // What the game knows of its progress is held while the path is read again, in case that finds the
    // save gone; anything else goes first. So a large save is held twice at most, and only meanwhile.
    std::optional<IniDocument> known = std::move(known_meanwhile_);
    known_meanwhile_.reset();
    if (!known && loaded_) known = known_progress(std::move(*loaded_));
    loaded_.reset();
    Loaded fresh = load(stamp);
    if (known && fresh.gone()) {
      fresh.remembered = true;
      fresh.document = std::move(*known);
    } else if (known && (!fresh.failure.empty() || !fresh.document.has_section(section_))) {
      known_meanwhile_ = std::move(known);
    }
    known.reset();
    take(std::move(fresh));
  }
  return *loaded_;
}

std::optional<IniDocument> IniStorage::known_progress(Loaded last) const {
  if (!last.failure.empty() || !last.document.has_section(section_)) return std::nullopt;
  if (last.carried_whole()) return std::move(last.document);
  return IniDocument(plain_sections(last.document, std::span(&section_, 1)));
}

void IniStorage::tell_put_back(const std::string& no_save, bool kept_aside) {
  complain(location() + " " + no_save + " while the game played" +
           (kept_aside ? ", and stands whole as " + kept_names_.chosen().name.string() : "") +
           "; saved the whole of this game's progress there again");
}

void IniStorage::take(Loaded fresh) const {
  // Once for each file and each thing wrong with it: a file put aside and back is the same file.
  std::string told = std::to_string(fresh.stamp.device) + ":" + std::to_string(fresh.stamp.inode) + "\n" +
                     fresh.failure + "\n" + fresh.unfit + "\n" + (fresh.read_only ? "read-only" : "");
  if (std::exchange(told_, told) != told) {
    if (!fresh.failure.empty()) {
      // Once it has been read, the game plays on from what it held.
      complain("cannot read " + location() + " (" + fresh.failure + "); " +
               (loads_ == 1 ? "playing from the start" : "playing on") +
               ", and saving nothing into it until it can be read");
    } else if (fresh.read_only) {
      complain("not saving into " + location() +
               ", which its owner may not write; playing on from what it holds");
    } else if (!fresh.unfit.empty()) {
      const KeptNames::Choice& kept = kept_names_.choose();
      // A file put in the place of a save is told of with the save that stands whole again.
      if (!fresh.remembered) {
        complain("cannot save into " + location() + ", which " + fresh.unfit +
                 "; playing on from what could be read of it, and " +
                 (kept.already ? "putting a new file in its place at the next save, as it stands whole as " +
                                     kept.name.string() + " already"
                               : "keeping it whole as " + kept.name.string() + " at the next save"));
      }
    }
  }
  loaded_ = std::move(fresh);
}

IniStorage::Loaded IniStorage::load(const FileStamp& stamp) const {
  ++loads_;
  return read_save(file_, section_, stamp);
}

IniStorage::Loaded IniStorage::read_save(const std::filesystem::path& path, std::string_view section,
                                         const FileStamp& stamp) {
  Loaded loaded{.stamp = stamp};
  try {
    WholeFile whole = read_whole_file(path, largest_save);
    if (whole.kind == WholeFile::Kind::missing) loaded.no_save = "was taken away";
    if (whole.kind == WholeFile::Kind::not_a_file) {
      loaded.unfit = "is not an ordinary file";
      loaded.no_save = "came to hold no save";
    }
    if (whole.kind == WholeFile::Kind::missing || whole.kind == WholeFile::Kind::not_a_file) return loaded;
    // Not even a privileged game writes into what its owner has kept from writing.
    loaded.read_only = (whole.mode & S_IWUSR) == 0;
    SaveText text = decoded(std::move(whole.bytes));
    loaded.unfit = std::move(text.unfit);
    // Of a file that large only its beginning has been read.
    if (whole.kind == WholeFile::Kind::too_large)
      loaded.unfit =
          "is larger than " + std::to_string(largest_save >> 20) + " MiB, the most that a save holds";
    loaded.document = IniDocument(std::move(text.text));
    if (!loaded.document.has_section(section))
      loaded.no_save = holds_a_save(loaded.document, section) ? "was emptied" : "came to hold no save";
    if (loaded.unfit.empty() && !holds_a_save(loaded.document, section)) loaded.unfit = "is not a save file";
  } catch (const std::system_error& error) {
    loaded = {.stamp = stamp, .failure = error.code().message()};
  } catch (const std::bad_alloc&) {
    loaded = {.stamp = stamp, .failure = "there is not enough memory to read it"};
  }
  return loaded;
}

std::string IniStorage::address(std::string_view section, std::string_view key) {
  return IniDocument::folded(std::string(section) + '\n' + std::string(key));
}

}  // namespace tessaryn
