/*
 * Stands in for the platform by recording what the game asks of it, in public members that tests
 * read and change. Nothing waits: captures, videos and flushes finish within the call. Switches
 * such as capturesFail, flushesFail, online and hasMethods choose how a call turns out.
 */
#include "tests/support/fakes.h"

#include "library/entry.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {

TextureId FakeRenderer::createTexture(std::string_view picture)
{
    // Numbers start at 1 and are not reused after a release, so loading one picture twice gives
    // two entries.
    textures.emplace(++last_, picture);
    return last_;
}

Renderer::Text FakeRenderer::createText(std::string_view text, std::string_view, float fontSize)
{
    // A made-up size, half the font size for each byte: five letters at size 20 measure 50 by 20.
    return {createTexture(text), {static_cast<float>(text.size()) * fontSize / 2, fontSize}};
}

void FakeRenderer::capture(const DrawList& list, const std::filesystem::path& file,
                           std::function<void(const Written&)> onDone)
{
    captured = list;
    capturedFile = file;
    // Runs before capture returns, with the list and file already recorded, even when the capture
    // is to fail.
    onDone({.done = !capturesFail});
}

bool FakeRenderer::holds(std::string_view name) const
{
    return std::ranges::any_of(textures, [name](const auto& texture) { return texture.second == name; });
}

EffectId FakeAudio::playEffect(std::string_view name, Playback playback)
{
    // The disk is asked once for each name. A missing sound fails the test without ending it, and
    // is still recorded.
    if (checked_.emplace(name).second && !exists(std::filesystem::path(OMBREVALE_ASSETS_DIR) / name))
        ADD_FAILURE() << "missing sound " << name;
    effects.push_back({std::string(name), playback});
    // The number is the place in effects plus one, which leaves 0 free for no effect; stopEffect
    // turns it back into an index.
    return static_cast<EffectId>(effects.size());
}

void FakeAudio::stopEffect(EffectId id)
{
    if (id != 0)
        effects.at(id - 1).stopped = true;
}

void FakeAudio::stopAllEffects()
{
    for (Effect& effect : effects)
        effect.stopped = true;
}

int FakeAudio::timesPlayed(std::string_view prefix) const
{
    return static_cast<int>(
        std::ranges::count_if(effects, [prefix](const Effect& e) { return e.name.starts_with(prefix); }));
}

std::vector<std::string> FakeAudio::runningLoops() const
{
    std::vector<std::string> loops;
    for (const Effect& effect : effects)
        if (effect.playback == Playback::Loop && !effect.stopped)
            loops.push_back(effect.name);
    return loops;
}

std::optional<Store::Value> FakeStore::read(std::string_view key) const
{
    // Reads see writes at once, while saved changes on a flush.
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

bool FakeStore::flush()
{
    // A flush with nothing new succeeds without adding a commit. A failed one leaves saved alone
    // but keeps the values, so a later flush can still store them.
    if (!flushesFail && saved != values_)
        commits.push_back(saved = values_);
    return !flushesFail;
}

Host::Method FakeHost::findMethod(std::string_view classPath, std::string_view name, std::string_view signature)
{
    if (!hasMethods)
        return {};
    // The answer is read when the method is called, so a test may change online after the lookup.
    if (classPath == OMBREVALE_PACKAGE "/Connectivity" && name == "isConnectedToInternet" && signature == "()Z")
        return [this](std::string_view) { return online; };
    if (classPath != OMBREVALE_PACKAGE "/AppActivity")
        return {};
    // The name is copied because the method may outlive the view passed in. Unknown names in this
    // class are recorded too.
    return [this, name = std::string(name)](std::string_view text) {
        calls.push_back(text.empty() ? name : name + " " + std::string(text));
        // The reward is reported from inside the call, before the game gets its answer.
        if (name == "ShowRewardedVideo" && watchesVideos)
            callSetRewardedVideoCompleted();
        return false;
    };
}

} // namespace ombrevale::testing
