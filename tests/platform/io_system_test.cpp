// The virtual clock, the message pump's close requests, message boxes when headless, the
// single-instance lock and the program folder.
#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "io_helpers.h"
#include "platform/file_faults.h"
#include "platform/system.h"

namespace {

class System : public iotest::HeadlessFolder {};

TEST_F(System, TheVirtualClockMovesOnlyWhenTheGameSleepsOrIsToldTo) {
    const int32_t start = plat::NowMs();
    EXPECT_EQ(plat::NowMs(), start);
    plat::SleepMs(15);
    EXPECT_EQ(plat::NowMs(), start + 15);
    plat::AdvanceVirtualClock(100);
    EXPECT_EQ(plat::NowMs(), start + 115);
    plat::SleepMs(0);
    plat::SleepMs(-5);
    plat::AdvanceVirtualClock(-50);   // time never runs backwards
    EXPECT_EQ(plat::NowMs(), start + 115);
    // An hour of frames passes at once.
    for (int i = 0; i < 240000; ++i) {
        plat::SleepMs(15);
    }
    EXPECT_EQ(plat::NowMs(), start + 115 + 3600000);
}

TEST_F(System, ClosingTheWindowIsReportedOnce) {
    EXPECT_FALSE(plat::PumpMessages());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_TRUE(plat::PumpMessages());
    EXPECT_FALSE(plat::PumpMessages());

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    EXPECT_TRUE(plat::PumpMessages());

    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    ASSERT_EQ(SDL_PushEvent(&moved), 1);
    EXPECT_FALSE(plat::PumpMessages());
}

TEST_F(System, AHeadlessMessageBoxGoesToStandardError) {
    testing::internal::CaptureStderr();
    plat::ShowMessageBox("画面の初期化に失敗しました", "エラー", plat::MessageIcon::Critical);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("エラー"), std::string::npos);
    EXPECT_NE(written.find("画面の初期化に失敗しました"), std::string::npos);
}

TEST_F(System, OnlyOneHolderOfTheInstanceLock) {
    using plat::LockResult;
    const std::string lockPath = real("game.lock");
    // Another running instance: its own open file and lock.
    auto otherInstanceCanLock = [&] {
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
        EXPECT_GE(fd, 0);
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return locked;
    };
    ASSERT_EQ(plat::AcquireSingleInstanceLock(lockPath), LockResult::Acquired);
    EXPECT_FALSE(otherInstanceCanLock());
    EXPECT_EQ(plat::AcquireSingleInstanceLock(lockPath), LockResult::Acquired);   // held already by this run
    plat::ReleaseSingleInstanceLock();
    EXPECT_TRUE(otherInstanceCanLock());

    // The other way round: while another instance holds it, this one cannot start.
    const int other = ::open(lockPath.c_str(), O_RDWR);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(plat::AcquireSingleInstanceLock(lockPath), LockResult::HeldByAnother);
    ::close(other);
    EXPECT_EQ(plat::AcquireSingleInstanceLock(lockPath), LockResult::Acquired);
    plat::ReleaseSingleInstanceLock();
}

TEST_F(System, ALockFileThatCannotBeMadeIsNotAnotherInstance) {
    using plat::LockResult;
    // A folder that does not exist, and a lock path the game cannot open for writing (a folder
    // stands in for a read-only one, which the superuser running tests could still write).
    EXPECT_EQ(plat::AcquireSingleInstanceLock(real("no/such/folder/game.lock")), LockResult::CannotCreate);
    EXPECT_EQ(plat::LockFailureReason(), "No such file or directory");
    std::filesystem::create_directories(real("taken.lock"));
    EXPECT_EQ(plat::AcquireSingleInstanceLock(real("taken.lock")), LockResult::CannotCreate);
    EXPECT_EQ(plat::LockFailureReason(), "Is a directory");
    // A link that leads to itself.
    std::filesystem::create_symlink("looped.lock", real("looped.lock"));
    EXPECT_EQ(plat::AcquireSingleInstanceLock(real("looped.lock")), LockResult::CannotCreate);
    EXPECT_EQ(plat::LockFailureReason(), "Too many levels of symbolic links");
    // A lock taken says no reason.
    EXPECT_EQ(plat::AcquireSingleInstanceLock(real("good.lock")), LockResult::Acquired);
    EXPECT_EQ(plat::LockFailureReason(), "");
    plat::ReleaseSingleInstanceLock();
}

TEST_F(System, TheProgramFolderIsTheOneSet) {
    EXPECT_EQ(plat::ProgramFolder(), folder_);
    EXPECT_EQ(plat::ProgramFolderFault(), "");
    plat::SetProgramFolder(folder_ + "/");
    EXPECT_EQ(plat::ProgramFolder(), folder_);
}

// A folder the system cannot name stays unknown, with SDL's reason: no folder (the current one
// or any other) is taken in its place, and none is made up when it is asked again.
TEST_F(System, AProgramFolderTheSystemCannotNameIsUnknown) {
    plat::FailNextProgramFolderLookup("no link to the executable");
    EXPECT_EQ(plat::ProgramFolder(), "");
    EXPECT_EQ(plat::ProgramFolderFault(), "no link to the executable");
    EXPECT_EQ(plat::ProgramFolder(), "");
    // An empty folder set is no folder either.
    plat::SetProgramFolder("");
    EXPECT_EQ(plat::ProgramFolder(), "");
    EXPECT_EQ(plat::ProgramFolderFault(), "no folder was named");
    plat::SetProgramFolder(folder_);
    EXPECT_EQ(plat::ProgramFolder(), folder_);
    EXPECT_EQ(plat::ProgramFolderFault(), "");
}

}  // namespace
