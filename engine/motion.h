#pragma once

#include <memory>

namespace ombrevale {

class Node;

/// The working part of an `Action`. Only the engine deals with it.
class Motion {
public:
    /// One step of time, which the first motion that needs time uses up. Motions of no length run before and after it.
    struct Step {
        Node& node;
        const Motion& whole; ///< The action that the node was given.
        bool unspent = true;

        [[nodiscard]] bool interrupted() const { return whole.stopped; }
    };

    virtual ~Motion() = default;

    [[nodiscard]] virtual std::unique_ptr<Motion> clone() const = 0;

    /// Reads the start values, and changes nothing. Called again for every repetition.
    virtual void start(Node& node) = 0;

    /// True when the motion has ended.
    [[nodiscard]] virtual bool advance(Step& step) = 0;

    /// A stopped action stays in its node until the step is over, because its own call-back may be what stopped it.
    bool stopped = false;
};

} // namespace ombrevale
