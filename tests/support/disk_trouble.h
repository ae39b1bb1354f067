#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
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
    OverridePermissions(false);
  }
  ~ReadOnly() {
    OverridePermissions(true);
    Permit(0755);
  }

 private:
  /// Root's right to write anywhere. Becoming another user would also hide content in a private
  /// home.
  static void OverridePermissions(bool allowed) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    EXPECT_EQ(syscall(SYS_capget, &header, rights.data()), 0);
    const unsigned right = rights[0].permitted & CAP_TO_MASK(CAP_DAC_OVERRIDE);
    rights[0].effective = allowed ? rights[0].effective | right : rights[0].effective & ~right;
    EXPECT_EQ(syscall(SYS_capset, &header, rights.data()), 0);
  }

  void Permit(int mode) const {
    std::filesystem::permissions(folder_, std::filesystem::perms(mode));
    for (const auto& file : std::filesystem::directory_iterator(folder_))
      std::filesystem::permissions(file, std::filesystem::perms(mode));
  }

  std::filesystem::path folder_;
};

}  // namespace tests
