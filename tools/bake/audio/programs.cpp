/*
 * Splits text into words and runs outside commands, keeping a temporary folder for their files as
 * long as the Workshop lives. run joins its word lists into one argument list, collects what the
 * child prints in a log file, waits for it to end and returns that text, or throws with it.
 */
#include "programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <system_error>

namespace tessaryn::audio {

Words split_words(std::string_view text) {
  std::istringstream in{std::string(text)};
  return {std::istream_iterator<std::string>(in), {}};
}

Workshop::Workshop() {
  std::string pattern = std::filesystem::temp_directory_path() / "tessaryn-audio-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  folder_ = pattern;
}

Workshop::~Workshop() {
  // A destructor must not throw, so a folder that cannot be removed stays behind.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string Workshop::run(std::initializer_list<Words> pieces) const {
  Words command;
  for (const Words& piece : pieces) command.insert(command.end(), piece.begin(), piece.end());
  std::vector<char*> arguments;
  // These pointers lead into the strings of `command`, which must not change until the child is
  // started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Each run overwrites the same log, so runs of one Workshop must not overlap.
  const std::string log = file("log");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Actions happen in the order they were added, so standard error joins the log opened just
  // before.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

  int status = 0;
  // A status of 0 means a normal exit with code 0; death by a signal also counts as failure.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  const std::vector<char> letters = read_raw<char>(log);
  const std::string printed(letters.begin(), letters.end());
  if (!succeeded) throw std::runtime_error(command[0] + " failed:\n" + printed);
  return printed;
}

}  // namespace tessaryn::audio
