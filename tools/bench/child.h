// Another program, which runs for as long as this object lives.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tessaryn {

class Child {
 public:
  // Throws std::runtime_error if it cannot be started.
  explicit Child(std::vector<std::string> command);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

 private:
  pid_t id_ = 0;
};

}  // namespace tessaryn
