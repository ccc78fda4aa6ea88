// Stored pictures into slots and layers, and the actor sheet cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "base/scramble.h"
#include "field/actors.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "media_fixture.h"
#include "platform/files.h"
#include "platform/texture.h"
#include "support/numbered_name.h"
#include "support/stderr_watch.h"

namespace {

using mediatest::MediaTest;

std::vector<uint8_t> ReadKitFile(const char* gamePath) {
    std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(gamePath, game::kLargestPictureFile);
    EXPECT_TRUE(bytes.has_value()) << gamePath;
    return bytes.value_or(std::vector<uint8_t>{});
}

using PictureLoader = MediaTest;

TEST_F(PictureLoader, StoredPictureLoadsAsThePlainPicture) {
    // The kit's stored cursor sheet, restored by hand, is the plain picture.
    std::vector<uint8_t> plain = ReadKitFile("data\\qlcg\\ic2\\cur.qas");
    base::ToggleScramble(plain);
    const plat::TextureHandle reference = plat::CreateTextureFromImage(plain, plat::kPictureColourKey);
    ASSERT_NE(reference, 0);

    ASSERT_TRUE(game::LoadScrambledTexture(18, "data\\qlcg\\ic2\\cur.qas"));
    EXPECT_EQ(plat::GetTextureTag(game::Textures[18]), 18);
    EXPECT_EQ(plat::ReadTexturePixels(game::Textures[18]), plat::ReadTexturePixels(reference));

    // Scrambling a plain picture with the routine gives a file that loads the same again.
    std::vector<uint8_t> stored = plain;
    base::ToggleScramble(stored);
    ASSERT_TRUE(plat::WriteGameFileAtomic("templ\\ic\\again.qas", stored));
    ASSERT_TRUE(game::LoadScrambledTexture(20, "templ\\ic\\again.qas"));
    EXPECT_EQ(plat::ReadTexturePixels(game::Textures[20]), plat::ReadTexturePixels(reference));
}

// A picture that cannot be loaded leaves its slot as it was, and the game goes on; it is named on
// stderr, its real path and why, the first time only (a panel asks for its picture at every render).
TEST_F(PictureLoader, BadPictureFilesLeaveTheSlotAsItWasAndAreNamedOnce) {
    ASSERT_TRUE(game::LoadScrambledTexture(1, "data\\qlcg\\ch2\\title.qlt"));
    const plat::TextureHandle before = game::Textures[1];
    const std::vector<uint8_t> stored = ReadKitFile("data\\qlcg\\ch2\\title.qlt");
    ASSERT_GT(stored.size(), 300u);
    ASSERT_TRUE(plat::WriteGameFileAtomic("templ\\ic\\empty.qlt", std::vector<uint8_t>{}));
    ASSERT_TRUE(plat::WriteGameFileAtomic("templ\\ic\\short.qlt", std::vector<uint8_t>(stored.begin(), stored.begin() + 100)));
    ASSERT_TRUE(plat::WriteGameFileAtomic("templ\\ic\\plain.qlt", std::string("this is no picture at all")));
    std::vector<uint8_t> garbled = stored;
    for (size_t i = 0; i < 64; ++i) garbled[i] = static_cast<uint8_t>(i * 37);
    ASSERT_TRUE(plat::WriteGameFileAtomic("templ\\ic\\garbled.qlt", garbled));
    // A run-length TGA of 99 bytes claiming 4096 x 4096 pixels, stored as the game stores pictures.
    std::vector<uint8_t> huge = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0x10, 32, 0x28};
    huge.resize(99, 0xFF);
    base::ToggleScramble(huge);
    ASSERT_TRUE(plat::WriteGameFileAtomic("templ\\ic\\huge.qlt", huge));
    std::filesystem::create_directories(*plat::ResolveGamePath("templ\\ic\\folder.qlt"));

