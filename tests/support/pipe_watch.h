// tests/support/pipe_watch.h: a named pipe standing where the game reads a file, watched so that a
// read that waits on it cannot hold a test for ever.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// Makes a named pipe at `path` and watches it while it lives. Should the game still hold the pipe
// open for reading after a few seconds (an open or a read waiting for a writer that never comes),
// the watch opens its writing end and closes it again, which ends that wait with an empty read,
// and `waitedOn()` is true. A game that opens without waiting has let go of the pipe long before.
class PipeWatch {
public:
    explicit PipeWatch(std::string path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0644) == 0;
        watcher_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            while (!done_) {
                if (wake_.wait_for(lock, std::chrono::seconds(5)) == std::cv_status::no_timeout) continue;
                // Opening the writing end without waiting succeeds only while a reader holds the pipe.
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    waitedOn_ = true;
                    ::close(fd);
                }
            }
        });
    }
    ~PipeWatch() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        watcher_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool made() const { return made_; }
    bool waitedOn() {
        std::lock_guard lock(mutex_);
        return waitedOn_;
    }

private:
    std::string path_;
    bool made_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool waitedOn_ = false;
    std::thread watcher_;
};

}  // namespace testsupport
