// One slot of a workbench's craft queue under the ring: a finished product to take out, a product in progress with
// its time left (finished at once for gems, or cancelled in cancel mode), or an empty slot that opens crafting.
#pragma once

#include "logic/input/InputCommand.h"
#include "logic/interaction/InteractionData.h"
#include "net/messages/crafting/Crafting.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>
#include <vector>

namespace Tarvish {

class GlitteringDots;
class ItemGradeViewer;
class ItemIconTex;
class ItemModifiedCountViewer;
class UILabel;
class UISprite;
class UIWidget;

class InteractionCraftSlotWidget : public SelectableWidget {
    COMPONENT(InteractionCraftSlotWidget, SelectableWidget)

public:
    using Interaction = InteractionData::Interaction;

    /// What an empty slot opens, in order of preference.
    static inline const std::vector<Interaction> EmptyInteractionPriority{Interaction::Craft, Interaction::Dye};

    /// The cancel mode asked for; the ring switches it for all its slots.
    Event<bool> CancelModeChanged;
    Event<> EmptyClicked;
    /// It holds what the workbench's last reply says.
    bool Valid = false;

    void SetCrafted(const Messages::CraftedResult& crafted);
    void SetCrafting(const Messages::Crafting& crafting);
    void SetEmpty();
    /// Only a craft in progress can be cancelled; the cancel button shows exactly in cancel mode.
    void SetCancelMode(bool on);
    /// Its place in the queue.
    virtual void SetIndex(int index) {}

    bool IsEmpty() const { return !_crafted && !_crafting; }
    bool IsCancelMode() const { return _isCancelMode; }
    /// The product's or the craft's id; none when empty.
    std::optional<std::string> Id() const;
    /// The seconds left of the craft in progress, by the server's clock; 0 when done or none.
    double RemainSeconds() const;

    void OnClick() override;
    void OnLongPress() override;
    /// Pressing a finished product names it over the slot.
    void OnPress(bool pressed) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Refresh();
    void TakeOut();
    void Cancel();
    void Skip();

    Ref<UIWidget> _emphasisBorder;
    Ref<GlitteringDots> _emphasisDots;
    Link<ItemIconTex> _itemTexture;
    Ref<Node> _emptyIcon;
    Ref<UILabel> _countLabel;
    Ref<ItemGradeViewer> _itemGradeViewer;
    Ref<ItemModifiedCountViewer> _itemModifiedCountViewer;
    Ref<Node> _cancelButton;
    Ref<UILabel> _timerLabel;
    Ref<UISprite> _timerSprite;

    bool _isCancelMode = false;
    bool _isActive = false;
    std::optional<Messages::CraftedResult> _crafted;
    std::optional<Messages::Crafting> _crafting;
    std::string _shownTime;
};

/// On the PC the first five slots answer to their keys.
class InteractionCraftSlotWidget_PC : public InteractionCraftSlotWidget {
    COMPONENT(InteractionCraftSlotWidget_PC, InteractionCraftSlotWidget)

public:
    static constexpr int CommandCount = 5;

    void SetIndex(int index) override;
    /// CraftSlot0 to CraftSlot4; None for any other index.
    static InputCommand GetCommand(int index);

protected:
    void OnAwake() override;

private:
    Ref<UILabel> _keyLabel;
    int _index = -1;
    bool _initQuickKey = false;
};

} // namespace Tarvish
