#pragma once

#include "engine/audio_device.h"
#include "engine/host.h"
#include "engine/renderer.h"
#include "engine/store.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// A platform that shows nothing and remembers everything.

namespace ombrevale::testing {

class FakeRenderer : public Renderer {
public:
    TextureId createTexture(std::string_view picture) override;
    Text createText(std::string_view text, std::string_view font, float fontSize) override;
    void releaseTexture(TextureId texture) override { textures.erase(texture); }
    void draw(const DrawList&) override {}
    void capture(const DrawList& list, const std::filesystem::path& file,
                 std::function<void(const Written&)> onDone) override;

    /// Whether a picture of this name, or a line of this text, is loaded.
    [[nodiscard]] bool holds(std::string_view name) const;

    std::map<TextureId, std::string> textures;
    bool capturesFail = false;
    std::filesystem::path capturedFile;
    DrawList captured;

private:
    TextureId last_ = 0;
};

/// A sound that is not among the baked assets fails the test.
class FakeAudio : public AudioDevice {
public:
    struct Effect {
        std::string name;
        Playback playback;
        bool stopped = false;
    };

    void playMusic(std::string_view name, Playback) override { music = name; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }

    EffectId playEffect(std::string_view name, Playback playback) override;
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override { effectsPaused = true; }
    void resumeAllEffects() override { effectsPaused = false; }
    void end() override { stopAllEffects(); }

    /// How often an effect whose name starts like this was played.
    [[nodiscard]] int timesPlayed(std::string_view prefix) const;
    [[nodiscard]] std::vector<std::string> runningLoops() const;

    std::vector<Effect> effects;
    std::string music;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool musicPaused = false;
    bool effectsPaused = false;

private:
    std::set<std::string, std::less<>> checked_;
};

using Saved = std::map<std::string, Store::Value, std::less<>>;

class FakeStore : public Store {
public:
    explicit FakeStore(const Saved& start = {}) : saved(start), values_(start) {}

    std::optional<Value> read(std::string_view key) const override;
    void write(std::string_view key, Value value) override { values_.insert_or_assign(std::string(key), value); }
    bool flush() override;

    /// What a kill would leave now, and what it would have left after each commit so far.
    Saved saved;
    std::vector<Saved> commits;
    bool flushesFail = false;

private:
    Saved values_;
};

class FakeHost : public Host {
public:
    explicit FakeHost(Size viewSize = {768, 1024}) : view(viewSize) {}

    Size openView(std::string_view, const SurfaceAttributes&) override { return view; }
    Method findMethod(std::string_view classPath, std::string_view name, std::string_view signature) override;
    void showMessageBox(std::string_view title, std::string_view) override { messages.emplace_back(title); }
    void openAddress(std::string_view) override {}
    std::filesystem::path writableFolder() const override { return "data"; }
    void log(std::string_view, std::string_view line) override { logLines.emplace_back(line); }

    Size view;
    bool hasMethods = true;
    bool online = true;
    /// Whether a rewarded video is watched to its end, which takes no time.
    bool watchesVideos = true;

    /// The activity's methods that were called, by name; a text argument follows after a space.
    std::vector<std::string> calls;
    /// The titles of the message boxes.
    std::vector<std::string> messages;
    std::vector<std::string> logLines;
};

} // namespace ombrevale::testing
