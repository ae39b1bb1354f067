#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace tests {

/// While it lives, no file can be written beyond its first `bytes`.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit limit{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  void (*handler_)(int);
};

/// While it lives, a folder and its files can only be read, even when the tests run as root.
class ReadOnly {
 public:
  explicit ReadOnly(std::filesystem::path folder) : folder_(std::move(folder)) {
    Permit(0555);
    constexpr uid_t kNobody = 65534;
    EXPECT_EQ(seteuid(getuid() == 0 ? kNobody : getuid()), 0);
  }
  ~ReadOnly() {
    EXPECT_EQ(seteuid(getuid()), 0);
    Permit(0755);
  }

 private:
  void Permit(int mode) const {
    std::filesystem::permissions(folder_, std::filesystem::perms(mode));
    for (const auto& file : std::filesystem::directory_iterator(folder_))
      std::filesystem::permissions(file, std::filesystem::perms(mode));
  }

  std::filesystem::path folder_;
};

}  // namespace tests
