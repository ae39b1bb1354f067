#pragma once

#include <filesystem>

namespace engine {

/// Keeps other copies of the application from saving into a folder. The system lets go of it
/// however the process ends, so none is ever left behind.
class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// False only when someone else holds the lock; a folder that can't be locked counts as ours.
  bool Claim(const std::filesystem::path& folder);

 private:
  int descriptor_ = -1;
};

}  // namespace engine
