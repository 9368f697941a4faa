/*
 * Queues what the host has to say and turns the front of the queue into a live dialog when asked
 * for the current one. Message boxes, the break for a reward and the question before leaving all
 * pass through the same queueing step. The loop has to keep asking for the dialog, because that
 * call also removes a closed one and collects the pages that failed to open.
 */
#include "host/desktop/desktop_host.h"

#include "library/entry.h"

#include <fmt/core.h>

#include <iostream>

namespace ombrevale {

DesktopHost::DesktopHost(const Options& options, Assets& assets, SdlRenderer& renderer, ShowWindow showWindow,
                         Echo echo)
    : Activity(options.dataFolder, !options.offline), surface_(options.surface), assets_(assets), renderer_(renderer),
      showWindow_(std::move(showWindow)), echo_(std::move(echo)), logs_(std::getenv("OMBREVALE_LOG") != nullptr)
{
}

/// Quads are painted in order and clipped to rectangles, so this view has no use for a depth or stencil buffer.
Size DesktopHost::openView(std::string_view title, const SurfaceAttributes&)
{
    showWindow_(title);
    return surface_;
}

void DesktopHost::showMessageBox(std::string_view title, std::string_view text)
{
    // Queued first, so a box dropped as a repeat is not echoed either.
    if (enqueue({.title = std::string(title), .text = std::string(text), .buttons = {{"DialogOk.png"}}}) && echo_)
        echo_(title, text);
}

void DesktopHost::openAddress(std::string_view address)
{
    if (!address.empty() && !pageOpener_.open(address))
        tellNoBrowser(address);
}

void DesktopHost::tellNoBrowser(std::string_view address)
{
    showMessageBox("No browser", fmt::format("The page could not be opened. Its address is\n{}", address));
}

void DesktopHost::log(std::string_view tag, std::string_view line)
{
    if (logs_)
        std::cerr << fmt::format("{}: {}\n", tag, line);
}

Dialog* DesktopHost::dialog()
{
    for (const std::string& address : pageOpener_.failures())
        tellNoBrowser(address);
    // The closed dialog goes before the queue is looked at, so the next one shows in the same
    // call. Pointers handed out earlier end here.
    if (dialog_ && dialog_->closed())
        dialog_.reset();
    if (!dialog_ && !waiting_.empty()) {
        log("dialog", waiting_.front().title);
        dialog_.emplace(std::move(waiting_.front()), surface_, assets_, renderer_);
        waiting_.pop_front();
    }
    return dialog_ ? &*dialog_ : nullptr;
}

void DesktopHost::playRewardedVideo()
{
    // Only a full bar reports the video as completed. The skip button has no action, so it just
    // closes the dialog.
    enqueue({.title = "A short break",
             .illustration = "DialogTea.png",
             .text = "No video here, only tea.\nWait a moment for your reward!",
             .buttons = {{"DialogSkip.png"}},
             .seconds = 3,
             .onTimeUp = callSetRewardedVideoCompleted});
}

void DesktopHost::askToExit()
{
    enqueue({.title = "Leaving already?",
             .illustration = "DialogDoor.png",
             .text = "The room will be here\nwhen you come back.",
             .buttons = {{"DialogNo.png"}, {"DialogYes.png", callBackOnKeyBack}}});
}

/// Asked twice within a step, as by two quick presses of the back key, it shows once.
bool DesktopHost::enqueue(DialogContent content)
{
    // Only the title of the last one waiting counts: A, A leaves one, but A, B, A leaves three.
    if (!waiting_.empty() && waiting_.back().title == content.title)
        return false;
    waiting_.push_back(std::move(content));
    return true;
}

} // namespace ombrevale
