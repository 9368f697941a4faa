#pragma once

#include "host/activity.h"
#include "host/desktop/dialog.h"
#include "host/desktop/options.h"
#include "host/desktop/page_opener.h"

#include <deque>

namespace ombrevale {

/// The host that a player sits at. What it has to say waits in a queue, and shows as one dialog after another.
class DesktopHost : public Activity {
public:
    using ShowWindow = std::function<void(std::string_view title)>;
    using Echo = std::function<void(std::string_view title, std::string_view text)>;

    /// Each message box is handed to `echo` as well, if there is one, once as it is queued.
    DesktopHost(const Options& options, Assets& assets, SdlRenderer& renderer, ShowWindow showWindow, Echo echo);

    [[nodiscard]] Size openView(std::string_view title, const SurfaceAttributes& attributes) override;
    void showMessageBox(std::string_view title, std::string_view text) override;
    void openAddress(std::string_view address) override;
    /// Silent unless OMBREVALE_LOG is set in the environment.
    void log(std::string_view tag, std::string_view line) override;

    /// The one that is showing, if any. The game is to stand still meanwhile. A page that could not be opened is told
    /// of here, once its opener has said so.
    [[nodiscard]] Dialog* dialog();

private:
    void playRewardedVideo() override;
    void askToExit() override;
    /// False if it was there already.
    bool enqueue(DialogContent content);
    void tellNoBrowser(std::string_view address);

    Size surface_;
    Assets& assets_;
    SdlRenderer& renderer_;
    ShowWindow showWindow_;
    Echo echo_;
    bool logs_;
    std::deque<DialogContent> waiting_;
    std::optional<Dialog> dialog_;
    PageOpener pageOpener_;
};

} // namespace ombrevale
