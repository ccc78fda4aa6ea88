// media/picture_loader.cpp: restoring stored pictures into textures, and the actor sheet cache.
#include "media/picture_loader.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "base/game_error.h"
#include "base/numbers.h"
#include "base/scramble.h"
#include "field/actors.h"
#include "media/file_notices.h"
#include "media/prepared_files.h"
#include "media/textures.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/texture.h"

namespace game {

std::array<std::string, kSheetCacheEntries + 1> SheetCacheNames;
std::array<int, kSheetCacheEntries + 1> SheetCacheAges{};

namespace {

// Texture slots 0..200 and the layer tags 300..304 share one table, the layers from 201 on.
std::array<std::string, kTextureSlotCount + kLayerTextureCount> g_loadedPaths;

size_t PathIndexOfTag(int tag) {
    if (tag >= 0 && tag < kTextureSlotCount) return static_cast<size_t>(tag);
    if (tag >= kLayerTextureTagBase && tag < kLayerTextureTagBase + kLayerTextureCount) {
        return static_cast<size_t>(kTextureSlotCount + tag - kLayerTextureTagBase);
    }
    return g_loadedPaths.size();
}

// The texture of a stored picture, or 0 when the file is missing or not a picture; `why` then
// says which, in the system's or the decoder's words.
plat::TextureHandle TextureFromStoredPicture(std::string_view gamePath, std::string& why) {
    std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(gamePath, kLargestPictureFile);
    if (!bytes) {
        why = plat::LastFileFault();
        return 0;
    }
    if (bytes->empty()) {
        why = "the file is empty";
        return 0;
    }
    base::ToggleScramble(*bytes);
    const plat::TextureHandle texture = plat::CreateTextureFromImage(*bytes, plat::kPictureColourKey);
    if (texture == 0) why = plat::LastPictureFault();
    return texture;
}

// A picture that could not be loaded is left out and the game goes on: it is named on stderr by
// the notices every data file shares (once a run, its real path and why).
void SayPictureDropped(std::string_view gamePath, const std::string& why) { SayFileLeftOut("picture", gamePath, why); }

// The layer pictures (by PathKey) that could not be loaded: they are not read again this run. A
// screen's entry asks for its layers each time, and many screens share one picture. For the main
// thread only, as the loads that fill it: the worker threads of PreparePictures only decode.
std::set<std::string> g_failedLayers;

// One prepared picture: the path as asked for, its comparison key and its texture.
struct PreparedPicture {
    std::string path;
    std::string key;
    plat::TextureHandle texture = 0;
};
std::vector<PreparedPicture> g_prepared;


// The slot showing the texture, or -1.
int SlotShowing(plat::TextureHandle texture, int except = -1) {
    if (texture == 0) return -1;
    for (int slot = 0; slot < kTextureSlotCount; ++slot) {
        if (slot != except && Textures[static_cast<size_t>(slot)] == texture) return slot;
    }
    return -1;
}

// A resident picture of the path in some slot, to be taken over instead of read again.
plat::TextureHandle ResidentPicture(const std::string& key) {
    for (int slot = 0; slot < kTextureSlotCount; ++slot) {
        const plat::TextureHandle texture = Textures[static_cast<size_t>(slot)];
        if (texture != 0 && plat::TextureExists(texture) && !g_loadedPaths[static_cast<size_t>(slot)].empty() &&
            PathKey(g_loadedPaths[static_cast<size_t>(slot)]) == key) {
            return texture;
        }
    }
    return 0;
}

// The texture for loading the path into the slot: the prepared picture itself, a copy of it when
// another slot shows it already, or 0 when the path was not prepared.
plat::TextureHandle TakePreparedPicture(int slot, std::string_view gamePath) {
    if (g_prepared.empty()) return 0;
    const std::string key = PathKey(gamePath);
    for (const PreparedPicture& p : g_prepared) {
        if (p.key != key || !plat::TextureExists(p.texture)) continue;
        if (SlotShowing(p.texture, slot) >= 0) return plat::DuplicatePicture(p.texture);
        return p.texture;
    }
    return 0;
}

void CheckActorIndex(int actor) {
    if (actor < 0 || actor >= kActorSlots) throw base::GameError("actor index out of range: " + std::to_string(actor));
}

// True when a present actor of the monster range (5..10) shows the named sheet.
bool SheetInUse(const std::string& name) {
    if (name.empty()) return false;   // an entry that never held a sheet is nobody's
    for (int s = 5; s <= 10; ++s) {
        const ActorRecord& other = Actors[static_cast<size_t>(s)];
        if (other.state > 0 && other.subCode == name) return true;
    }
    return false;
}

// Each attempt either finds the sheet, loads it over the oldest entry not in use, or skips an
// entry in use and ages it back to 0 so the next attempt picks another. Eight entries against
// at most six monsters in use end it within a few attempts; the bound keeps bad data from
// holding the frame.
constexpr int kMaxSheetAttempts = 4 * kSheetCacheEntries;

}  // namespace

bool LoadScrambledTexture(int slot, std::string_view gamePath) {
    if (slot < 0 || slot >= kTextureSlotCount) return false;
    plat::TextureHandle texture = TakePreparedPicture(slot, gamePath);
    std::string why;
    if (texture == 0) texture = TextureFromStoredPicture(gamePath, why);
    if (texture == 0) {
        SayPictureDropped(gamePath, why);
        return false;
    }
    StoreTexture(slot, texture);
    g_loadedPaths[PathIndexOfTag(slot)] = std::string(gamePath);
    return true;
}

bool LoadScrambledLayer(int layer, std::string_view gamePath) {
    if (layer < 0 || layer >= kLayerTextureCount) {
        throw base::GameError("layer index out of range: " + std::to_string(layer));
    }
    std::string key = PathKey(gamePath);
    if (g_failedLayers.contains(key)) return false;
    std::string why;
    const plat::TextureHandle texture = TextureFromStoredPicture(gamePath, why);
    if (texture == 0) {
        SayPictureDropped(gamePath, why);
        g_failedLayers.insert(std::move(key));
        return false;
    }
    plat::TextureHandle& held = LayerTextures[static_cast<size_t>(layer)];
    plat::ReleaseTexture(held);
    held = texture;
    plat::SetTextureTag(texture, kLayerTextureTagBase + layer);
    g_loadedPaths[PathIndexOfTag(kLayerTextureTagBase + layer)] = std::string(gamePath);
    return true;
}

const std::string& LoadedPicturePath(int tag) {
    static const std::string kNone;
    const size_t index = PathIndexOfTag(tag);
    return index < g_loadedPaths.size() ? g_loadedPaths[index] : kNone;
}

void LoadActorSheets(int actor) {
    CheckActorIndex(actor);
    ActorRecord& record = Actors[static_cast<size_t>(actor)];
    if (record.subCode == "non") return;

    for (int attempt = 0; attempt < kMaxSheetAttempts; ++attempt) {
        for (int k = 1; k <= kSheetCacheEntries; ++k) {
            SheetCacheAges[static_cast<size_t>(k)] = base::Clamp16(int64_t{SheetCacheAges[static_cast<size_t>(k)]} + 1);
        }
        int hit = 0;
        for (int k = 1; k <= kSheetCacheEntries && hit == 0; ++k) {
            if (SheetCacheNames[static_cast<size_t>(k)] == record.subCode) hit = k;
        }
        if (hit != 0) {
            SheetCacheAges[static_cast<size_t>(hit)] = 0;
            record.sheetSlot = 19 + hit;
            break;
        }
        // The oldest entry holding another sheet; on equal ages the lower entry.
        int victim = 0;
        int largest = 0;
        for (int k = 1; k <= kSheetCacheEntries; ++k) {
            const int age = SheetCacheAges[static_cast<size_t>(k)];
            if (SheetCacheNames[static_cast<size_t>(k)] != record.subCode && age > largest) {
                largest = age;
                victim = k;
            }
        }
        if (victim == 0) continue;
        const bool inUse = SheetInUse(SheetCacheNames[static_cast<size_t>(victim)]);
        SheetCacheAges[static_cast<size_t>(victim)] = 0;
        if (inUse) continue;
        record.sheetSlot = 19 + victim;
        SheetCacheNames[static_cast<size_t>(victim)] = record.subCode;
        LoadActorSheetFile(actor);
        break;
    }

    if (record.weaponCode != "W000") {
        LoadScrambledTexture(29 + actor, "data\\bcag\\cgb\\" + record.weaponCode + ".qwn");
    }
}

void LoadActorSheetFile(int actor) {
    CheckActorIndex(actor);
    const ActorRecord& record = Actors[static_cast<size_t>(actor)];
    LoadScrambledTexture(record.sheetSlot, "data\\qlcg\\ch2\\" + record.subCode + "1.qas");
}

size_t PictureDecodeThreads(size_t pictures, unsigned usable, unsigned machine) {
    // Three threads for each processor the game may use: more threads than processors enter a
    // screen sooner, alone and more so on processors shared with other work, of which more
    // threads take a larger share; more than three each gain nothing. Never more threads than
    // the machine has processors, nor than pictures. The measurements are in docs/benchmarks.md
    // (bench_picture_loads).
    const unsigned processors = std::max(usable, 1u);
    const size_t ceiling = std::max(machine, processors);
    return std::min({pictures, size_t{3} * processors, ceiling});
}

void PreparePictures(const std::vector<std::string>& gamePaths) {
    std::vector<PreparedPicture> kept;
    kept.reserve(gamePaths.size());
    // Pictures to read: their place in `kept`, their restored bytes and, once decoded, pixels, or
    // whether the decode found them damaged beyond any decoder.
    struct ToDecode {
        size_t entry;
        std::vector<uint8_t> bytes;
        std::optional<plat::ArgbPicture> pixels;
        bool damaged = false;
    };
    std::vector<ToDecode> reads;
    for (const std::string& path : gamePaths) {
        std::string key = PathKey(path);
        bool listed = false;
        for (const PreparedPicture& p : kept) listed = listed || p.key == key;
        if (listed) continue;
        plat::TextureHandle texture = 0;
        for (PreparedPicture& p : g_prepared) {
            if (p.key == key && plat::TextureExists(p.texture)) {
                texture = p.texture;
                p.texture = 0;   // moved to the new list
            }
        }
        if (texture == 0) texture = ResidentPicture(key);
        if (texture == 0) {
            std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(path, kLargestPictureFile);
            if (!bytes || bytes->empty()) continue;
            base::ToggleScramble(*bytes);
            reads.push_back(ToDecode{kept.size(), std::move(*bytes), std::nullopt, false});
        }
        kept.push_back(PreparedPicture{path, std::move(key), texture});
    }

    // The pictures read are decoded side by side on worker threads (the decode touches nothing
    // but its own bytes); the textures are made here, in the list's order.
    const size_t workers =
        PictureDecodeThreads(reads.size(), plat::UsableProcessorCount(), std::thread::hardware_concurrency());
    std::atomic<size_t> next{0};
    auto decode = [&] {
        for (size_t i = next++; i < reads.size(); i = next++) {
            try {
                reads[i].pixels = plat::DecodePictureOffThread(reads[i].bytes, plat::kPictureColourKey, &reads[i].damaged);
            } catch (const std::bad_alloc&) {
                // left to the main thread's decode, which meets the shortage as any load does
            }
        }
    };
    std::vector<std::thread> threads;
    try {
        for (size_t w = 1; w < workers; ++w) threads.emplace_back(decode);
    } catch (const std::system_error&) {
        // no more threads to be had: those running and this one share the rest
    }
    decode();
    for (std::thread& t : threads) t.join();
    // A picture the worker found damaged is not decoded again: every decoder refuses it.
    for (ToDecode& read : reads) {
        if (read.pixels) {
            kept[read.entry].texture = plat::CreateTextureFromArgb(std::move(*read.pixels));
        } else if (!read.damaged) {
            kept[read.entry].texture = plat::CreateTextureFromImage(read.bytes, plat::kPictureColourKey);
        }
    }
    // A missing, damaged or undecodable file is not prepared.
    std::erase_if(kept, [](const PreparedPicture& p) { return p.texture == 0; });

    for (PreparedPicture& p : g_prepared) {
        if (p.texture != 0 && SlotShowing(p.texture) < 0) plat::ReleaseTexture(p.texture);
    }
    g_prepared = std::move(kept);
}

bool IsPreparedPicture(plat::TextureHandle texture) {
    if (texture == 0) return false;
    for (const PreparedPicture& p : g_prepared) {
        if (p.texture == texture) return true;
    }
    return false;
}

std::vector<std::string> PreparedPicturePaths() {
    std::vector<std::string> paths;
    for (const PreparedPicture& p : g_prepared) paths.push_back(p.path);
    return paths;
}

void ReleasePreparedPictures() { PreparePictures({}); }

void ResetPictureLoaderState() {
    g_prepared.clear();   // handles are forgotten, not released, like the slots' (ResetTextureState)
    SheetCacheNames.fill(std::string());
    SheetCacheAges.fill(0);
    for (std::string& path : g_loadedPaths) path.clear();
    g_failedLayers.clear();
}

}  // namespace game
