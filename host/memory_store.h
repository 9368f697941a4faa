/*
 * Keeps its values in a sorted map that ends with the object; a flush has nothing to save and so
 * cannot fail.
 */
#pragma once

#include "engine/store.h"

#include <map>
#include <string>

namespace ombrevale {

/// A store that keeps nothing beyond its own life.
class MemoryStore : public Store {
public:
    [[nodiscard]] std::optional<Value> read(std::string_view key) const override
    {
        // The map's transparent comparison finds a string_view without building a string for it.
        const auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : std::optional(found->second);
    }

    void write(std::string_view key, Value value) override { values_.insert_or_assign(std::string(key), value); }
    [[nodiscard]] bool flush() override { return true; }

protected:
    using Values = std::map<std::string, Value, std::less<>>;

    Values values_;
};

} // namespace ombrevale
