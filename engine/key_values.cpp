/*
 * Reads and writes single values in the store, and decides when they are flushed and what the
 * player is told about it.
 */
#include "engine/key_values.h"

#include "engine/host.h"
#include "engine/store.h"

#include <utility>

namespace ombrevale {

int KeyValues::getInt(std::string_view key) const
{
    const std::optional<Store::Value> value = store_.read(key);
    // 3000000000 does not fit an int and reads as 0, as does a value held as another type.
    const std::int64_t* number = value ? std::get_if<std::int64_t>(&*value) : nullptr;
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : 0;
}

void KeyValues::setInt(std::string_view key, int value)
{
    store_.write(key, std::int64_t{value});
    flush();
}

void KeyValues::setFloat(std::string_view key, float value)
{
    store_.write(key, double{value});
    flush();
}

void KeyValues::commit(const std::function<void()>& writes)
{
    // With two commits open, the inner one brings the count back to 1 and its flush returns; the
    // outer one flushes.
    ++openCommits_;
    writes();
    --openCommits_;
    flush();
}

void KeyValues::flush()
{
    if (openCommits_ > 0)
        return;
    const bool flushed = store_.flush();
    // News takes the place of the general message and leaves failureReported_ as it was.
    if (const std::string news = store_.takeNews(); !news.empty())
        host_.showMessageBox(flushed ? "Oh dear!" : "Progress not saved", news);
    else if (!flushed && !store_.failureIsExplained() && !std::exchange(failureReported_, true))
        host_.showMessageBox("Progress not saved",
                             "The disk is full or the data folder cannot be written.\n"
                             "You can play on: your progress is saved as soon as that works again.");
}

} // namespace ombrevale
