/*
 * Lets the player try looks on the room through two panels that slide in from below. The
 * constructor builds both and opens one. A tap on the strip picks a category and leads to the item
 * view, where a press on a thumb changes the room through the hub, and the preview with it.
 * Closing the item view either brings the strip back or removes the whole layer, depending on the
 * mode fixed at construction. The slides chain through callbacks, so the preview comes only after
 * the panels have moved.
 */
#include "hub/decoration_panel.h"

#include "engine/log.h"
#include "hub/checklist_popup.h"
#include "hub/hub_scene.h"
#include "shell/bridge.h"
#include "shell/controls.h"
#include "shell/game_handler.h"
#include "shell/router.h"
#include "shell/screen.h"
#include "shell/sounds.h"

#include <utility>

namespace ombrevale {
namespace {

constexpr float kSlide = 0.5f;
constexpr float kMainPanelUp = 145.35f;
constexpr float kMainPanelDown = -854.65f;
constexpr float kSubPanelUp = 150;
constexpr float kSubPanelDown = -850;
constexpr int kPanelZ = 20;
constexpr int kCheckListZ = 100;

constexpr float kStripWidth = 605;
constexpr float kMainThumbSpacing = 120;
constexpr float kCloseButtonScale = 0.65f;
constexpr int kFreeLooks = 2;
constexpr float kTapReach = 10;
constexpr std::string_view kRays = "MS_rays.png";

/// Ends whatever slide the panel was in, since moves would add up.
void slideTo(Sprite& panel, float y, Ease ease, Callback arrived = {})
{
    // The arrival callback is part of the same sequence, so a new slide of this panel also cancels
    // a callback that is still waiting.
    panel.stopActions();
    panel.run(sequence(moveTo(kSlide, centred(y), ease), call(std::move(arrived))));
}

} // namespace

DecorationPanelClass::DecorationPanelClass(LeavingRoomClean& owner, int category, bool startOnMainPanel)
    : hub(owner), mainPanelMode(startOnMainPanel), decoration(&decorationOf(category)), dimLayer(addDimLayer(*this, 0)),
      checkListThumb(addCheckListThumb(*this, topEdgeLift(), kCheckListZ)),
      mainPanel(createSprite(*this, "LVR_DecoMainPanel.png", centred(kMainPanelDown), kPanelZ)),
      subPanel(createSprite(*this, "LVR_DecoSubPanel.png", centred(kSubPanelDown), kPanelZ)),
      keptLoaded(engine().pictures().get(kRays))
{
    hub.showCheckListThumb(false);
    createView();
    if (mainPanelMode)
        DecorationPnlOpn();
    else
        SubPanelOpen();
}

void DecorationPanelClass::createView()
{
    const float height = mainPanel.size().height;
    const Size content{kMainThumbSpacing * static_cast<float>(decorations().size()), height};
    thumbStrip = &mainPanel.add<ScrollView>(Size{kStripWidth, height}, content);
    thumbStrip->setPosition({65, 30});
    // Ten categories would give a width of 1200 and an offset of 605 - 1200 = -595, which leaves
    // the right end of the strip in view for the first hint to scroll back from.
    thumbStrip->setOffset({kStripWidth - content.width, 0});
    Vec2 spot{kMainThumbSpacing / 2, height / 2 - 32};
    for (const Decoration& each : decorations()) {
        mainThumbs.push_back(&createSprite(thumbStrip->content(), each.mainThumb(), spot));
        spot.x += kMainThumbSpacing;
    }

    closeButton =
        &createSprite(subPanel, "setting_Close.png", {671.08f, 161.38f}, 20, kCloseButtonScale, kCloseButtonScale);
    for (int i = 0; i < kLookCount; ++i) {
        Sprite& thumb = createSprite(subPanel, decoration->thumb(i + 1), {89 + 125 * static_cast<float>(i), 89});
        subThumbs.push_back(&thumb);
        videoButtons.push_back(&createSprite(thumb, "VideoAdBtn.png", thumb.centre()));
    }
}

void DecorationPanelClass::DecorationPnlOpn()
{
    // Touches reach the hub in this view, so the room can still be dragged beside the strip.
    registerTouch(Touches::PassOn);
    slideTo(subPanel, kSubPanelDown, Ease::ExpoOut);
    slideTo(mainPanel, kMainPanelUp, Ease::ExpoIn, [this] {
        // The strip runs past once, to show that there is more than fits.
        if (!std::exchange(scrollHintShown, true))
            thumbStrip->scrollTo(kSlide, {0, 0});
    });
}

void DecorationPanelClass::SubPanelOpen()
{
    registerTouch(Touches::Swallow);
    itemViewOpen = true;
    previewItem = kPlainLook;
    for (int item = 1; item <= kLookCount; ++item) {
        subThumbs[item - 1]->setPicture(decoration->thumb(item));
        // Items 1 and 2 are free; 3 to 5 show the button until their stored value is other than 0.
        videoButtons[item - 1]->setVisible(
            item > kFreeLooks && GameHandler::get().getUserDefaultValueDecorationItm(decoration->category, item) == 0);
    }
    slideTo(mainPanel, kMainPanelDown, Ease::BackOut,
            [this] { slideTo(subPanel, kSubPanelUp, Ease::BackOut, [this] { DecorationItemOpen(); }); });
}

void DecorationPanelClass::DecorationItemOpen()
{
    dimLayer.run(fadeTo(kSlide, 180));
    logLine("whichItem = {}", decoration->whichItem());
    if (previewSprite)
        previewSprite->removeFromParent();

    const Decoration::Preview& preview = decoration->preview;
    previewSprite =
        &createSprite(*this, decoration->picture(previewItem), designCentre() + Vec2{0, preview.lift}, 0, 0, 0);
    for (const float turn : {360.f, -360.f})
        createSprite(*previewSprite, kRays, previewSprite->centre(), -1, preview.raysScale, preview.raysScale)
            .run(forever(rotateBy(6, turn)));
    previewSprite->run(scaleTo(kSlide, preview.scale, Ease::BackOut));
}

void DecorationPanelClass::popupDecoItmChange(int item)
{
    // Kept even if there is no preview yet, so that DecorationItemOpen starts with a look pressed
    // during the slide.
    previewItem = item;
    if (!previewSprite)
        return;
    previewSprite->setPicture(decoration->picture(item));
    // The centre depends on the size of the picture, which may change with the look.
    for (const NodePtr& rays : previewSprite->children())
        rays->setPosition(previewSprite->centre());
    sparkleAt(*previewSprite);
}

void DecorationPanelClass::closeItemView(Ease slide, float linger)
{
    // Two calls can come from one touch on the close button: its release may close the view at
    // once, and the button's own call follows when its 0.3 seconds are over.
    if (!std::exchange(itemViewOpen, false))
        return;
    dimLayer.run(fadeOut(kSlide));
    // Cleared before it shrinks, so that no later change reaches a sprite about to be removed.
    if (Sprite* preview = std::exchange(previewSprite, nullptr))
        preview->run(sequence(scaleTo(kSlide, 0, Ease::BackIn), removeSelf()));

    if (mainPanelMode)
        return DecorationPnlOpn();
    slideTo(subPanel, kSubPanelDown, slide, [this, linger] {
        hub.showCheckListThumb(true);
        run(sequence(delay(linger), removeSelf()));
    });
}

void DecorationPanelClass::pressCheckListThumb()
{
    // The sequence below ends with a delay that keeps the button busy, so further presses are
    // ignored for 1.4 seconds in all.
    if (checkListThumb.runsAction())
        return;
    TapButton();
    const auto open = [this] {
        logLine("abcd = CheckList Open");
        add(std::make_shared<CheckListPopup>(), kCheckListZ);
    };
    checkListThumb.run(sequence(delay(0.4f), call(open), delay(1)));
}

void DecorationPanelClass::pressCloseButton()
{
    if (closeButton->runsAction())
        return;
    TapButton();
    closeButton->run(sequence(scaleTo(0.15f, {kCloseButtonScale - 0.1f, kCloseButtonScale + 0.1f}),
                              scaleTo(0.15f, kCloseButtonScale),
                              call([this] { closeItemView(Ease::ExpoOut, kSlide); })));
}

void DecorationPanelClass::pressItem(int item)
{
    Sprite& thumb = *subThumbs[item - 1];
    // Read before the squeeze below, which would itself count as a running action. The one-second
    // delay further down keeps the thumb busy, so quick repeated presses change the look without
    // praise each time.
    const bool praisedLately = thumb.runsAction();
    TapButton();
    thumb.run(sequence(scaleTo(0.1f, {0.98f, 1.05f}), scaleTo(0.1f, 1)));
    if (videoButtons[item - 1]->visible())
        return offerVideo(item);

    if (!praisedLately) {
        thumb.run(delay(1));
        appritiation();
    }
    // Pressing item 2 selects it; pressing it again gives the plain look. The choice is remembered
    // for each category while the panel lives.
    int& selected = selectedItem[decoration->category];
    selected = selected == item ? kPlainLook : item;
    hub.DecorationItemChange(decoration->category, selected);
    popupDecoItmChange(selected);
}

void DecorationPanelClass::offerVideo(int item)
{
    // One video, one reward: the last must be settled before the next begins.
    if (runsAction())
        return;
    engine().pushScene(LoadingVideo::createScene(LoadingVideo::kBack, true));
    // Time stands still here meanwhile, so the delay runs out only when the player is back.
    run(sequence(delay(0.1f), call([this, item, category = decoration->category] {
                     playSound("check_sound.mp3");
                     // Without a completed video the lock stays. With one, the item is unlocked
                     // but still has to be pressed to be selected. The category was copied
                     // beforehand because decoration may point to another one by now.
                     if (!BridgeClass::checkRewardedVideoCompleted())
                         return;
                     videoButtons[item - 1]->hide();
                     GameHandler::get().setUserDefaultDecorationItm(category, item);
                 })));
}

void DecorationPanelClass::tapStrip(const Touch& touch)
{
    const auto thumb = std::ranges::find_if(mainThumbs, [&](const Sprite* each) { return touches(touch, *each); });
    if (thumb == mainThumbs.end())
        return;
    const auto index = static_cast<int>(thumb - mainThumbs.begin());
    TapButton();
    decoration = &decorations()[index];
    SubPanelOpen();
    hub.MoveLayer(index);
}

bool DecorationPanelClass::onTouchBegan(const Touch& touch)
{
    touchStart = fromScene(touch.location);
    hub.decoPanelTouch = touches(touch, mainPanel);
    buttonTouched = touches(touch, checkListThumb);
    if (buttonTouched)
        pressCheckListThumb();
    // In the main view a thumb answers on release, since a press may be the start of a drag along
    // the strip.
    if (!itemViewOpen)
        return true;

    if (touches(touch, *closeButton)) {
        pressCloseButton();
        return true;
    }
    for (int item = 1; item <= kLookCount; ++item) {
        if (touches(touch, *subThumbs[item - 1])) {
            buttonTouched = true;
            pressItem(item);
        }
    }
    return true;
}

void DecorationPanelClass::onTouchEnded(const Touch& touch)
{
    hub.decoPanelTouch = false;
    // The strip itself must be touched too: thumbs scrolled beyond its edges still have a position
    // and could otherwise be hit.
    if (distance(touchStart, fromScene(touch.location)) < kTapReach && touches(touch, *thumbStrip))
        tapStrip(touch);
    // While there is work to get back to, any other touch closes.
    if (!buttonTouched && subPanel.y() == kSubPanelUp && !GameHandler::get().isAllToolDone())
        closeItemView(Ease::ExpoIn, 0);
}

} // namespace ombrevale
