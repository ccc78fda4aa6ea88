// media/picture_loader.h: the game's pictures are stored scrambled (base/scramble.h); these load
// them into texture slots and layer entries, and keep a small cache of actor sprite sheets.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texture.h"

namespace game {

inline constexpr int kSheetCacheEntries = 8;   // entries 1..8, texture slots 20..27

// The largest stored picture file read: a larger one is refused unread and left out, named as any
// picture that cannot be read. Twice what the largest picture the decoders take (4096 x 4096)
// holds even stored without compression, four bytes a pixel (64 MB); the kit's largest picture
// file is 515 kB.
inline constexpr uint64_t kLargestPictureFile = uint64_t{128} << 20;

// The actor sheet cache: entry k holds the sheet named SheetCacheNames[k] in texture slot 19 + k;
// SheetCacheAges[k] counts the requests since it was last used.
extern std::array<std::string, kSheetCacheEntries + 1> SheetCacheNames;
extern std::array<int, kSheetCacheEntries + 1> SheetCacheAges;

// Reads a stored picture (a game path), restores it and puts it into texture slot 0..200,
// releasing what the slot held. A missing, short or undecodable file, or a slot outside the
// table, leaves the slot as it was and gives false; nothing is raised. Such a file is named on
// stderr with why (the system's or the decoder's reason), once a run however often it is asked for
// (a path without a picture's name, such as "...\.qas" for a message without a face, is not).
bool LoadScrambledTexture(int slot, std::string_view gamePath);
// The same into layer entry 0..4, the same file named on stderr once. A missing, short or
// undecodable file leaves the entry as it was and gives false, and is not read again this run: a
// screen's entry asks for its layers each time. A layer outside 0..4 raises GameError.
// Both loads are for the main thread only, as the set of layer pictures that failed and the
// notices (media/file_notices.h) they keep; only PreparePictures' decoders run on other threads.
bool LoadScrambledLayer(int layer, std::string_view gamePath);
// Makes the actor's body sheet (data\qlcg\ch2\<subCode>1.qas, through the cache) and its
// picture-key sheet (data\bcag\cgb\<weaponCode>.qwn into slot 29 + actor) resident, and sets the
// actor's sheetSlot. An actor whose subCode is "non" has no sheets.
void LoadActorSheets(int actor);
// Loads the actor's body sheet into its sheetSlot.
void LoadActorSheetFile(int actor);

// Pictures made ready before they are needed: a screen's entry prepares what its monsters and
// their spells will show, so that the frame in which one first appears reads and decodes nothing.
// The list given replaces the one before: pictures no longer listed are released unless a slot
// shows them (then the slot keeps them as if loaded there); listed ones already resident in a
// slot are taken over rather than read again. LoadScrambledTexture finds a prepared picture by
// its path (letter case and a leading '\' aside) and stores it into the slot without reading the
// file; a picture another slot already shows is copied. A missing or undecodable file is not
// prepared (its load fails later as it always did). Memory: the listed pictures at most.
void PreparePictures(const std::vector<std::string>& gamePaths);
// How many threads, the calling one among them, decode `pictures` pictures read at once when the
// game may run on `usable` of the machine's `machine` processors (0: not known): three for each
// usable processor (at least one), no more than the machine has (nor fewer than the usable ones)
// and no more than there are pictures.
size_t PictureDecodeThreads(size_t pictures, unsigned usable, unsigned machine);
// True when the texture is a prepared picture (a slot that shows it does not release it).
bool IsPreparedPicture(plat::TextureHandle texture);
// The paths prepared now, in the order given (tests and benchmarks).
std::vector<std::string> PreparedPicturePaths();
// Releases every prepared picture no slot shows and forgets the list (shut-down).
void ReleasePreparedPictures();

// The game path of the picture last loaded under a recorder tag (a texture slot, or a layer
// entry's tag 300 + k); "" for a tag nothing was loaded into. The picture census reads it to name
// the file behind each recorded draw.
const std::string& LoadedPicturePath(int tag);

void ResetPictureLoaderState();

}  // namespace game