    struct Case { const char* path; const char* why; } cases[] = {
        {"data\\qlcg\\ch2\\nosuch.qlt", "No such file or directory"},
        {"templ\\ic\\empty.qlt", "the file is empty"},
        {"templ\\ic\\short.qlt", "no picture size can be read from its header"},   // a JPEG cut before its frame
        {"templ\\ic\\plain.qlt", "it claims more than the 4096 x 4096 pixels the game takes"},
        {"templ\\ic\\garbled.qlt", "it claims more than the 4096 x 4096 pixels the game takes"},
        {"templ\\ic\\huge.qlt", "its 99 bytes cannot hold the 4096 x 4096 pixels it claims"},
        {"templ\\ic\\folder.qlt", "a folder stands in place of the file"},
        {"..\\outside.qlt", "not a path inside the game folder"},
    };
    for (int round = 0; round < 3; ++round) {
        testsupport::StderrWatch watch;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            EXPECT_FALSE(game::LoadScrambledTexture(1, c.path));
            EXPECT_EQ(game::Textures[1], before);
            EXPECT_TRUE(plat::TextureExists(before));
        }
        const std::string said = watch.Take();
        if (round > 0) {
            EXPECT_EQ(said, "") << "said once only";
            continue;
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            const std::string shown = plat::ResolveGamePath(c.path).value_or(c.path);
            const size_t at = said.find("The picture " + shown + " could not be loaded (" + c.why);
            ASSERT_NE(at, std::string::npos) << said;
            EXPECT_EQ(said.find("The picture " + shown + " ", at + 1), std::string::npos) << said;
        }
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), static_cast<long>(std::size(cases))) << said;
    }
    // A slot outside the table is refused quietly, and so is a path that names no picture (a
    // message without a face asks for "<folder>\.qas").
    testsupport::StderrWatch watch;
    EXPECT_FALSE(game::LoadScrambledTexture(201, "data\\qlcg\\ch2\\title.qlt"));
    EXPECT_FALSE(game::LoadScrambledTexture(-1, "data\\qlcg\\ch2\\title.qlt"));
    EXPECT_FALSE(game::LoadScrambledTexture(1, "data\\qlcg\\ch2\\.qas"));
    EXPECT_EQ(watch.Take(), "");
}

// A layer picture that cannot be loaded leaves the layer as it was; it is named on stderr once,
// its real path and why, and not read again (a screen's entry asks for its layers each time).
TEST_F(PictureLoader, LayerPicturesThatFailAreNamedAndReadOnce) {
    ASSERT_TRUE(game::LoadScrambledLayer(2, "data\\qlcg\\ic2\\kaiwa3.qas"));
    const plat::TextureHandle layer = game::LayerTextures[2];
    ASSERT_NE(layer, 0);
    EXPECT_EQ(plat::GetTextureTag(layer), game::kLayerTextureTagBase + 2);
    // The kit's window sheet with one bit of its image data flipped.
    std::vector<uint8_t> damaged = ReadKitFile("data\\qlcg\\ic2\\kaiwa3.qas");
    ASSERT_GT(damaged.size(), 1000u);
    damaged[damaged.size() / 2] ^= 0x01;
    ASSERT_TRUE(plat::WriteGameFileAtomic("templ\\ic\\damaged.bbk", damaged));

    // Each asked for as named and as the same file written otherwise (letter case, a leading '\').
    struct Case { const char* path; const char* otherwise; const char* why; } cases[] = {
        {"data\\bcag\\cgb\\nosuch.bak", "\\DATA\\bcag\\CGB\\NoSuch.bak", "No such file or directory"},
        {"templ\\ic\\damaged.bbk", "\\TEMPL\\ic\\Damaged.BBK",
         "its IDAT chunk is damaged: its checksum does not match"},
    };
    recorder().clear();
    testsupport::StderrWatch watch;
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            EXPECT_FALSE(game::LoadScrambledLayer(2, c.path));
            EXPECT_FALSE(game::LoadScrambledLayer(2, c.otherwise));
            EXPECT_EQ(game::LayerTextures[2], layer);
        }
    }
    const std::string said = watch.Take();
    EXPECT_EQ(FileReads(), static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ReadsOf(c.path), 1);
        const std::string line =
            "The picture " + plat::ResolveGamePath(c.path).value() + " could not be loaded (" + c.why + "): it is left out.\n";
        EXPECT_NE(said.find(line), std::string::npos) << said;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), static_cast<long>(std::size(cases))) << said;
    EXPECT_EQ(said.find('\\'), std::string::npos) << said;
    EXPECT_THROW(game::LoadScrambledLayer(5, "data\\qlcg\\ic2\\kaiwa3.qas"), base::GameError);

    ASSERT_TRUE(game::LoadScrambledLayer(2, "data\\qlcg\\ic2\\cur.qas"));
    EXPECT_FALSE(plat::TextureExists(layer));   // replacing releases the old picture
}

