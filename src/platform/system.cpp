// platform/system.cpp: the clock, sleeping, the message pump, message boxes, the single-instance
// lock, the program folder and the processors the program may use.
#include "platform/system.h"

#include <SDL.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "base/utf8.h"
#include "platform/file_faults.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

namespace {

// Headless runs: milliseconds that pass only when the game sleeps or a test says so.
int64_t g_virtualMs = 0;

int g_lockFd = -1;
std::string g_lockPath;
std::string g_lockFailure;

std::string g_programFolder;
bool g_programFolderKnown = false;
std::string g_programFolderFault;
// Tests: the next lookup of the executable's folder fails with this reason.
std::optional<std::string> g_basePathFailure;

}  // namespace

int32_t NowMs() {
    if (IsHeadless()) {
        return static_cast<int32_t>(g_virtualMs & 0x7FFFFFFF);
    }
    return static_cast<int32_t>(SDL_GetTicks() & 0x7FFFFFFFu);
}

void SleepMs(int ms) {
    if (ms <= 0) {
        return;
    }
    if (IsHeadless()) {
        g_virtualMs += ms;
        return;
    }
    SDL_Delay(static_cast<Uint32>(ms));
}

void AdvanceVirtualClock(int ms) {
    if (IsHeadless() && ms > 0) {
        g_virtualMs += ms;
    }
}

bool PumpMessages() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return false;
    }
    bool closeAsked = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            closeAsked = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closeAsked = true;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            internal::OnKeyEvent(event.key);
            break;
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYAXISMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYHATMOTION:
        case SDL_JOYDEVICEREMOVED:
            internal::OnControllerEvent(event);
            break;
        case SDL_RENDER_TARGETS_RESET:
            internal::OnRenderTargetsReset();
            break;
        case SDL_RENDER_DEVICE_RESET:
            internal::OnRenderDeviceReset();
            break;
        default:
            break;
        }
    }
    return closeAsked;
}

void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
    const std::string textZ(text);
    const std::string captionZ(caption);
    if (!IsHeadless()) {   // SDL can show a box even before it is started
        const Uint32 flags =
            icon == MessageIcon::Critical ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        if (SDL_ShowSimpleMessageBox(flags, captionZ.c_str(), textZ.c_str(), internal::Window()) == 0) {
            return;
        }
    }
    // Headless, or no way to show a box: the message still reaches the person running the game.
    std::fprintf(stderr, "%s: %s\n", base::PrintableLine(caption).c_str(), base::PrintableLine(text).c_str());
}

LockResult AcquireSingleInstanceLock(const std::string& lockFilePath) {
    g_lockFailure.clear();
    if (g_lockFd >= 0) {
        return lockFilePath == g_lockPath ? LockResult::Acquired : LockResult::HeldByAnother;
    }
    const int fd = ::open(lockFilePath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        g_lockFailure = std::strerror(errno);
        return LockResult::CannotCreate;
    }
    // The lock belongs to this open file: it lasts while the file stays open and the system
    // drops it if the process dies, so a crashed run never blocks the next start.
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return LockResult::HeldByAnother;
        g_lockFailure = std::strerror(error);
        return LockResult::CannotCreate;
    }
    g_lockFd = fd;
    g_lockPath = lockFilePath;
    return LockResult::Acquired;
}

const std::string& LockFailureReason() { return g_lockFailure; }

void ReleaseSingleInstanceLock() {
    if (g_lockFd < 0) {
        return;
    }
    ::flock(g_lockFd, LOCK_UN);
    ::close(g_lockFd);
    g_lockFd = -1;
    g_lockPath.clear();
}

const std::string& ProgramFolder() {
    if (!g_programFolderKnown) {
        char* base = nullptr;
        if (g_basePathFailure) {
            SDL_SetError("%s", g_basePathFailure->c_str());
            g_basePathFailure.reset();
        } else {
            base = SDL_GetBasePath();
        }
        g_programFolder = base != nullptr ? base : "";
        SDL_free(base);
        while (g_programFolder.size() > 1 && g_programFolder.back() == '/') {
            g_programFolder.pop_back();
        }
        // Without the executable's folder there is none: the current folder is someone else's,
        // and the game's settings, saves and lock do not belong there.
        g_programFolderFault.clear();
        if (g_programFolder.empty()) {
            const char* why = SDL_GetError();
            g_programFolderFault = why != nullptr && why[0] != '\0' ? why : "SDL gave no reason";
        }
        g_programFolderKnown = true;
    }
    return g_programFolder;
}

void SetProgramFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    g_programFolder = std::move(folder);
    g_programFolderFault = g_programFolder.empty() ? "no folder was named" : "";
    g_programFolderKnown = true;
    g_basePathFailure.reset();
}

const std::string& ProgramFolderFault() {
    ProgramFolder();
    return g_programFolderFault;
}

void FailNextProgramFolderLookup(std::string reason) {
    g_programFolderKnown = false;
    g_basePathFailure = std::move(reason);
}

unsigned UsableProcessorCount() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0) return static_cast<unsigned>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace plat
