// kit/sounds.cpp: the stand-in sound effects. Each name of content/sounds.tsv becomes a short
// RIFF WAVE (22050 Hz, mono, 16-bit) synthesized by its family (the waveform and envelope); the
// name's hash picks the pitch, so two sounds of one family are still told apart.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/kit.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2.0 * std::numbers::pi;

struct Noise {
    uint32_t state;
    double Next() {  // uniform in [-1, 1)
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
};

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A chunk's four-letter tag.
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<uint8_t>(c));
}

std::vector<uint8_t> Wave(const std::vector<double>& samples) {
    std::vector<uint8_t> out;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.reserve(44 + size_t{dataBytes});
    PutTag(out, "RIFF");
    PutLe(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);          // PCM
    PutLe(out, 1, 2);          // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);  // bytes per second
    PutLe(out, 2, 2);          // block align
    PutLe(out, 16, 2);         // bits per sample
    PutTag(out, "data");
    PutLe(out, dataBytes, 4);
    for (double v : samples) {
        auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 30000.0));
        PutLe(out, static_cast<uint16_t>(s), 2);
    }
    return out;
}

}  // namespace

std::vector<uint8_t> SynthesizeSound(std::string_view name, std::string_view family) {
    const uint32_t hash = NameHash(name);
    const double variation = static_cast<double>(hash % 1000) / 1000.0;  // 0..1, per name
    Noise noise{hash | 1u};
    std::vector<double> out;
    auto length = [](double seconds) { return static_cast<size_t>(seconds * kRate); };
    double phase = 0.0, phase2 = 0.0, low = 0.0;

    if (family == "hit") {  // a thump with a noisy crack
        const double f0 = 90.0 + 90.0 * variation;
        out.resize(length(0.18));
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            phase += kTau * f0 * (1.0 - t * 2.5) / kRate;
            out[i] = (0.7 * std::sin(phase) + 0.5 * noise.Next() * std::exp(-t * 40.0)) * std::exp(-t * 18.0);
        }
    } else if (family == "swing") {  // a whoosh: band of noise sweeping up then down
        out.resize(length(0.22));
        const double centre = 0.05 + 0.1 * variation;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate / 0.22;
            double k = centre + 0.25 * std::sin(std::numbers::pi * t);
            low += k * (noise.Next() - low);
            out[i] = 1.6 * low * std::sin(std::numbers::pi * t);
        }
    } else if (family == "voice") {  // a vowel-like saw with vibrato, gliding down
        const double f0 = 170.0 + 230.0 * variation;
        out.resize(length(0.34));
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            double f = f0 * (1.0 - 0.35 * t) * (1.0 + 0.03 * std::sin(kTau * 6.0 * t));
            phase += f / kRate;
            double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
            phase2 += kTau * f * 3.0 / kRate;
            double env = std::min(1.0, t * 40.0) * std::exp(-t * 5.0);
            out[i] = (0.45 * saw + 0.3 * std::sin(phase2)) * env;
        }
    } else if (family == "step") {  // a short low tap
        const double f0 = 60.0 + 80.0 * variation;
        out.resize(length(0.07));
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            phase += kTau * f0 / kRate;
            low += 0.2 * (noise.Next() - low);
            out[i] = (0.6 * std::sin(phase) + 0.8 * low) * std::exp(-t * 60.0);
        }
    } else if (family == "menu") {  // a clean square blip
        const double f0 = 600.0 + 700.0 * variation;
        out.resize(length(0.08));
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            phase += f0 / kRate;
            out[i] = ((phase - std::floor(phase)) < 0.5 ? 0.35 : -0.35) * std::exp(-t * 30.0);
        }
    } else if (family == "chime") {  // a rising three-note arpeggio of sines
        const double f0 = 440.0 * std::pow(2.0, std::floor(variation * 12.0) / 12.0);
        out.resize(length(0.45));
        const double steps[] = {1.0, 1.2599, 1.4983};
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            int note = std::min(2, static_cast<int>(t / 0.08));
            double tn = t - 0.08 * note;
            phase += kTau * f0 * steps[note] / kRate;
            out[i] = 0.5 * std::sin(phase) * std::exp(-tn * 8.0) * std::min(1.0, tn * 200.0);
        }
    } else if (family == "ambient") {  // a two-second loop of filtered noise, swelling twice
        out.resize(length(2.0));
        const double k = 0.03 + 0.1 * variation;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            low += k * (noise.Next() - low);
            out[i] = 1.5 * low * (0.6 + 0.4 * std::sin(kTau * t));  // one swell a second: loops cleanly
        }
    } else if (family == "effect") {  // a sine sweep, up or down by the name
        const double f0 = 200.0 + 600.0 * variation;
        const double direction = (hash & 1u) ? 1.0 : -0.6;
        out.resize(length(0.3));
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            phase += kTau * f0 * (1.0 + direction * t * 2.0) / kRate;
            out[i] = 0.5 * std::sin(phase) * std::exp(-t * 6.0) * std::min(1.0, t * 300.0);
        }
    } else {
        throw KitError("unknown sound family '" + std::string(family) + "'");
    }
    // A few samples of fade at the end, so a sound never stops on a click (loops end near 0 too).
    for (size_t i = 0; i < std::min<size_t>(64, out.size()); ++i) out[out.size() - 1 - i] *= static_cast<double>(i) / 64.0;
    return Wave(out);
}

void BuildSounds(const BuildOptions& options, BuildStats& stats) {
    Table table = ReadTable(options.contentFolder / "sounds.tsv");
    std::vector<std::string> seen;
    for (const auto& row : table.rows) {
        const std::string& name = table.Cell(row, "name");
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The game finds files with letter case ignored, so two names differing only in case clash.
        if (std::find(seen.begin(), seen.end(), lower) != seen.end()) table.Fail(row, "'" + name + "' is listed twice");
        seen.push_back(lower);
        auto bytes = SynthesizeSound(name, table.Cell(row, "family"));
        WriteIfChanged(options.gameFolder / "data" / "def" / (name + ".qlw"), bytes, stats);
    }
}

}  // namespace kit
