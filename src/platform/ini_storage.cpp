#include "platform/ini_storage.h"

#include <fcntl.h>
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
    : file_(std::move(file)), section_(std::move(section)) {
  Hold hold = hold_the_folders();
  if (hold == Hold::held) hold = hold_the_file(FileStamp::of(file_), true);
  if (hold == Hold::in_use) throw SaveInUse("the save " + location() + " is in use by another game");
  tidy_up();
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

// The kernel lets go of a folder or file when the game ends in any way, so a game that was killed leaves
// nothing standing in the way of the next.
IniStorage::Hold IniStorage::hold_the_folders() {
  const std::filesystem::path folder = file_.parent_path();
  const auto identity = FolderIdentity::of(folder);
  if (!folder_ || !folder_->is(identity)) {
    folder_.reset();
    folder_.emplace(folder, true, true);
    switch (folder_->state()) {
      case SaveFolder::State::held: untidy_ = true; break;
      case SaveFolder::State::open: tell_unlocked("the folder " + folder.string(), folder_->failure()); break;
      case SaveFolder::State::in_use: folder_.reset(); return Hold::in_use;
      case SaveFolder::State::missing:
        refuse("cannot save to " + location() + ", as its folder " + folder_->failure() +
               "; saving nothing until it can be made");
        folder_.reset();
        return Hold::no_folder;
    }
  }

  // Where the save is a link, it is written beside the file that the link leads to, through any links.
  std::filesystem::path target = file_;
  try {
    target = behind_links(file_);
  } catch (const std::system_error&) {
    // Said when the file is read.
  }
  name_in_folder_ = target.filename();
  const auto far_identity = target == file_ ? identity : FolderIdentity::of(target.parent_path());
  target_beside_ = target != file_ && name_in_folder_ != file_.filename() && folder_->is(far_identity);
  if (folder_->is(far_identity)) {
    far_folder_.reset();
    return Hold::held;
  }
  if (far_folder_ && far_folder_->is(far_identity)) return Hold::held;
  far_folder_.reset();
  far_folder_.emplace(target.parent_path(), true, false);
  if (far_folder_->state() == SaveFolder::State::open) return Hold::held;
  refuse("cannot save to " + location() + ", as the folder " + target.parent_path().string() +
         " that it leads into " + far_folder_->failure() + "; saving nothing until it can be made");
  far_folder_.reset();
  return Hold::no_folder;
}

IniStorage::Hold IniStorage::hold_the_file(FileStamp stamp, bool make) {
  // A game that starts on a save that is not there yet makes it, empty, which reads as the start, so
  // that a second game finds it held whatever links lead it there. One that goes missing while the game
  // plays is held again by the next save, before that takes its place.
  if (stamp.failure == ENOENT && make) {
    FileDescriptor made(place().folder, place().name, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (made) {
      try {
        make_the_owners(made.get());
      } catch (const std::system_error&) {
        // Said at the first save, which cannot write it either.
      }
      return hold_the_file(std::move(made), nullptr);
    }
    stamp = FileStamp::of(file_);
  }
  if (stamp.failure != 0) return Hold::held;
  if (held_file_ && held_file_->device == stamp.device && held_file_->inode == stamp.inode) return Hold::held;
  // A file that another game replaces between the look and the lock is looked at again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    FileDescriptor file(file_, O_RDONLY | O_NONBLOCK);
    if (!file) return Hold::held;
    const Hold hold = hold_the_file(std::move(file), &file_);
    if (hold != Hold::held || held_file_) return hold;
  }
  return Hold::held;
}

IniStorage::Hold IniStorage::hold_the_file(FileDescriptor file, const std::filesystem::path* still_at) {
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return Hold::held;
  switch (lock_for_this_game(file.get())) {
    case Lock::held: break;
    case Lock::in_use: return Hold::in_use;
    case Lock::unlockable:
      tell_unlocked(location(), std::string("cannot be locked (") + std::strerror(errno) + ")");
      return Hold::held;
  }
  if (still_at) {
    const FileStamp now = FileStamp::of(*still_at);
    if (now.device != status.st_dev || now.inode != status.st_ino) {
      held_file_.reset();
      return Hold::held;
    }
  }
  held_file_.reset();
  held_file_.emplace(std::move(file), status.st_dev, status.st_ino);
  return Hold::held;
}

void IniStorage::tell_unlocked(const std::string& what, const std::string& why) {
  if (std::exchange(told_unlocked_, true)) return;
  complain("cannot hold " + what + " for this game alone, as it " + why +
           "; playing on, but a second game on the same save would undo what this one saves");
}

// Only once the game holds both the folder and the file can no other game be at them. An unfit file is
// kept aside under the save's own name, so only that can have left a swap.
void IniStorage::tidy_up() {
  if (!std::exchange(untidy_, false) || !folder_ || folder_->state() != SaveFolder::State::held) return;
  const Leftovers::Swaps swaps{
      .is_draft = [this](std::string_view name) { return is_a_save(file_.parent_path() / name); },
      .free_kept_name = [this] { return free_kept_name(); },
  };
  tidy_up_after_a_kill(folder_->descriptor(), file_.filename().native(), Leftovers{swaps});
  if (target_beside_) tidy_up_after_a_kill(folder_->descriptor(), name_in_folder_, Leftovers{});
}

// The game writes nothing but saves it can write into, and keeps aside only what it cannot.
bool IniStorage::is_a_save(const std::filesystem::path& path) const {
  try {
    WholeFile whole = read_whole_file(path, largest_save);
    if (whole.kind != WholeFile::Kind::read) return false;
    SaveText text = decoded(std::move(whole.bytes));
    return text.unfit.empty() && holds_a_save(IniDocument(std::move(text.text)), section_);
  } catch (const std::exception&) {
    return false;
  }
}

std::string IniStorage::free_kept_name() const { return kept_name(free_kept_number()).filename(); }

IniStorage::Place IniStorage::place() const {
  return Place{(far_folder_ ? far_folder_ : folder_)->descriptor(), name_in_folder_};
}

void IniStorage::hold_the_draft(const Draft& draft) {
  held_draft_.reset();
  FileDescriptor file = draft.open();
  if (!file) return;
  switch (lock_for_this_game(file.get())) {
    case Lock::held: held_draft_.emplace(std::move(file)); break;
    // Nobody else knows of the draft yet.
    case Lock::in_use: break;
    case Lock::unlockable:
      tell_unlocked(location(), std::string("cannot be locked (") + std::strerror(errno) + ")");
  }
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

void IniStorage::flush() { save_pending(); }

const IniStorage::Pending* IniStorage::pending(std::string_view section, std::string_view key) const {
  const auto given = std::ranges::find(pending_, address(section, key), [](const Pending& value) {
    return address(value.section, value.key);
  });
  return given == pending_.end() ? nullptr : &*given;
}

void IniStorage::save_pending() {
  if (pending_.empty()) return;
  // A game that finds another holding its save, in a folder made anew or at the end of a new link, has
  // become the second on it, and leaves it to the other.
  if (second_game_) return;
  const std::optional<Place> place = where_to_save();
  if (!place) return;
  const Loaded& before = current(true);
  // Said when the file was read.
  if (!before.failure.empty()) return;
  // Said when the file was read.
  if (before.read_only) return;
  if (hold_the_file(before.stamp, false) == Hold::in_use) return leave_to_another_game();
  tidy_up();

  // A value that the game took for its default while the file could not be read must not replace the
  // one that the file turns out to hold.
  std::erase_if(pending_, [&](const Pending& given) {
    const bool guessed = read_blind_.contains(address(given.section, given.key)) &&
                         before.document.value(given.section, given.key);
    if (guessed && !std::exchange(told_of_guess_, true)) {
      complain("keeping the values that " + location() +
               " holds for what the game could not read of it, such as " + given.key);
    }
    return guessed;
  });
  if (pending_.empty()) return;

  std::optional<Draft> draft;
  try {
    std::string text = text_with_pending(before);
    if (before.unfit.empty()) {
      if (text == before.document.text()) {
        // The disk has the file already, but may not have said yes to the folder that lists it.
        if (unflushed_) flush_folder(place->folder);
      } else {
        draft.emplace(place->folder, place->name, text, FileAttributes::of(place->folder, place->name));
        hold_the_draft(*draft);
        draft->put_in_place();
      }
    } else {
      // The new file is on the disk before the old one is kept aside, and takes its place in one step,
      // so that a game killed meanwhile leaves the one or the other.
      draft.emplace(folder_->descriptor(), file_.filename(), text, FileAttributes::of(file_));
      hold_the_draft(*draft);
      if (!keep_aside(*draft)) return held_draft_.reset();
    }
    // The old text goes before the new one is taken apart, so that a large save is never held twice over.
    const FileStamp stamp = FileStamp::of(file_);
    take_the_draft_as_held(stamp);
    loaded_.reset();
    loaded_ = Loaded{.stamp = stamp, .document = IniDocument(std::move(text))};
    // What the game has written is the file's own now.
    for (const Pending& given : pending_) read_blind_.erase(address(given.section, given.key));
    pending_.clear();
    refused_.clear();
    unflushed_ = false;
  } catch (const std::exception& error) {
    // In place, but not yet known to be on the disk: the values stay pending, and the next save flushes.
    if (draft && draft->placed()) {
      unflushed_ = true;
      take_the_draft_as_held(FileStamp::of(file_));
    }
    held_draft_.reset();
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const std::string why = system ? system->code().message() : "there is not enough memory";
    refuse("cannot save to " + location() + " (" + why + "); trying again at the next save, and at the end");
  }
}

std::optional<IniStorage::Place> IniStorage::where_to_save() {
  const Hold hold = hold_the_folders();
  if (hold == Hold::no_folder) return std::nullopt;
  if (hold == Hold::in_use) {
    leave_to_another_game();
    return std::nullopt;
  }
  return place();
}

void IniStorage::leave_to_another_game() {
  second_game_ = true;
  complain("not saving into " + location() +
           ", which another game has taken since; what this one does from now on is not kept");
}

void IniStorage::take_the_draft_as_held(const FileStamp& stamp) {
  if (!held_draft_) return;
  held_file_.reset();
  held_file_.emplace(std::move(*held_draft_), stamp.device, stamp.inode);
  held_draft_.reset();
}

std::string IniStorage::text_with_pending(const Loaded& before) const {
  std::vector<std::string> sections;
  for (const Pending& given : pending_) {
    const auto same = [&](const std::string& section) {
      return address(section, "") == address(given.section, "");
    };
    if (std::ranges::none_of(sections, same)) sections.push_back(given.section);
  }
  std::string text;
  if (!before.unfit.empty()) {
    // The new file starts from the game's own sections as the game read them.
    for (const std::string& section : sections) {
      text += "[" + section + "]\n";
      before.document.visit(section, [&](std::string_view key, std::string_view value) {
        if (plain_text(key) && plain_text(value)) text.append(key).append("=").append(value).append("\n");
      });
    }
  }
  for (const std::string& section : sections) {
    std::vector<IniDocument::Entry> changes;
    for (const Pending& given : pending_) {
      if (address(given.section, "") == address(section, ""))
        changes.push_back({given.key, text_of(given.value)});
    }
    // The file as it was read is taken apart already.
    const bool as_read = before.unfit.empty() && &section == &sections.front();
    text = as_read ? before.document.with(section, changes)
                   : IniDocument(std::move(text)).with(section, changes);
  }
  return text;
}

bool IniStorage::exists() const {
  // The empty file that a game makes as it starts holds no save yet.
  struct stat status {};
  return stat(file_.c_str(), &status) == 0 && status.st_size > 0;
}

const IniStorage::Loaded& IniStorage::current(bool retry_a_failure) const {
  if (first_look_.valid()) take(first_look_.get());
  const FileStamp stamp = FileStamp::of(file_);
  if (!loaded_ || loaded_->stamp != stamp || (retry_a_failure && !loaded_->failure.empty())) {
    // The old document goes first, so that a large save is never held twice over.
    loaded_.reset();
    take(load(stamp));
  }
  return *loaded_;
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
      std::tie(kept_as_, already_kept_) = kept_name();
      complain("cannot save into " + location() + ", which " + fresh.unfit +
               "; playing on from what could be read of it, and " +
               (already_kept_ ? "putting a new file in its place at the next save, as it stands whole as " +
                                    kept_as_.string() + " already"
                              : "keeping it whole as " + kept_as_.string() + " at the next save"));
    }
  }
  loaded_ = std::move(fresh);
}

