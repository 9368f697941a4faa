/*
 * Answers questions about assets by name and remembers each answer, failures included. The public
 * methods hand `readOnce` their own cache and a reader; the reader throws when the file is
 * unsound, and `readOnce` turns that into a warning and an empty result.
 */
#include "host/file_assets.h"

#include "host/emitter_file.h"
#include "host/regular_file.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace ombrevale {
namespace {

/// Every PNG starts with its signature and the length and name of its header chunk; the width and height follow.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::uint32_t kLongestSide = 16384;

// The highest byte comes first: 0, 0, 4, 0 make 1024. Each call moves the stream on by four bytes,
// so the width must be read before the height.
std::uint32_t readSide(std::istream& in)
{
    std::uint32_t pixels = 0;
    for (int byte = 0; byte < 4; ++byte)
        pixels = pixels << 8 | static_cast<std::uint8_t>(in.get());
    // Reading past the end puts the stream in a failed state, so a file cut short is caught here
    // too.
    if (!in || pixels == 0 || pixels > kLongestSide)
        throw std::runtime_error("its size makes no sense");
    return pixels;
}

Size readPictureSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string start(kPngStart.size(), '\0');
    if (!in.read(start.data(), std::ssize(start)) || start != kPngStart)
        throw std::runtime_error("it is not a PNG picture");
    const auto width = static_cast<float>(readSide(in));
    const auto height = static_cast<float>(readSide(in));
    return {width / Assets::kPixelsPerPoint, height / Assets::kPixelsPerPoint};
}

} // namespace

std::optional<Size> FileAssets::pictureSize(std::string_view name)
{
    return readOnce(sizes_, name, readPictureSize);
}

std::optional<EmitterSettings> FileAssets::emitterSettings(std::string_view name)
{
    return readOnce(emitters_, name, readEmitterFile);
}

template <class T>
std::optional<T> FileAssets::readOnce(Cache<T>& cache, std::string_view name, T (*read)(const std::filesystem::path&))
{
    if (const auto known = cache.find(name); known != cache.end())
        return known->second;

    // The empty entry goes in before the file is looked at. Whatever fails below leaves it there,
    // and the next call returns it without another warning.
    std::optional<T>& result = cache[std::string(name)];
    const std::filesystem::path file = folder_ / name;
    try {
        if (!std::filesystem::exists(file))
            warn_(fmt::format("{} is missing", name));
        else if (!isRegularFile(file))
            warn_(fmt::format("{} is damaged: it is no plain file", name));
        else
            result = read(file);
    } catch (const std::runtime_error& error) {
        // Errors from the file system are `std::runtime_error`s as well, so a failing `exists`
        // also ends here.
        warn_(fmt::format("{} is damaged: {}", name, error.what()));
    }
    return result;
}

} // namespace ombrevale
