/*
 * Keeps images by id, with workers decoding the picture files and the painter making the images.
 * An entry can hold an old image and a pending decode together, so a change of coarseness leaves
 * no gap; finishDecoding is the one place where a decoded result replaces the image.
 */
#include "host/textures.h"

#include "host/bitmap.h"

#include <fmt/core.h>

#include <utility>

namespace ombrevale {
namespace {

constexpr int kLargePicturePixels = 768 * 768;

SharedSurface decode(const std::filesystem::path& file, bool coarse, int longestSide)
{
    return loadBitmap(file, [=](int width, int height) {
        return (coarse && width * height >= kLargePicturePixels) || std::max(width, height) > longestSide;
    });
}

} // namespace

Textures::Textures(Painter& painter, std::filesystem::path folder, Warn warn, unsigned workers)
    : painter_(painter), folder_(std::move(folder)), warn_(std::move(warn)), longestSide_(painter.longestSide()),
      workers_(workers)
{
}

TextureId Textures::add(std::string_view picture)
{
    startDecoding(entries_[++lastId_] = {.picture = std::string(picture)});
    return lastId_;
}

TextureId Textures::add(SharedSurface pixels)
{
    // Not large, so setCoarse never tries to decode an entry that has no picture file.
    entries_[++lastId_] = {.image = painter_.imageOf(std::move(pixels)), .large = false};
    return lastId_;
}

bool Textures::ready(TextureId id) const
{
    const Entry& entry = entries_.at(id);
    return entry.image || !entry.decoding || entry.decoding->ready();
}

const ImagePtr& Textures::get(TextureId id)
{
    Entry& entry = entries_.at(id);
    // An old image is returned even if its replacement is ready; loadOneAhead and loadAll are what
    // swap it in.
    if (!entry.image && entry.decoding)
        finishDecoding(entry);
    return entry.image;
}

void Textures::loadAll()
{
    // In the workers' order, so that decoded pictures do not pile up.
    for (auto& [id, entry] : entries_)
        if (entry.decoding)
            finishDecoding(entry);
}

void Textures::loadOneAhead()
{
    const auto finished = std::ranges::find_if(
        entries_, [](const auto& entry) { return entry.second.decoding && entry.second.decoding->ready(); });
    if (finished != entries_.end())
        finishDecoding(finished->second);
}

void Textures::setCoarse(bool coarse)
{
    if (std::exchange(coarse_, coarse) == coarse)
        return;
    for (auto& [id, entry] : entries_)
        if (entry.large)
            startDecoding(entry);
}

void Textures::startDecoding(Entry& entry)
{
    // The job holds copies of these values, so a worker never reads this object's members.
    // Overwriting an earlier pending result lets go of it, and its job is then skipped if it has
    // not begun.
    entry.decoding = workers_.prefetch(std::bind_front(decode, folder_ / entry.picture, coarse_, longestSide_));
}

void Textures::finishDecoding(Entry& entry)
{
    const SharedSurface pixels = entry.decoding->get();
    entry.image = pixels ? painter_.imageOf(pixels) : nullptr;
    // A halved picture has a quarter of the pixels, so the bar is a quarter too: 1024 by 1024 kept
    // as 512 by 512 still counts as large, and is decoded again when the view changes back.
    entry.large = pixels && pixels->w * pixels->h >= kLargePicturePixels / 4;
    entry.decoding.reset();
    if (!entry.image && warnedOf_.insert(entry.picture).second)
        warn_(fmt::format("{} is damaged: it cannot be decoded", entry.picture));
}

} // namespace ombrevale
