// The one lock over the host's packages, classes and types. It is recursive, because packages
// initialise and classes define their members under it, and both call back into the class system.
#pragma once

#include <mutex>

namespace hobj {

class SystemLock {
 public:
  SystemLock() : m_lock(mutex()) {}

 private:
  static std::recursive_mutex& mutex() {
    static std::recursive_mutex& instance = *new std::recursive_mutex;
    return instance;
  }

  std::scoped_lock<std::recursive_mutex> m_lock;
};

/// Runs `step` unless it is done or under way. If it throws, the next call tries again.
template <class Step>
void onFirstNeed(bool& started, Step&& step) {
  if (started) return;
  started = true;
  try {
    step();
  } catch (...) {
    started = false;
    throw;
  }
}

}  // namespace hobj
