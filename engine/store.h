#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ombrevale {

/// Numbers that outlive the process, by key. The game uses it through `KeyValues`.
class Store {
public:
    using Value = std::variant<std::int64_t, double>;

    virtual ~Store() = default;

    /// Sees writes that are not flushed yet. A stored value that is not a number reads as absent.
    [[nodiscard]] virtual std::optional<Value> read(std::string_view key) const = 0;

    virtual void write(std::string_view key, Value value) = 0;

    /// Makes every pending write durable, all of them or none. After a failure they are still pending.
    [[nodiscard]] virtual bool flush() = 0;

    /// What the player should hear of from the latest flush, once: what was done to save after all, or why it failed
    /// when that is not a disk that is full or cannot be written. Empty if there is nothing new.
    [[nodiscard]] virtual std::string takeNews() { return {}; }

    /// Whether the player knows already why the latest flush failed, so that it needs no word.
    [[nodiscard]] virtual bool failureIsExplained() const { return false; }
};

} // namespace ombrevale
