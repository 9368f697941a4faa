#pragma once

#include <functional>
#include <string_view>

namespace ombrevale {

class Host;
class Store;

/// The store as the game sees it. A key that was never written, or whose value does not fit, reads as 0 or false. Every
/// write is flushed at once, unless it is part of a `commit`.
///
/// The player is told of the first flush that fails, unless the store has told them why, and of what the store has to
/// say. Play goes on, and what is pending is saved with the next flush that succeeds.
class KeyValues {
public:
    KeyValues(Store& store, Host& host) : store_(store), host_(host) {}

    [[nodiscard]] int getInt(std::string_view key) const;
    [[nodiscard]] bool getBool(std::string_view key) const { return getInt(key) != 0; }

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    void setFloat(std::string_view key, float value);

    /// Stores all that `writes` writes as one: after a kill it is wholly there or wholly absent. Commits may nest.
    void commit(const std::function<void()>& writes);

    void flush();

private:
    Store& store_;
    Host& host_;
    int openCommits_ = 0;
    bool failureReported_ = false;
};

} // namespace ombrevale
