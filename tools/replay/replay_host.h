#pragma once

#include "host/activity.h"
#include "library/entry.h"

#include <iostream>

namespace ombrevale {

/// A host that nobody sits at: what it would show goes to the log, and a rewarded video ends at once, watched.
class ReplayHost : public Activity {
public:
    ReplayHost(Size view, std::filesystem::path dataFolder, bool online)
        : Activity(std::move(dataFolder), online), view_(view)
    {
    }

    [[nodiscard]] Size openView(std::string_view, const SurfaceAttributes&) override { return view_; }
    void showMessageBox(std::string_view title, std::string_view text) override { log(title, text); }
    void openAddress(std::string_view address) override { log("address", address); }
    void log(std::string_view tag, std::string_view line) override { std::cerr << tag << ": " << line << '\n'; }

private:
    void playRewardedVideo() override { callSetRewardedVideoCompleted(); }
    void askToExit() override { log("host", "the exit prompt is declined"); }

    Size view_;
};

} // namespace ombrevale
