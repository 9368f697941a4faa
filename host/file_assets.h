#pragma once

#include "engine/assets.h"
#include "host/warn.h"

#include <filesystem>
#include <map>
#include <string>

namespace ombrevale {

/// The baked assets in one flat folder. Each file is read once, so one that is missing or damaged is warned of once.
class FileAssets : public Assets {
public:
    FileAssets(std::filesystem::path folder, Warn warn) : folder_(std::move(folder)), warn_(std::move(warn)) {}

    [[nodiscard]] std::optional<Size> pictureSize(std::string_view name) override;
    [[nodiscard]] std::optional<EmitterSettings> emitterSettings(std::string_view name) override;

private:
    template <class T>
    using Cache = std::map<std::string, std::optional<T>, std::less<>>;

    /// `read` throws a `std::runtime_error` that says what is wrong with the file.
    template <class T>
    std::optional<T> readOnce(Cache<T>& cache, std::string_view name, T (*read)(const std::filesystem::path&));

    std::filesystem::path folder_;
    Warn warn_;
    Cache<Size> sizes_;
    Cache<EmitterSettings> emitters_;
};

} // namespace ombrevale
