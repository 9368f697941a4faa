#pragma once

#include <fmt/core.h>

#include <string_view>

namespace ombrevale {

/// Hands a debug line to the host. With no engine it is dropped.
void writeLog(std::string_view tag, std::string_view line);

template <class... Values>
void logLine(fmt::format_string<Values...> format, Values&&... values)
{
    writeLog("game", fmt::format(format, std::forward<Values>(values)...));
}

} // namespace ombrevale
