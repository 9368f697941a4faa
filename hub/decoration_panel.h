#pragma once

#include "engine/scroll_view.h"
#include "hub/looks.h"
#include "shell/sprites.h"

#include <map>

namespace ombrevale {

class LeavingRoomClean;

/// Where the player chooses looks. Its item view offers the five looks of one category below a large preview, and its
/// main view is a strip of all the categories.
///
/// Opened for one category, it shows that item view and is gone when that closes. Opened in main-panel mode, which the
/// hub does only when every job is done, it goes back and forth between the two views and stays.
class DecorationPanelClass : public Layer {
public:
    DecorationPanelClass(LeavingRoomClean& owner, int category, bool startOnMainPanel);

private:
    void createView();
    /// To the main view.
    void DecorationPnlOpn();
    /// To the item view of `decoration`.
    void SubPanelOpen();
    /// Dims the room and brings the preview.
    void DecorationItemOpen();
    /// Puts a look on the preview.
    void popupDecoItmChange(int item);
    /// Does nothing if the item view is closed already. The panel goes this long after the sub panel is out of sight.
    void closeItemView(Ease slide, float linger);

    void pressCheckListThumb();
    void pressCloseButton();
    void pressItem(int item);
    void offerVideo(int item);
    void tapStrip(const Touch& touch);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    LeavingRoomClean& hub;
    const bool mainPanelMode;
    const Decoration* decoration;

    ColorLayer& dimLayer;
    Sprite& checkListThumb;
    Sprite& mainPanel;
    Sprite& subPanel;
    PicturePtr keptLoaded; ///< The rays, which every preview has.
    ScrollView* thumbStrip;
    Sprites mainThumbs;
    Sprites subThumbs;    ///< From item 1.
    Sprites videoButtons; ///< Visible on the items that are locked.
    Sprite* closeButton;
    Sprite* previewSprite = nullptr; ///< Null until the sub panel has come to rest.

    std::map<int, int> selectedItem; ///< By category.
    int previewItem = kPlainLook;
    bool itemViewOpen = false;
    bool scrollHintShown = false;
    Vec2 touchStart;
    bool buttonTouched = false; ///< The touch began on an item or on the checklist button.
};

} // namespace ombrevale
