// Refers to an instance across steps, and knows when it is gone.
#pragma once

#include <cstddef>
#include <memory>

namespace tessaryn {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& instance) : instance_(&instance), exists_(instance.existence()) {}
  Handle(T* instance) : Handle(instance ? Handle(*instance) : Handle()) {}

  T* get() const { return exists_ && *exists_ ? instance_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // It was given an instance, and that one is gone.
  bool lost() const { return exists_ && !*exists_; }
  bool is(const T& instance) const { return get() == &instance; }

 private:
  T* instance_ = nullptr;
  std::shared_ptr<const bool> exists_;
};

}  // namespace tessaryn
