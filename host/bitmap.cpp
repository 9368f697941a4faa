#include "host/bitmap.h"

#include "host/regular_file.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <span>

namespace ombrevale {
namespace {

// libpng is used directly: under SDL_image it prints its own errors, and a write that fails goes unnoticed.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;
constexpr png_uint_32 kPngFormat = kLittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr png_uint_32 kLongestSide = 16384;

constexpr std::uint32_t kAlphaBits = 0xff000000;

/// Reads a PNG that is not interlaced, from the top. libpng reports an error by a jump back to the `setjmp`, so the
/// methods that have one keep nothing that needs destroying.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file)
        : file_(isRegularFile(file) ? std::fopen(file.c_str(), "rb") : nullptr)
    {
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    [[nodiscard]] bool start()
    {
        if (!file_ || !info_)
            return false;
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_init_io(png_, file_.get());
        png_set_user_limits(png_, kLongestSide, kLongestSide);
        png_read_info(png_, info_);
        if (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA || png_get_valid(png_, info_, PNG_INFO_tRNS))
            alpha_ = Alpha::Straight;

        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_filler(png_, 0xff, kLittleEndian ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
        kLittleEndian ? png_set_bgr(png_) : png_set_swap_alpha(png_);
        png_read_update_info(png_, info_);
        return png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
    }

    [[nodiscard]] int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    [[nodiscard]] int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }
    [[nodiscard]] Alpha alpha() const { return alpha_; }

    /// The next rows, as many as a bitmap of the picture's width has.
    [[nodiscard]] bool readInto(SDL_Surface& bitmap)
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        for (int y = 0; y < bitmap.h; ++y)
            png_read_row(png_, reinterpret_cast<png_bytep>(rowOf(bitmap, y)), nullptr);
        return true;
    }

private:
    static void giveUp(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void ignore(png_structp, png_const_charp) {}

    Handle<std::FILE, std::fclose> file_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore);
    png_infop info_ = png_create_info_struct(png_);
    Alpha alpha_ = Alpha::None;
};

/// Each colour counts by how visible it is.
std::uint32_t average(const SDL_Surface& bitmap, int left, int top, int side)
{
    const std::uint32_t leastAlpha = isOpaque(bitmap) ? kAlphaBits : 0;
    unsigned alpha = 0, red = 0, green = 0, blue = 0;
    for (int y = top; y < top + side; ++y) {
        for (const std::uint32_t pixel : std::span(rowOf(bitmap, y) + left, side)) {
            const unsigned weight = (pixel | leastAlpha) >> 24;
            alpha += weight;
            red += (pixel >> 16 & 0xff) * weight;
            green += (pixel >> 8 & 0xff) * weight;
            blue += (pixel & 0xff) * weight;
        }
    }
    if (alpha == 0)
        return 0;
    const auto mean = [alpha](unsigned sum) { return (sum + alpha / 2) / alpha; };
    return alpha / (side * side) << 24 | mean(red) << 16 | mean(green) << 8 | mean(blue);
}

/// What stands at the picture's name in the way of a plain file. A link is not: the picture takes its place, and what
/// it points to is left alone.
Written blocking(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    std::error_code unknown;
    switch (fs::symlink_status(file, unknown).type()) {
    case fs::file_type::directory:
        return {.inTheWay = Written::InTheWay::Folder, .where = file};
    case fs::file_type::fifo:
        return {.inTheWay = Written::InTheWay::Fifo, .where = file};
    case fs::file_type::socket:
        return {.inTheWay = Written::InTheWay::Socket, .where = file};
    case fs::file_type::block:
    case fs::file_type::character:
        return {.inTheWay = Written::InTheWay::Device, .where = file};
    default:
        return {};
    }
}

void bleed(SDL_Surface& bitmap)
{
    for (int y = 0; y < bitmap.h; ++y) {
        for (int x = 0; x < bitmap.w; ++x) {
            std::uint32_t& pixel = rowOf(bitmap, y)[x];
            if (pixel & kAlphaBits)
                continue;
            // Alpha is the highest byte, so the greatest pixel is the most visible one.
            std::uint32_t strongest = 0;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.h - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.w - 1); ++column)
                    strongest = std::max(strongest, rowOf(bitmap, row)[column]);
            pixel = strongest & ~kAlphaBits;
        }
    }
}

} // namespace

Surface blankBitmap(int width, int height, Alpha alpha)
{
    const Uint32 format = alpha == Alpha::None ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    Surface bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!bitmap)
        throw std::bad_alloc();
    return bitmap;
}

Surface loadBitmap(const std::filesystem::path& file, const std::function<bool(int width, int height)>& halves)
{
    PngReader png(file);
    if (!png.start())
        return nullptr;
    if (!halves || !halves(png.width(), png.height())) {
        Surface bitmap = blankBitmap(png.width(), png.height(), png.alpha());
        return png.readInto(*bitmap) ? std::move(bitmap) : nullptr;
    }

    // Two rows at a time: a wall at its full size would take twenty megabytes.
    const Surface strip = blankBitmap(png.width(), 2, png.alpha());
    Surface half = blankBitmap(png.width() / 2, png.height() / 2, png.alpha());
    for (int y = 0; y < half->h; ++y) {
        if (!png.readInto(*strip))
            return nullptr;
        for (int x = 0; x < half->w; ++x)
            rowOf(*half, y)[x] = average(*strip, x * 2, 0, 2);
    }
    if (!isOpaque(*half))
        bleed(*half);
    return half;
}

Written saveBitmap(SDL_Surface& bitmap, const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    // A fifo, a socket or a device would be replaced by the rename below, and a folder would refuse it.
    if (const Written inTheWay = blocking(file); inTheWay.inTheWay != Written::InTheWay::Nothing)
        return inTheWay;

    // Written beside the old picture under another name, which it takes only when it is whole: a full disk or a kill
    // halfway leaves the old picture as it was. Whatever was left under that name is removed, and never followed: a
    // link there could lead anywhere, even to the progress file, and a fifo would hold the game.
    fs::path unfinished = file;
    unfinished += "-new";
    if (unlink(unfinished.c_str()) != 0 && errno == EISDIR)
        return {.inTheWay = Written::InTheWay::Folder, .where = unfinished};
    const int created = open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (created < 0)
        return {};
    Handle<std::FILE, std::fclose> out(fdopen(created, "wb"));
    if (!out)
        close(created);

    const Surface withAlpha(SDL_ConvertSurfaceFormat(&bitmap, SDL_PIXELFORMAT_ARGB8888, 0));
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.w),
                  .height = static_cast<png_uint_32>(bitmap.h),
                  .format = kPngFormat};
    bool whole = withAlpha && out && png_image_write_to_stdio(&png, out.get(), 0, withAlpha->pixels, 0, nullptr);
    whole = whole && std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
    whole = out && std::fclose(out.release()) == 0 && whole;
    if (whole && std::rename(unfinished.c_str(), file.c_str()) == 0)
        return {.done = true};
    // A folder may have been put in the picture's place meanwhile.
    const Written failure = blocking(file);
    unlink(unfinished.c_str());
    return failure;
}

Surface shrunk(const SDL_Surface& bitmap, int factor)
{
    Surface result = blankBitmap(bitmap.w / factor, bitmap.h / factor, Alpha::None);
    for (int y = 0; y < result->h; ++y)
        for (int x = 0; x < result->w; ++x)
            rowOf(*result, y)[x] = average(bitmap, x * factor, y * factor, factor);
    return result;
}

} // namespace ombrevale
