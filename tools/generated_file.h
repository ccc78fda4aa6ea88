// generated_file.h: reading a source file whole and writing a generated file only when its text
// changes (through a temporary file and a rename, so a failed write never leaves half a file),
// for the build's small generators.
#pragma once
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace gen {

inline bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes `text` to `path` unless the file already holds it; prints why and returns false on failure.
inline bool WriteIfChanged(const char* tool, const std::string& path, const std::string& text) {
    std::string existing;
    if (ReadWholeFile(path, existing) && existing == text) return true;
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", tool, temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot replace %s\n", tool, path.c_str());
        return false;
    }
    return true;
}

}  // namespace gen
