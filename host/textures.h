#pragma once

#include "host/painter.h"
#include "host/warn.h"
#include "host/workers.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace ombrevale {

/// The renderer's textures. A picture file is decoded by a worker from the moment it is added, or else when it is first
/// needed; it reaches the painter on the drawing thread.
class Textures {
public:
    Textures(Painter& painter, std::filesystem::path folder, Warn warn, unsigned workers);

    [[nodiscard]] TextureId add(std::string_view picture);
    [[nodiscard]] TextureId add(SharedSurface pixels);
    void remove(TextureId id) { entries_.erase(id); }

    /// Whether `get` would return without waiting for the decoder.
    [[nodiscard]] bool ready(TextureId id) const;
    /// Null for a picture that cannot be decoded.
    [[nodiscard]] const ImagePtr& get(TextureId id);

    /// Waits for every picture that was added.
    void loadAll();
    /// Takes over one picture that a worker has finished, if there is one.
    void loadOneAhead();

    /// A coarse view cannot show the detail of the baked pictures, so for it the large ones are kept at half their
    /// size, in a quarter of the memory. After a change the old images serve until the new ones are there.
    void setCoarse(bool coarse);

private:
    struct Entry {
        std::string picture;
        ImagePtr image;
        std::optional<Prefetched<SharedSurface>> decoding;
        bool large = true; ///< As far as is known.
    };

    void startDecoding(Entry& entry);
    void finishDecoding(Entry& entry);

    Painter& painter_;
    std::filesystem::path folder_;
    Warn warn_;
    std::set<std::string> warnedOf_;
    std::map<TextureId, Entry> entries_;
    TextureId lastId_ = kNoTexture;
    int longestSide_;
    bool coarse_ = false;
    Workers workers_;
};

} // namespace ombrevale
