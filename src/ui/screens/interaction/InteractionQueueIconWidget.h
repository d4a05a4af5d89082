// One reserved repetition in a touch-screen ring entry's row: the icon of what it gathers, which a tap cancels.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class ItemIconTex;
class UISprite;
struct ItemIcon;

class InteractionQueueIconWidget : public SelectableWidget {
    COMPONENT(InteractionQueueIconWidget, SelectableWidget)

public:
    /// The repetition's queue number.
    int Id = -1;
    /// Its place in the row; -1 for none.
    int Index = -1;
    /// Its place at the last layout; -1 for a new icon.
    int PrevIndex = -1;

    void Set(int queueId, int index, const ItemIcon& icon);
    /// Forgets its repetition and takes its plain colours again.
    void Reset();

private:
    Link<ItemIconTex> _iconTexture;
    Ref<UISprite> _border;
    Ref<UISprite> _shadow;
};

} // namespace Tarvish
