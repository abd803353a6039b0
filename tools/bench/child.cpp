/*
 * Starts a program found through PATH and, when the object goes, sends it SIGTERM and waits for
 * its end, so that no zombie is left.
 */
#include "bench/child.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace tessaryn {

Child::Child(std::vector<std::string> command) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  // posix_spawnp finds the end of the arguments by this null.
  words.push_back(nullptr);
  if (posix_spawnp(&id_, words[0], nullptr, nullptr, words.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + command[0]);
  }
}

Child::~Child() {
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

}  // namespace tessaryn
