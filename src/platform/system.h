// platform/system.h: the clock, sleeping, window messages, message boxes, the single-instance
// lock, the program folder and the processors the program may use.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Milliseconds since start (the real clock, or the virtual clock when headless).
int32_t NowMs();
// Sleeps (headless: advances the virtual clock by ms at once).
void SleepMs(int ms);
// Headless: moves the virtual clock on, as if work had taken that long.
void AdvanceVirtualClock(int ms);

// Processes pending window, keyboard and joystick events. Returns true when the user asked to
// close the window since the last call.
bool PumpMessages();

enum class MessageIcon { Information, Critical };
// Shows a message box (headless: writes the message to stderr and returns).
void ShowMessageBox(std::string_view text, std::string_view caption, MessageIcon icon);

// Takes a lock that only one running instance can hold. HeldByAnother only when another process
// holds it; a lock file that cannot be opened or created (a read-only or missing folder) is
// CannotCreate, which says nothing about other instances.
enum class LockResult { Acquired, HeldByAnother, CannotCreate };
LockResult AcquireSingleInstanceLock(const std::string& lockFilePath);
// Why the last AcquireSingleInstanceLock gave CannotCreate, in the system's words ("Permission
// denied", "Is a directory"); empty after one that gave anything else.
const std::string& LockFailureReason();
void ReleaseSingleInstanceLock();

// The folder the game's paths are relative to: the executable's folder unless a test or a tool
// set another. Empty when it is unknown: the system could not name the executable's folder, or
// the folder set was empty (ProgramFolderFault says which). The folder the program was started
// from is never taken in its place.
const std::string& ProgramFolder();
void SetProgramFolder(std::string folder);
// Why ProgramFolder is empty: SDL's reason why the executable's folder could not be named, or
// "no folder was named" after an empty one was set. Empty while the folder is known.
const std::string& ProgramFolderFault();

// How many processors this process may run on (its affinity: a container or `taskset` may give it
// fewer than the machine has); the machine's count when that cannot be read; at least 1.
unsigned UsableProcessorCount();

}  // namespace plat