// Pictures prepared ahead load into a slot without a read, each slot with a texture of its own;
// a new list lets go of what it no longer names (a slot showing one keeps it), takes over what a
// slot already shows, and skips what cannot be read.
TEST_F(PictureLoader, PreparedPicturesLoadWithoutReadingAndOnlyTheListStays) {
    const char* kCursors = "data\\qlcg\\ic2\\cur.qas";
    const char* kWindow = "data\\qlcg\\ic2\\kaiwa3.qas";
    const char* kIcons = "data\\qlcg\\ic2\\stsicon.qas";
    std::vector<uint8_t> plain = ReadKitFile(kCursors);
    base::ToggleScramble(plain);
    const plat::TextureHandle reference = plat::CreateTextureFromImage(plain, plat::kPictureColourKey);
    ASSERT_NE(reference, 0);

    recorder().clear();
    game::PreparePictures({kCursors, kWindow, "data\\qlcg\\ch2\\nosuch1.qas"});
    EXPECT_EQ(ReadsOf(kCursors), 1);
    EXPECT_EQ(ReadsOf(kWindow), 1);
    EXPECT_EQ(game::PreparedPicturePaths(), (std::vector<std::string>{kCursors, kWindow}));

    recorder().clear();
    ASSERT_TRUE(game::LoadScrambledTexture(20, kCursors));
    ASSERT_TRUE(game::LoadScrambledTexture(21, "\\DATA\\QLCG\\IC2\\CUR.QAS"));
    EXPECT_EQ(FileReads(), 0);
    EXPECT_NE(game::Textures[20], game::Textures[21]);   // the second slot has a copy
    EXPECT_EQ(plat::GetTextureTag(game::Textures[20]), 20);
    EXPECT_EQ(plat::GetTextureTag(game::Textures[21]), 21);
    EXPECT_EQ(plat::ReadTexturePixels(game::Textures[20]), plat::ReadTexturePixels(reference));
    EXPECT_EQ(plat::ReadTexturePixels(game::Textures[21]), plat::ReadTexturePixels(reference));
    EXPECT_EQ(game::LoadedPicturePath(20), kCursors);

    // The next list: the window stays without a read, the icons come; the cursors go from the
    // list but slot 20 still shows them, until the slot moves on.
    const plat::TextureHandle cursors = game::Textures[20];
    recorder().clear();
    game::PreparePictures({kWindow, kIcons});
    EXPECT_EQ(ReadsOf(kWindow), 0);
    EXPECT_EQ(ReadsOf(kIcons), 1);
    EXPECT_TRUE(plat::TextureExists(cursors));
    EXPECT_FALSE(game::IsPreparedPicture(cursors));
    ASSERT_TRUE(game::LoadScrambledTexture(20, kIcons));
    EXPECT_FALSE(plat::TextureExists(cursors));
    // A prepared picture a slot moves away from stays prepared.
    const plat::TextureHandle icons = game::Textures[20];
    ASSERT_TRUE(game::LoadScrambledTexture(20, kWindow));
    EXPECT_TRUE(plat::TextureExists(icons));
    EXPECT_EQ(FileReads(), 1);

    // A picture a slot shows already is taken over, not read again.
    recorder().clear();
    game::PreparePictures({kCursors});
    EXPECT_EQ(FileReads(), 0);
    EXPECT_TRUE(game::IsPreparedPicture(game::Textures[21]));
    EXPECT_FALSE(plat::TextureExists(icons));   // neither listed nor shown: released

    // Letting go of everything keeps what the slots show.
    game::ReleasePreparedPictures();
    EXPECT_TRUE(game::PreparedPicturePaths().empty());
    EXPECT_TRUE(plat::TextureExists(game::Textures[20]));
    EXPECT_TRUE(plat::TextureExists(game::Textures[21]));
}

