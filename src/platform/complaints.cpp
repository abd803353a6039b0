#include "platform/complaints.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>

namespace tessaryn {
namespace {

// Complaints come from more than one thread: SDL's messages from its own too.
std::mutex stderr_lock;

// As much of the line as stderr takes at once. The rest is dropped, so that a pipe nobody reads, a full
// one or a terminal held by Ctrl-S never holds up the game. stderr itself stays blocking, as the shell
// or the terminal shares it.
void write_without_waiting(std::string_view line) {
  while (!line.empty()) {
    pollfd stream{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
    const int ready = poll(&stream, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready != 1 || (stream.revents & POLLOUT) == 0) return;
    // Where there is room at all, a pipe has room for this much.
    const ssize_t written = write(STDERR_FILENO, line.data(), std::min<std::size_t>(line.size(), PIPE_BUF));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    line.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

void complain(std::string_view message) {
  // A caller may still be about to say what went wrong.
  const int cause = errno;
  const std::string line = std::string(program_invocation_short_name) + ": " + std::string(message) + '\n';
  {
    const std::lock_guard one_at_a_time(stderr_lock);
    // A game sent to the background of a terminal that stops such writers is let through instead.
    sigset_t stopping, before;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &stopping, &before);
    write_without_waiting(line);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
  errno = cause;
}

void give_up(std::string_view message) {
  complain(message);
  // The threads of the sound and video drivers are still running, so no static may be destroyed.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace tessaryn
