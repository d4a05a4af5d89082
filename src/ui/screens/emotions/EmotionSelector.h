// The panel that the communication button opens: the player's favourite emoticons and motions, twelve to a page, to
// be used at a touch; a pen for drawing, and a way to the favourites screen.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

namespace Tarvish {

class EmoticonWidget;
class EmotionQuickslotWidget;
class Selectable;
class UILabel;

namespace Logic::Social {
class Emoticon;
}

class EmotionSelector : public TooltipBase {
    COMPONENT(EmotionSelector, TooltipBase)

public:
    static constexpr auto GuideWatchedKey = "emotion_selector_guide_watched";

    // There is one selector, made when first shown; these can be followed before then.
    static inline Event<> TooltipOpened;
    static inline Event<> TooltipClosed;
    static inline Event<> PenClicked;
    static inline Event<Logic::Social::Emoticon*> EmoticonClicked;

    /// The island is past the safe house, where favourites can be chosen.
    static bool CanModify();
    /// The hint to the favourites has been dismissed on this device.
    static bool IsGuideSeen();
    /// The cell of that emoticon, turning to its page; null when it is not among the favourites shown.
    EmoticonWidget* FindNode(const std::string& key) { return FindEmoticonWidget(key); }
    EmoticonWidget* FindEmoticonWidget(const std::string& key);
    void Refersh();

protected:
    void OnAwake() override;
    void FillData() override;
    void OnHide() override;

private:
    Link<EmotionQuickslotWidget> _quickslotWidget;
    Link<Selectable> _favoritesModifyButton;
    Link<Selectable> _penButton;
    Link<Node> _guide;
    Link<Selectable> _guideButton;
    Link<Node> _emotionNewSprite;
};

} // namespace Tarvish
