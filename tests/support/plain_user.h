// tests/support/plain_user.h: file access as a player without the superuser's rights, for tests
// of what folder and file permissions refuse.
#pragma once
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

// File access by this thread as an unprivileged user, whom folder permissions stop as they stop a
// player (the superuser running the tests passes them by). The program folder is given to that
// user first. `works()` is false where the permissions would not hold (no right to change the
// file-system user). Paths in `keptBySuperuser` keep their owner: files of another user.
class AsPlainUser {
public:
    static constexpr uid_t kUser = 65534;
    explicit AsPlainUser(const std::string& folder, const std::vector<std::string>& keptBySuperuser = {}) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (std::find(keptBySuperuser.begin(), keptBySuperuser.end(), entry.path().string()) != keptBySuperuser.end()) continue;
            ::lchown(entry.path().c_str(), kUser, kUser);   // a link itself, never what it leads to
        }
        ::lchown(folder.c_str(), kUser, kUser);
        const std::string probe = folder + "-superuser-only";
        fs::create_directories(probe);
        ::chmod(probe.c_str(), 0755);
        previousGroup_ = static_cast<gid_t>(::setfsgid(kUser));
        previousUser_ = static_cast<uid_t>(::setfsuid(kUser));
        const std::string attempt = probe + "/x";
        works_ = ::mkdir(attempt.c_str(), 0755) != 0 && errno == EACCES;
        ::rmdir(attempt.c_str());
        probe_ = probe;
    }
    ~AsPlainUser() {
        ::setfsuid(previousUser_);
        ::setfsgid(previousGroup_);
        std::error_code ec;
        std::filesystem::remove_all(probe_, ec);
    }
    AsPlainUser(const AsPlainUser&) = delete;
    AsPlainUser& operator=(const AsPlainUser&) = delete;
    bool works() const { return works_; }

private:
    uid_t previousUser_ = 0;
    gid_t previousGroup_ = 0;
    bool works_ = false;
    std::string probe_;
};

}  // namespace testsupport
