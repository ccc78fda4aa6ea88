// bench/png_text_chunks.cpp: the time the general PNG decoder (plat::DecodePng, which reads every
// PNG the fast path leaves) takes for an 8 x 8 interlaced picture carrying compressed text: zTXt
// and iTXt chunks before its image data, each about 7.5 kB that inflate to 7.7 MB of text. The
// game shows no text of a picture; the decoder passes over these chunks unread.
//
//   bench_png_text_chunks [runs]
// Rows: the text chunks, the file's bytes, the outcome, the median and the worst of the runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/png_builders.h"
#include "platform/png_picture.h"
#include "platform/texture.h"

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("%-12s %10s  %-9s %12s %12s\n", "text chunks", "bytes", "outcome", "median ms", "worst ms");
    for (const size_t chunks : {size_t{0}, size_t{400}, size_t{1200}}) {
        const std::vector<uint8_t> bytes = pngtest::InterlacedWithTexts(chunks, 7'700'000);
        std::vector<double> ms;
        bool decoded = false;
        std::string why;
        for (int r = 0; r < runs; ++r) {
            const auto start = std::chrono::steady_clock::now();
            decoded = plat::DecodePng(bytes, plat::kPictureColourKey, why).has_value();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-12zu %10zu  %-9s %12.2f %12.2f %s\n", chunks, bytes.size(), decoded ? "decoded" : "refused",
                    ms[ms.size() / 2], ms.back(), decoded ? "" : why.c_str());
    }
    return 0;
}
