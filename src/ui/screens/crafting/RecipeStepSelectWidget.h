// The strip of a craft's places on the crafting screen: one slot per material place and one for the tool, each with
// what it holds of what it needs, the place being filled highlighted, and how much of the whole is filled. Touching
// a slot makes it the place being filled.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "logic/items/SlotContainer.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <vector>

namespace Tarvish {

class ItemIconTex;
class QScrollView;
class UILabel;
class UISprite;

class RecipeSlotWidget : public SelectableWidget {
    COMPONENT(RecipeSlotWidget, SelectableWidget)

public:
    /// The place it shows; null before it is set. It belongs to the container.
    const SlotInfo* Info = nullptr;
    bool HasSlot = false;

    void Set(const SlotInfo* info, bool selected);
    void Refresh(bool selected);
    void ShowCheckedIcon(bool shown);
    /// Tints the backgrounds by whether the slot is the one being filled and whether it is full.
    void RefreshColor(bool selected, bool ready);

private:
    std::vector<Ref<UISprite>> _backgrounds;
    Ref<Node> _iconChecked;
    Ref<ItemIconTex> _icon;
    Ref<UILabel> _textName;
    Ref<UILabel> _textCount;
    Color _colorDefaultNormal;
    Color _colorDefaultReady;
    Color _colorSelectedReady;
};

class RecipeStepSelectWidget : public Component {
    COMPONENT(RecipeStepSelectWidget, Component)

public:
    /// Binds the container; the next Refresh shows it.
    void Set(SlotContainer* container);
    void Refresh();
    void RefreshSlot(int index);
    void RefreshProgressPercentage();
    /// Once the place being filled is full, the first slot in the strip that is not; else null.
    RecipeSlotWidget* GetNextRecipeSlotWidget() const;

protected:
    void OnDisable() override;

private:
    void Init();

    Ref<UILabel> _labelProgress;
    Link<UILabel> _textProgress;
    Link<QScrollView> _recipeSlots;
    bool _initialized = false;
    SlotContainer* _slotContainer = nullptr;
    /// The strip starts from its beginning on the first refresh after it was hidden.
    bool _resetFlag = true;
};

} // namespace Tarvish
