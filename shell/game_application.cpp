/*
 * Brings the game up and follows it in and out of the background. Launch resets the globals, opens
 * the view, asks the host for its first advertisements, starts the music and puts up the loading
 * screen that leads to the title. Later the two background callbacks mirror each other.
 */
#include "shell/game_application.h"

#include "shell/bridge.h"
#include "shell/globals.h"
#include "shell/screen.h"
#include "shell/sounds.h"

namespace ombrevale {

GameApplication::~GameApplication()
{
    // The engine may already be gone when the application is destroyed.
    if (Engine::exists())
        engine().audio().end();
}

SurfaceAttributes GameApplication::surfaceAttributes() const
{
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool GameApplication::onLaunch()
{
    // A process may launch the game more than once.
    Music = 1;
    SFX = 0;
    isMainscreenOpn = isRateUsPopupOpn = false;

    // This must precede the first scene, whose layout reads the design size and squeeze chosen
    // here.
    adaptToView(engine().openView("Ombrevale"));

    BridgeClass::requestRewardedVideo();
    BridgeClass::requestFullScreenAd();
    engine().store().setFloat("AdScaleRatio", 1);

    engine().audio().setMusicVolume(musicVolume);
    engine().audio().playMusic("music.mp3", Playback::Loop);

    engine().replaceScene(LoadingScreen::createScene(kTitleScene, false));
    return true;
}

void GameApplication::onBackground()
{
    engine().pause();
    engine().audio().pauseMusic();
    engine().audio().pauseAllEffects();
    silenceSound();
}

void GameApplication::onForeground()
{
    engine().resume();
    engine().audio().resumeMusic();
    engine().audio().resumeAllEffects();
    // The switch is checked so that a return to the game does not undo the player's choice of
    // silence.
    if (Music == 1)
        restoreSound();
}

} // namespace ombrevale
