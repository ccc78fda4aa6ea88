// tests/support/sparse_file.h: a file as large as a test needs that takes no room on the disk.
#pragma once
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace testsupport {

inline constexpr off_t kEightGigabytes = off_t{8} << 30;

// Makes `path` a sparse file of `bytes` bytes (replacing what stood there): reading it gives
// zeros, and it takes no room on the disk.
inline void MakeSparseFile(const std::string& path, off_t bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    EXPECT_EQ(::ftruncate(fd, bytes), 0) << path;
    ::close(fd);
}

}  // namespace testsupport
