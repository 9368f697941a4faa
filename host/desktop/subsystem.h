#pragma once

#include <SDL.h>

namespace ombrevale {

/// Keeps a part of SDL running, if it could be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 part);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

    [[nodiscard]] bool running() const { return running_; }

private:
    Uint32 part_;
    bool running_;
};

} // namespace ombrevale