// A PNG's chunk checksum (CRC-32 of its type and body).
uint32_t ChunkCrc(const uint8_t* typeAndBody, size_t length) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= typeAndBody[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A prepared picture that its decode finds damaged beyond any decoder (whole and of the common
// form, but its image data ends before the rows its header claims) is decoded once: it is not
// prepared, and not decoded a second time on the main thread. Its load names it as any damaged
// picture.
TEST_F(PictureLoader, APreparedPictureFoundDamagedIsDecodedOnce) {
    // The kit's cursor sheet with its header claiming one row more than its image data holds.
    std::vector<uint8_t> picture = ReadKitFile("data\\qlcg\\ic2\\cur.qas");
    base::ToggleScramble(picture);
    ASSERT_GT(picture.size(), 33u);
    ASSERT_EQ(std::string(picture.begin() + 12, picture.begin() + 16), "IHDR");
    const uint32_t height = uint32_t{picture[20]} << 24 | uint32_t{picture[21]} << 16 | uint32_t{picture[22]} << 8 | picture[23];
    PutBigEndian(picture, 20, height + 1);
    PutBigEndian(picture, 29, ChunkCrc(&picture[12], 17));
    base::ToggleScramble(picture);
    ASSERT_TRUE(plat::WriteGameFileAtomic("templ\\ic\\short.qas", picture));

    // A picture refused on the main thread leaves its words there: a second decode of this one
    // would leave its own.
    ASSERT_EQ(plat::CreateTextureFromImage(std::vector<uint8_t>{1, 2, 3}, plat::kPictureColourKey), 0);
    const std::string before = plat::LastPictureFault();
    game::PreparePictures({"templ\\ic\\short.qas"});
    EXPECT_TRUE(game::PreparedPicturePaths().empty());
    EXPECT_EQ(plat::LastPictureFault(), before);

    testsupport::StderrWatch watch;
    EXPECT_FALSE(game::LoadScrambledTexture(20, "templ\\ic\\short.qas"));
    const std::string said = watch.Take();
    EXPECT_NE(said.find("(its image data ends before the "), std::string::npos) << said;
}

TEST(PictureDecodeThreads, ThreeForEachUsableProcessorWithinTheMachineAndThePictures) {
    struct Case {
        size_t pictures;
        unsigned usable, machine;
        size_t threads;
    };
    const Case cases[] = {
        {21, 2, 8, 6},    // two of eight processors: three for each
        {21, 1, 8, 3},
        {21, 2, 64, 6},   // a bigger machine adds nothing
        {21, 4, 8, 8},    // twelve wanted, the machine has eight
        {21, 8, 8, 8},
        {21, 2, 0, 2},    // the machine's count unknown: the usable processors
        {21, 0, 8, 3},    // a usable count of none is taken as one
        {4, 2, 8, 4},     // no more than there are pictures
        {1, 8, 8, 1},
        {0, 2, 8, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::PictureDecodeThreads(c.pictures, c.usable, c.machine), c.threads)
            << c.pictures << " pictures, " << c.usable << " of " << c.machine << " processors";
    }
}

class ActorSheets : public MediaTest {
protected:
    // Actor 1 asks for sheet `name`; returns the texture slot it was given.
    int Request(int actor, const std::string& name) {
        game::Actors[actor].subCode = name;
        game::Actors[actor].weaponCode = "W000";
        game::LoadActorSheets(actor);
        return game::Actors[actor].sheetSlot;
    }
    static std::string SheetPath(const std::string& name) { return "data\\qlcg\\ch2\\" + name + "1.qas"; }
    // Fills the cache with sheets s1..s8 in entries 1..8.
    void FillCache() {
        for (int i = 1; i <= 8; ++i) {
            ASSERT_EQ(Request(1, testsupport::NumberedName("s", i)), 19 + i);
        }
        recorder().clear();
    }
};

TEST_F(ActorSheets, NinthSheetReplacesTheOldestEntry) {
    FillCache();
    EXPECT_EQ(Request(1, "s9"), 20);   // s1 was used longest ago
    EXPECT_EQ(ReadsOf(SheetPath("s9")), 1);
    EXPECT_EQ(game::SheetCacheNames[1], "s9");
    EXPECT_EQ(Request(1, "s10"), 21);  // then s2
    // A sheet still in the cache costs no read.
    recorder().clear();
    EXPECT_EQ(Request(1, "s5"), 24);
    EXPECT_EQ(FileReads(), 0);
}

TEST_F(ActorSheets, SheetOfAPresentMonsterIsNeverReplaced) {
    FillCache();
    // A monster on screen shows s1, the oldest sheet: the next one goes into s2's entry.
    game::Actors[7].state = 1;
    game::Actors[7].subCode = "s1";
    EXPECT_EQ(Request(1, "s9"), 21);
    EXPECT_EQ(game::SheetCacheNames[1], "s1");
    EXPECT_EQ(game::SheetCacheNames[2], "s9");
    // Skipping s1 restarted its age: the next sheet replaces s3, now the oldest.
    game::Actors[7].state = 0;
    EXPECT_EQ(Request(1, "s10"), 22);
    EXPECT_EQ(game::SheetCacheNames[1], "s1");
}

TEST_F(ActorSheets, SameSheetTwiceLoadsOnce) {
    game::Actors[5].state = 1;
    game::Actors[6].state = 1;
    const int first = Request(5, "zgob");
    const int second = Request(6, "zgob");
    EXPECT_EQ(first, second);
    EXPECT_EQ(ReadsOf(SheetPath("zgob")), 1);
}

TEST_F(ActorSheets, NonActorsGetNoSheets) {
    game::Actors[8].subCode = "non";
    game::Actors[8].weaponCode = "WB00";
    game::Actors[8].sheetSlot = 0;
    game::LoadActorSheets(8);
    EXPECT_EQ(game::Actors[8].sheetSlot, 0);
    EXPECT_EQ(FileReads(), 0);
    EXPECT_EQ(game::Textures[37], 0);
}

TEST_F(ActorSheets, PictureKeySheetGoesToTheActorsOwnSlot) {
    game::Actors[6].subCode = "zgob";
    game::Actors[6].weaponCode = "WB00";
    game::LoadActorSheets(6);
    EXPECT_EQ(ReadsOf("data\\bcag\\cgb\\WB00.qwn"), 1);
    ASSERT_NE(game::Textures[35], 0);
    EXPECT_EQ(plat::GetTextureTag(game::Textures[35]), 35);

    recorder().clear();
    game::Actors[6].weaponCode = "W000";   // none
    game::LoadActorSheets(6);
    EXPECT_EQ(FileReads(), 0);
}

TEST_F(ActorSheets, MonstersWithoutASheetNameDoNotHoldTheCache) {
    // Present bodies whose sheet name is empty must not make the free entries look in use: the
    // request finishes and takes the first entry.
    for (int s = 5; s <= 10; ++s) {
        game::Actors[s].state = 1;
        game::Actors[s].subCode = "";
    }
    EXPECT_EQ(Request(1, "abc"), 20);
    EXPECT_EQ(ReadsOf(SheetPath("abc")), 1);
}

TEST_F(ActorSheets, ActorOutsideTheTableRaises) {
    EXPECT_THROW(game::LoadActorSheets(16), base::GameError);
    EXPECT_THROW(game::LoadActorSheets(-1), base::GameError);
}

}  // namespace
