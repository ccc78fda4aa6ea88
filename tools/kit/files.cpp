// kit/files.cpp: file access and manifests of the content-kit builder.
#include <cstdio>
#include <fstream>
#include <system_error>

#include "kit/kit.h"
#include "platform/files.h"

namespace kit {

namespace fs = std::filesystem;

std::optional<std::vector<uint8_t>> TryReadWholeFile(const fs::path& path, uint64_t maxBytes) {
    return plat::ReadFileByRealPath(path.string(), maxBytes);
}

// The reason is fetched from plat::LastFileFault straight after the failed read, before anything
// else can touch a file.
std::vector<uint8_t> ReadWholeFile(const fs::path& path, uint64_t maxBytes) {
    auto bytes = TryReadWholeFile(path, maxBytes);
    if (!bytes) throw KitError("cannot read " + path.string() + ": " + plat::LastFileFault());
    return *bytes;
}

bool WriteIfChanged(const fs::path& path, const std::vector<uint8_t>& bytes, BuildStats& stats) {
    ++stats.filesChecked;
    std::error_code ec;
    // The size is compared first, so a file of another length is rewritten without being read. The
    // error_code overloads do not throw: a failed size query yields the largest uintmax_t, which
    // matches no buffer, and control falls through to the write.
    if (fs::exists(path, ec) && fs::file_size(path, ec) == bytes.size()) {
        // Read no further than the bytes it is to hold: a file that grew meanwhile differs anyway.
        if (auto existing = TryReadWholeFile(path, bytes.size()); existing && *existing == bytes) return false;
    }
    // The result in ec is not looked at here; if the folder could not be made, opening the temp
    // file below fails and that is what gets reported.
    fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    // Appended to the full name, so the temp file lies in the target's own folder and the rename
    // stays within one file system.
    temp += ".kit-tmp";
    {
        // The stream lives in its own block so that it is closed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Tested after the flush, so a failed open, a short write and a full disk all end here.
        // The stream is closed before its file is removed.
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            throw KitError("cannot write " + temp.string());
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw KitError("cannot replace " + path.string());
    }
    ++stats.filesWritten;
    return true;
}

fs::path GamePath(const fs::path& gameFolder, std::string_view windowsPath) {
    fs::path out = gameFolder;
    size_t pos = 0;
    // With "data\qlcg\ic2" (13 characters) the parts start at 0, 5 and 10; the last sets pos to 14
    // and ends the loop. Empty parts are skipped, so a leading or doubled separator adds nothing.
    while (pos <= windowsPath.size()) {
        size_t end = windowsPath.find('\\', pos);
        if (end == std::string_view::npos) end = windowsPath.size();
        if (end > pos) out /= std::string(windowsPath.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

namespace {

// Tabs are left alone because they separate cells; '\r' goes so that CRLF files read the same.
std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \r");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \r");
    return std::string(s.substr(a, b - a + 1));
}

std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> cells;
    size_t pos = 0;
    while (true) {
        size_t end = line.find('\t', pos);
        // Empty cells between tabs are kept, since a cell belongs to its column by index alone.
        cells.push_back(Trim(line.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos)));
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

}  // namespace

Table ReadTable(const fs::path& path) {
    auto bytes = ReadWholeFile(path, kLargestKitSource);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Table table;
    table.file = path.string();
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        if (table.columns.empty()) {
            table.columns = SplitTabs(line);
            continue;
        }
        table.rows.push_back({lineNumber, SplitTabs(line)});
    }
    if (table.columns.empty()) throw KitError(table.file + ": no header line");
    return table;
}

// A "-" counts as missing, like an empty or absent cell. The reference points into the row or at
// kEmpty, so it must not outlive the row.
const std::string& Table::Cell(const Row& row, std::string_view column, bool required) const {
    static const std::string kEmpty;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] != column) continue;
        if (i < row.cells.size() && !row.cells[i].empty() && row.cells[i] != "-") return row.cells[i];
        if (required) Fail(row, "missing value in column '" + std::string(column) + "'");
        return kEmpty;
    }
    if (required) throw KitError(file + ": no column '" + std::string(column) + "' in the header");
    return kEmpty;
}

int Table::IntCell(const Row& row, std::string_view column) const {
    const std::string& s = Cell(row, column);
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(s, &used, 10);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole cell must be consumed: "12px" stops at used 2 of 4 and fails, as does a number
    // outside int.
    if (used != s.size() || used == 0) Fail(row, "column '" + std::string(column) + "': not a whole number: " + s);
    return value;
}

uint32_t Table::HexCell(const Row& row, std::string_view column) const {
    const std::string& s = Cell(row, column);
    size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(s, &used, 16);
    } catch (const std::exception&) {
        used = 0;
    }
    // unsigned long can be 64 bits wide, so the range is checked before narrowing to 32.
    if (used != s.size() || used == 0 || value > 0xFFFFFFFFul) Fail(row, "column '" + std::string(column) + "': not a hex colour: " + s);
    return static_cast<uint32_t>(value);
}

void Table::Fail(const Row& row, const std::string& message) const {
    throw KitError(file + ":" + std::to_string(row.line) + ": " + message);
}

}  // namespace kit
