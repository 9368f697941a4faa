#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ombrevale {

/// Hands web pages to the desktop's opener, `xdg-open`, found on the PATH. Whether it found a browser is known only
/// once it ends: at once where it hands the page on, and never where it waits for the browser to be closed. Until it
/// ends, nothing is said either way.
class PageOpener {
public:
    PageOpener() = default;
    PageOpener(const PageOpener&) = delete;
    PageOpener& operator=(const PageOpener&) = delete;

    /// False if there is no opener to start.
    [[nodiscard]] bool open(std::string_view address);

    /// The addresses whose opener has ended in failure since last asked. It does not wait.
    [[nodiscard]] std::vector<std::string> failures();

private:
    std::map<pid_t, std::string> running_;
};

} // namespace ombrevale
