// Watches files or folders for opens as the system reports them (inotify), to see which files a
// routine opens by their names and how often.
#pragma once
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class OpenWatch {
public:
    OpenWatch() : events_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenWatch() {
        if (events_ >= 0) ::close(events_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Closes are watched too, so that a file opened and closed in turn is reported at each open
    // rather than merged into one event. False, errno set, when the path cannot be watched.
    bool Watch(const std::filesystem::path& path) {
        return events_ >= 0 && ::inotify_add_watch(events_, path.c_str(), IN_OPEN | IN_CLOSE_NOWRITE | IN_CLOSE_WRITE) >= 0;
    }
    // What was opened since the last call, in order: a watched file or folder itself as "", a
    // file in a watched folder by its name.
    std::vector<std::string> Opened() {
        std::vector<std::string> opened;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(events_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_OPEN) != 0) opened.emplace_back(event->len > 0 ? event->name : "");
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opened;
    }
    int Opens() { return static_cast<int>(Opened().size()); }

private:
    int events_;
};

}  // namespace testsupport
