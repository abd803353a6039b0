#include "platform/complaints.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "platform/file_descriptor.h"

namespace tessaryn {
namespace {

using namespace std::chrono_literals;

// stderr as a pipe that nobody has read from: blocking, as a player's stderr is. The test fills and drains
// it through descriptions of its own that do not wait.
class PipedStderr : public testing::Test {
 protected:
  PipedStderr() {
    EXPECT_EQ(pipe(ends_), 0);
    dup2(ends_[1], STDERR_FILENO);
  }
  ~PipedStderr() override {
    dup2(kept_, STDERR_FILENO);
    for (int end : {kept_, ends_[0], ends_[1]}) close(end);
  }

  FileDescriptor other_end(int end, int flags) {
    return FileDescriptor("/proc/self/fd/" + std::to_string(ends_[end]), flags | O_NONBLOCK);
  }
  void fill() {
    const FileDescriptor writer = other_end(1, O_WRONLY);
    const std::string block(4096, 'x');
    while (write(writer.get(), block.data(), block.size()) > 0) {
    }
  }
  std::string drain() {
    const FileDescriptor reader = other_end(0, O_RDONLY);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(reader.get(), buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
  }

 private:
  int kept_ = dup(STDERR_FILENO);
  int ends_[2] = {-1, -1};
};

TEST_F(PipedStderr, DropsAComplaintThatWouldWaitAndSaysTheNextWhole) {
  fill();
  auto complaining = std::async(std::launch::async, [] { complain("the pipe is full"); });
  const bool waited = complaining.wait_for(2s) != std::future_status::ready;
  // Room for a complaint that did wait, so that the test can end.
  drain();
  EXPECT_FALSE(waited);
  complaining.wait();

  drain();
  complain("there is room again");
  EXPECT_EQ(drain(), std::string(program_invocation_short_name) + ": there is room again\n");
}

}  // namespace
}  // namespace tessaryn
