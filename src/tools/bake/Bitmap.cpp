/*
 * Holds the pixel and file helpers that the baking steps share. Bitmaps are filled by pasting and
 * saved as bare bytes, so their size and channels travel separately in the JSON entry. Failures to
 * read or write become exceptions that name the path.
 */
#include "tools/bake/Bitmap.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Numbers.h"
#include "engine/storage/Files.h"

namespace Quillmere::Bake {

Bitmap Bitmap::Blank(int width, int height, int channels) {
    return {width, height, channels, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels)};
}

// Both bitmaps need the same number of channels, and the target needs room for the rim on every
// side, since nothing here checks bounds.
void Bitmap::Paste(const Bitmap& source, int left, int bottom, int rim) {
    if (source.bytes.empty()) return;
    for (int y = -rim; y < source.height + rim; ++y) {
        // Rows beyond the source repeat its first or last one. As the loop below also widens those
        // rows, the corners of the rim are filled too.
        const int row = Clamp(y, 0, source.height - 1);
        std::copy_n(source.At(0, row), source.width * channels, At(left, bottom + y));
        for (int step = 1; step <= rim; ++step) {
            std::copy_n(source.At(0, row), channels, At(left - step, bottom + y));
            std::copy_n(source.At(source.width - 1, row), channels, At(left + source.width - 1 + step, bottom + y));
        }
    }
}

// In a bitmap 200 wide, 50 columns from 10 on span 0.05 to 0.3.
Rect Bitmap::UvOf(int left, int bottom, int columns, int rows) const {
    const auto uvAt = [this](int x, int y) {
        return Vec2{static_cast<float>(x) / static_cast<float>(width),
                    static_cast<float>(y) / static_cast<float>(height)};
    };
    return {uvAt(left, bottom), uvAt(left + columns, bottom + rows)};
}

Json Bitmap::SaveAsPage(const std::string& outputFolder, const std::string& file) const {
    WriteOutput(outputFolder + "/" + file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return Json::Object({{"file", file}, {"width", width}, {"height", height}, {"channels", channels}});
}

std::uint8_t ToByte(float value) {
    // 0.5 becomes 127.5 + 0.5 = 128.
    return Saturate<int>(Clamp01(value) * UINT8_MAX + 0.5f);
}

Json ToJson(Vec2 point) {
    return Json::Array({point.x, point.y});
}

Json ToJson(const Rect& rect) {
    return Json::Array({rect.min.x, rect.min.y, rect.max.x, rect.max.y});
}

std::string ReadSource(const std::string& path) {
    std::optional<std::string> contents = ReadFile(path);
    if (!contents) throw std::runtime_error("cannot read " + path);
    // Without the move, the text would be copied, since what is returned is part of the optional
    // and not a local variable.
    return std::move(*contents);
}

void WriteOutput(const std::string& path, std::string_view contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors, such as a full disk, that the destructor would
    // swallow.
    if (!(file << contents << std::flush)) throw std::runtime_error("cannot write " + path);
}

} // namespace Quillmere::Bake
