// kit/build.cpp: the whole content kit, in the order a game folder is put together.
#include <SDL_ttf.h>

#include <system_error>

#include "kit/kit.h"
#include "kit/surface.h"
#include "media/device.h"
#include "media/prepared_files.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

// The folders an installation has (the player's save folders and the scratch folders included),
// and the data folders the game reads from. Existing folders and their files are left alone.
constexpr std::string_view kFolders[] = {
    "data\\qlcg\\ch2", "data\\qlcg\\ic2", "data\\qlcg\\ef2", "data\\bcag\\cgb", "data\\def", "data\\mus",
    "data\\stk", "data\\stk\\ef", "fonts", "QLT", "QLT\\MAP", "QLT\\MAP\\dat-1", "QLT\\MAP\\dat1",
    "QLT\\MAP\\dat2", "QLT\\MAP\\dat3", "QLT\\MAP\\dat4", "QLT\\MAP\\dat5", "QLT\\MAP\\dat6",
    "templ\\ic", "templ\\ch", "templ\\ef",
};

// Technique scripts, effect animations and particle files are written by hand as text under
// content/stk/ and copied as they are into data\stk\ (same sub-folders).
void CopyTextSources(const BuildOptions& options, BuildStats& stats) {
    const fs::path source = options.contentFolder / "stk";
    if (!fs::is_directory(source)) return;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".qln" && ext != ".qlf" && ext != ".qlp") continue;
        const fs::path target = options.gameFolder / "data" / "stk" / fs::relative(entry.path(), source);
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (ec) throw KitError("cannot make the folder " + target.parent_path().string() + ": " + ec.message());
        WriteIfChanged(target, ReadWholeFile(entry.path(), game::kLargestTechniqueFile), stats);
    }
}

}  // namespace

std::shared_ptr<const KitFonts> ReadKitFonts(const BuildOptions& options) {
    KitFonts fonts;
    fonts.text = ReadKitFont(options, KitFont::Text);
    fonts.glyph = ReadKitFont(options, KitFont::Glyph);
    return std::make_shared<const KitFonts>(std::move(fonts));
}

void BuildKit(const BuildOptions& given, BuildStats& stats) {
    // The inputs are checked before anything is made: a font or a content folder that cannot be
    // used leaves no half-built game folder behind. Each font is read here, once, and every font
    // the build makes is made from the bytes so read.
    BuildOptions options = given;
    options.fonts = ReadKitFonts(given);
    if (!fs::is_directory(options.contentFolder)) throw KitError("no content folder " + options.contentFolder.string());
    for (std::string_view folder : kFolders) {
        std::error_code ec;
        fs::path path = GamePath(options.gameFolder, folder);
        fs::create_directories(path, ec);
        if (ec) throw KitError("cannot make the folder " + path.string() + ": " + ec.message());
    }
    WriteIfChanged(options.gameFolder / "fonts" / "textfont.ttf", options.fonts->text, stats);
    if (!TTF_WasInit() && TTF_Init() != 0) throw KitError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    BuildPictures(options, stats);
    BuildSounds(options, stats);
    BuildMusic(options, stats);
    CopyTextSources(options, stats);
    BuildTechniques(options, stats);
    TTF_Quit();
}

}  // namespace kit
