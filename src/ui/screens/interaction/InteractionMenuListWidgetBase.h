// The interaction ring: one entry per interaction of the current target's menu, around the target on screen. The
// forms decide where each entry goes: InteractionMenuListWidget on touch screens, InteractionMenuListWidget_PC with
// the mouse.
#pragma once

#include "engine/base/Event.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionObject.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/Box2.h"

#include <deque>
#include <optional>
#include <vector>

namespace Tarvish {

class QScrollView;

class InteractionBottomSlotWidget;
class InteractionCraftSlotWidget;
class InteractionMenuWidgetBase;
class InteractionSubMenuWidget;
class SelectableWidget;
class UILabel;

class InteractionMenuListWidgetBase : public AnimationWidget {
    COMPONENT(InteractionMenuListWidgetBase, AnimationWidget)

public:
    /// Whether a ring is shown: the keyboard then takes the ring's keys.
    static inline bool IsShow = false;
    /// What the shown ring stands around, whose own marks give way to it; null without a ring.
    static const Node* ShownTarget();
    /// Where the shown ring's entries and its name lie, in the world of the interface, for what must keep clear of
    /// them; empty without a ring.
    static std::vector<Box2> ShownBoxes();

    Event<const InteractionMenuData&> OnClickInteractionMenu;
    Event<const InteractionMenuData&> OnLongPressInteractionMenu;

    /// In interface units.
    float Radius = 160;
    /// Counter-clockwise from +x, where the first slot of a page lies.
    float VisibleStartDegree = 90;
    /// For each slot of a page, its place around the ring; as many as a page holds.
    std::vector<int> VisibleOrder{0, 1, 2, 3, 4, 5};
    /// Where on the ring the page's first slot goes, as a place of VisibleOrder.
    int VisibleStartIndex = 0;
    int VisiblePage = 0;
    Link<SelectableWidget> NextArrow;
    Link<SelectableWidget> PrevArrow;
    std::vector<Ref<InteractionMenuWidgetBase>> Menus;
    std::optional<InteractionObject> MenuTarget;

    int VisibleCountPerPage() const { return std::max(static_cast<int>(VisibleOrder.size()), 1); }

    void Init();
    virtual void Show();
    virtual void Hide();
    void UpdateMenuList();
    /// The Back key: the touch ring keeps open, the PC ring closes; whether it did.
    virtual bool CloseMenus() { return false; }
    /// Gives every entry the repetitions reserved of it.
    virtual void SetGatheringQueueList();

    /// Of the entries in order, the first with the code, and an id among `ids` (or none when `ids` is empty).
    InteractionMenuWidgetBase* FindMenu(InteractionData::Interaction code, const std::vector<std::string>& ids) const;
    int IndexOf(const InteractionMenuData& data) const;
    /// False when it updated an entry of the same key.
    bool Add(const InteractionMenuData& data);
    void RemoveAt(int position);
    void RemoveAll();
    /// The smallest slot number that no entry holds.
    int FindEmptyIndex() const;
    void SetTargetName(const std::string& name);
    void HideNameUnderBattleGauge();

    /// Crafts in progress take the cancel button in all slots at once.
    void SetCancelCraftingMode(bool on);
    /// The row's width fits whole slots to the screen; a short row is centred.
    void LayOutCraftRow(int shown);
    void SetPageArrowsAlpha(float alpha);
    /// An empty craft slot chooses the first of its interactions that the menu offers.
    void OnClickEmptyCraftSlot();
    /// The slots shown, in their order along the row.
    std::vector<InteractionCraftSlotWidget*> CraftSlots() const;

    /// A fan of small entries around the parent's entry; asking again for the open parent closes it.
    void ShowSubmenus(InteractionData::Interaction parent, const std::vector<InteractionData::Interaction>& codes);
    void ClearSubMenus();
    InteractionMenuWidgetBase* SubMenuParent() const { return _subMenuParent.Get(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    virtual void Reposition(bool instant) = 0;
    virtual void ClearInvalidMenu();
    virtual void SetMenuWidgetEvent(InteractionMenuWidgetBase& menu);
    virtual void OnClickMenu(InteractionMenuWidgetBase& menu);
    void OnLongpressMenu(InteractionMenuWidgetBase& menu);

    InteractionMenuWidgetBase* InteractionMenu_Pop();
    void InteractionMenu_Push(InteractionMenuWidgetBase& menu);
    /// Keeps the shown page's entries in their slots and numbers the others after them; back to the first page when
    /// the shown one has emptied.
    void NumberForPage();
    bool IsOnPage(const InteractionMenuWidgetBase& menu) const;
    int ValidCount() const;
    /// Where a slot of the current page lies around the ring, and how far out.
    Vector3 SlotPosition(const InteractionMenuWidgetBase& menu, float degrees) const;
    /// The entry's scale on the ring, by its size, as this ring's template sets it.
    float ScaleOf(const InteractionMenuWidgetBase& menu) const;
    /// Flies the entry in from halfway, or puts it at its place.
    void PlaceAt(InteractionMenuWidgetBase& menu, Vector3 position, bool instant, float delay = 0);

    Link<UILabel> _targetNameLabel;
    Link<InteractionMenuWidgetBase> _interactionMenuWidget;
    Link<InteractionSubMenuWidget> _baseSubMenu;
    /// A workbench's finished products and crafts in progress, as a row under the ring that scrolls when they do not
    /// fit the screen.
    Link<QScrollView> _craftSlotScrollView;
    /// A mannequin's two slots under the ring.
    Ref<Node> _mannequinSlots;
    Ref<InteractionBottomSlotWidget> _mannequinHeadSlot;
    Ref<InteractionBottomSlotWidget> _mannequinBodySlot;
    float _majorScale = 1;
    float _minorScale = 0.8f;

private:
    void RepositionInteractionMenuContainer();
    void LateUpdateMenuList();
    void SetMenus(const class InteractionMenuList& list);
    void RefreshSubMenus();
    void UpdateCraftSlots();
    void UpdateMannequinSlots();
    void OnClickSubmenu(InteractionSubMenuWidget& submenu);

    bool _isInit = false;
    std::deque<Ref<InteractionMenuWidgetBase>> _interactionMenuPool;
    bool _updateFlag = false;
    bool _updateResetFlag = false;
    Ref<InteractionMenuWidgetBase> _subMenuParent;
    std::vector<InteractionData::Interaction> _subMenuList;
    std::vector<Ref<InteractionSubMenuWidget>> _subMenus;
    bool _submenusUpdateFlag = false;
    /// The reserved repetitions changed: the entries show them at the end of the frame, once however many changes.
    bool _queueUpdateFlag = false;
    bool _isCancelCraftingMode = false;
};

} // namespace Tarvish
