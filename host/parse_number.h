#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace ombrevale {

/// Nothing unless the whole text is one number from `least` to `most`.
template <class Number>
[[nodiscard]] std::optional<Number> parseNumber(std::string_view text, Number least, Number most)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end() && number >= least && number <= most)
        return number;
    return std::nullopt;
}

} // namespace ombrevale
