// The two grids of the emotion selector: the favourite emoticons and the favourite and worn motions, twelve to a page,
// each used at a touch.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <vector>

namespace Tarvish {

class EmoticonWidget;
class MotionWidget;
class Selectable;
class UILabel;

namespace Logic::Social {
class Emoticon;
}

class EmotionQuickslotWidget : public Component {
    COMPONENT(EmotionQuickslotWidget, Component)

public:
    static constexpr int IconSplitCount = 12;
    static constexpr int MotionSplitCount = 12;

    /// After it has played.
    Event<Logic::Social::Emoticon*> EmoticonClicked;

    /// Both grids from their first pages.
    void Refersh();
    /// The cell of that emoticon, turning to its page; null when it is not among the favourites shown.
    EmoticonWidget* FindEmoticonWidget(const std::string& key);
    /// Whether the selector offers favourites to be chosen, for the hint of an empty motion grid.
    bool CanModify = false;

protected:
    void OnAwake() override;

private:
    std::vector<Logic::Social::Emoticon*> ShownEmoticons() const;
    void ShowPage(int emoticonPage, int motionPage);
    void UpdateEmoticons();
    void UpdateMotions();

    ListObjectPool<EmoticonWidget> _emoticonCells;
    ListObjectPool<MotionWidget> _motionCells;
    Link<UILabel> _noMotionFavoritesAlram;
    Link<UILabel> _emoticonPageIndex;
    Link<UILabel> _motionPageIndex;
    Link<Selectable> _emoticonNextPage;
    Link<Selectable> _motionNextPage;
    int _emoticonPage = 0;
    int _motionPage = 0;
    int _emoticonPages = 0;
    int _motionPages = 0;
};

} // namespace Tarvish
