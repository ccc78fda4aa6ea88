// kitbuild: builds the stand-in content kit into a game folder.
// Usage: kitbuild --content <content folder> --out <game folder> [--font <ipam.ttf>]
//                 [--glyph-font <ipag.ttf>] [--labelled]
//                 [--contact-sheets <folder>]
// --labelled draws every picture as outlined, numbered cells with its file name (for checking
// which cell the game drew); --contact-sheets also writes one review sheet per picture kind.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "kit/kit.h"

int main(int argc, char** argv) {
    kit::BuildOptions options;
    options.fontFile = GAME_TEXT_FONT_PATH;
    options.glyphFontFile = GAME_GLYPH_FONT_PATH;
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--content") == 0 && hasValue) {
            options.contentFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            options.gameFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--font") == 0 && hasValue) {
            options.fontFile = argv[++i];
        } else if (std::strcmp(argv[i], "--glyph-font") == 0 && hasValue) {
            options.glyphFontFile = argv[++i];
        } else if (std::strcmp(argv[i], "--labelled") == 0) {
            options.labelled = true;
        } else if (std::strcmp(argv[i], "--contact-sheets") == 0 && hasValue) {
            options.contactFolder = argv[++i];
        } else {
            std::fprintf(stderr, "usage: kitbuild --content <content folder> --out <game folder> [--font <font file>] "
                                 "[--glyph-font <font file>] [--labelled] "
                                 "[--contact-sheets <folder>]\n");
            return 2;
        }
    }
    if (options.contentFolder.empty() || options.gameFolder.empty()) {
        std::fprintf(stderr, "kitbuild: --content and --out are required\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    kit::BuildStats stats;
    try {
        kit::BuildKit(options, stats);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kitbuild: %s\n", e.what());
        return 1;
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("kitbuild: %d files checked, %d written, %lld ms\n", stats.filesChecked, stats.filesWritten,
                static_cast<long long>(ms));
    return 0;
}
