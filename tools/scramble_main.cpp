// scramble: turns a picture file into the game's stored form, or a stored file back into the
// picture. Usage: scramble <in> <out>
//   A PNG (by its signature), a JPEG (FF D8) or a TGA (by the extension .tga) is scrambled.
//   A file with a stored-form extension (.qas .qlt .qwn .bak .bbk) that is not already a picture
//   is restored, and the result must be a picture.
// The input is read as the game reads a picture: a pipe is not waited on, and what is no plain
// file or is larger than any picture the game opens is refused unread (status 2, named with why).
// Exit codes: 0 done, 1 bad usage, 2 cannot read or write, 3 not a picture.
#include <cstdio>

#include "kit/scramble_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: scramble <in> <out>\n"
                     "  scrambles a PNG, JPEG or TGA picture into the stored form, or restores a stored\n"
                     "  file (.qas .qlt .qwn .bak .bbk) into the picture it holds\n");
        return 1;
    }
    kit::ScrambleResult result = kit::ScrambleFile(argv[1], argv[2]);
    switch (result.outcome) {
        case kit::ScrambleOutcome::Scrambled:
        case kit::ScrambleOutcome::Restored:
            std::printf("scramble: %s\n", result.message.c_str());
            return 0;
        case kit::ScrambleOutcome::IoError:
            std::fprintf(stderr, "scramble: %s\n", result.message.c_str());
            return 2;
        case kit::ScrambleOutcome::NotAPicture:
            std::fprintf(stderr, "scramble: %s\n", result.message.c_str());
            return 3;
    }
    return 2;
}