IniStorage::Loaded IniStorage::load(const FileStamp& stamp) const {
  ++loads_;
  Loaded loaded{.stamp = stamp};
  try {
    WholeFile whole = read_whole_file(file_, largest_save);
    if (whole.kind == WholeFile::Kind::not_a_file) loaded.unfit = "is not an ordinary file";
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
    if (loaded.unfit.empty() && !holds_a_save(loaded.document, section_)) loaded.unfit = "is not a save file";
  } catch (const std::system_error& error) {
    loaded = {.stamp = stamp, .failure = error.code().message()};
  } catch (const std::bad_alloc&) {
    loaded = {.stamp = stamp, .failure = "there is not enough memory to read it"};
  }
  return loaded;
}

bool IniStorage::keep_aside(Draft& draft) {
  // Unless the player has taken it away since.
  if (already_kept_ && !alike(file_, kept_as_)) std::tie(kept_as_, already_kept_) = kept_name();
  // Left so by a game that was killed between the two.
  if (already_kept_) {
    draft.put_in_place();
    return true;
  }
  std::string kept = kept_as_.filename();
  // Where the name said at the launch was taken meanwhile, the one that serves is said, once the file
  // stands under it, even if the folder that lists it then cannot be flushed.
  const auto tell_the_kept_name = [&] {
    if (kept == kept_as_.filename()) return;
    const auto taken = std::exchange(kept_as_, kept_as_.parent_path() / kept);
    complain(taken.string() + " is taken; keeping " + location() + " as " + kept_as_.string() + " instead");
  };
  Kept how = Kept::not_at_all;
  try {
    how = draft.put_in_place_keeping(kept, [this] { return free_kept_name(); });
  } catch (const std::system_error&) {
    if (draft.placed()) tell_the_kept_name();
    throw;
  }
  const int failure = errno;
  if (how != Kept::not_at_all) {
    tell_the_kept_name();
    return true;
  }
  refuse("not saving, as " + location() + " cannot be kept whole as " + kept_as_.string() + " (" +
         std::strerror(failure) + "), and stays as it is; trying again at the next save, and at the end");
  return false;
}

