// tests/platform/io_helpers.h: a headless platform with its own empty program folder, and small
// builders for wave files, for the input, sound, music, system and file tests.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/system.h"

namespace iotest {

// The headless platform with a fresh, empty program folder removed again afterwards.
class HeadlessFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::InitPlatform(plat::Backend::Headless));
        std::string pattern = (std::filesystem::temp_directory_path() / "io-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        previousFolder_ = plat::ProgramFolder();
        plat::SetProgramFolder(folder_);
    }
    void TearDown() override {
        plat::ShutdownPlatform();
        plat::SetProgramFolder(previousFolder_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A real path below the program folder ('/' separated, exact spelling).
    std::string real(const std::string& relative) const { return folder_ + "/" + relative; }

    void writeReal(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(real(relative)).parent_path());
        std::ofstream(real(relative), std::ios::binary) << content;
    }

    std::string readReal(const std::string& relative) const {
        std::ifstream in(real(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string folder_;
    std::string previousFolder_;
};

inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A RIFF WAVE file of PCM samples (16-bit samples given as int, 8-bit as 0..255), interleaved.
inline std::vector<uint8_t> MakeWave(int channels, int rate, int bits, const std::vector<int>& samples) {
    std::vector<uint8_t> data;
    for (int s : samples) {
        PutLe(data, static_cast<uint32_t>(s), bits / 8);
    }
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    PutLe(out, static_cast<uint32_t>(36 + data.size() + (data.size() & 1)), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<uint32_t>(channels), 2);
    PutLe(out, static_cast<uint32_t>(rate), 4);
    PutLe(out, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    PutLe(out, static_cast<uint32_t>(channels * bits / 8), 2);
    PutLe(out, static_cast<uint32_t>(bits), 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1) {
        out.push_back(0);
    }
    return out;
}

// Mixes `frames` stereo frames and returns them interleaved.
inline std::vector<int16_t> Mix(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
    plat::MixAudio(out.data(), frames);
    return out;
}

}  // namespace iotest
