// tools/kept_config.cpp: the configuration a tool found, put back as it was.
#include "kept_config.h"

#include <cstdio>

#include "base/utf8.h"
#include "persist/config.h"
#include "platform/files.h"

namespace toolconfig {

namespace {

std::string ShownConfigPath() {
    const std::string path(game::kConfigFilePath);
    return base::PrintableLine(plat::ResolveGamePath(path).value_or(path));
}

}  // namespace

ConfigFound FindConfig() {
    ConfigFound found;
    found.bytes = plat::ReadGameFile(game::kConfigFilePath, game::kLargestPlayerFile);
    if (!found.bytes && plat::LastReadFailure() != plat::ReadFailure::NothingThere) {
        found.unread = true;
        found.fault = plat::LastFileFault();
    }
    return found;
}

bool RefusedForConfig(const ConfigFound& found, std::string_view tool) {
    if (!found.unread) return false;
    std::fprintf(stderr, "%s: the configuration %s could not be read (%s): nothing is run, and it is left as it stands\n",
                 std::string(tool).c_str(), ShownConfigPath().c_str(), base::PrintableLine(found.fault).c_str());
    return true;
}

bool PutBackConfig(const ConfigFound& found, std::string_view tool) {
    const std::string name(tool);
    // Nothing known to put back: a tool refuses to run on such a configuration (RefusedForConfig),
    // and this never takes it for none.
    if (found.unread) return true;
    // What stands there now, read as it was; one that cannot be read now is no file the run made
    // to take away.
    const auto now = plat::ReadGameFile(game::kConfigFilePath, game::kLargestPlayerFile);
    if (now == found.bytes) return true;
    bool putBack = true;
    if (found.bytes) {
        putBack = plat::WriteGameFileAtomic(game::kConfigFilePath, *found.bytes);
    } else if (now) {
        putBack = plat::DeleteGameFile(game::kConfigFilePath) != plat::Deletion::Failed;
    }
    if (!putBack) {
        std::fprintf(stderr, "%s: the configuration %s could not be put back as it was (%s)\n", name.c_str(),
                     ShownConfigPath().c_str(), base::PrintableLine(plat::LastFileFault()).c_str());
    }
    return putBack;
}

}  // namespace toolconfig