void IniStorage::refuse(std::string_view why) {
  // Said once for each cause, until a save goes through again.
  if (std::exchange(refused_, std::string(why)) != why) complain(why);
}

std::string IniStorage::address(std::string_view section, std::string_view key) {
  return IniDocument::folded(std::string(section) + '\n' + std::string(key));
}

std::filesystem::path IniStorage::kept_name(int number) const {
  return file_.string() + (number == 1 ? ".kept" : ".kept-" + std::to_string(number));
}

int IniStorage::free_kept_number() const {
  std::error_code failure;
  int number = 1;
  while (std::filesystem::exists(std::filesystem::symlink_status(kept_name(number), failure))) ++number;
  return number;
}

std::pair<std::filesystem::path, bool> IniStorage::kept_name() const {
  // Whichever it is, whatever gaps stand between the names.
  const std::string numbered = kept_name(2).string().substr(0, kept_name(2).string().size() - 1);
  std::error_code failure;
  for (std::filesystem::directory_iterator entry(file_.parent_path(), failure), end; !failure && entry != end;
       entry.increment(failure)) {
    const std::string kept = entry->path().string();
    const bool is_kept_name =
        kept == kept_name(1) || (kept.starts_with(numbered) && kept.size() > numbered.size() &&
                                 kept.find_first_not_of("0123456789", numbered.size()) == std::string::npos);
    if (is_kept_name && alike(file_, kept)) return {kept, true};
  }
  return {kept_name(free_kept_number()), false};
}

}  // namespace tessaryn
