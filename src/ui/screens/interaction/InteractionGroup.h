// The HUD screen through which taps and clicks on the world become interactions: it picks the object, makes it the
// interaction target, outlines it, turns the camera to it and shows the ring. It also handles the codes that need no
// feature of their own.
#pragma once

#include "logic/interaction/InteractionObject.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>

namespace Tarvish {

class InteractionMenuListWidgetBase;
struct InputCommandMessage;
struct InteractionMenuData;

class InteractionGroup : public UIBase {
    COMPONENT(InteractionGroup, UIBase)

public:
    /// How near an animal a tap must land, in interface units, to be taken as meant for it.
    static constexpr float WildAnimalReach = 48;

    /// The ring was shown for a newly selected target.
    Event<> InteractionMenuShowed;

    InteractionMenuListWidgetBase* InteractionMenu() const { return _interactionMenu.Get(); }

    static void OnClickInteractionMenu(const InteractionMenuData& entry, bool selectAll);
    /// The dead player's ways back to life, as a ring on the player; nothing where the island allows no revival.
    static void ShowPlayerDeadInteractionMenu();
    /// Lists the player's containers that can take the liquid of the entry being run, "water" or "lava".
    static void SelectDrawContainer();
    /// Draws into the container that the entry being run names; `lava` for a lava draw.
    static void DrawInto(bool lava);
    void MarkingTarget(const InteractionObject* target);
    void MarkingCancel();

protected:
    void OnStart() override;

private:
    /// Registers the client's own handlers, once.
    static void AddInteractionHandler();
    /// Asks for the warp holes around the player, who stops to look for them.
    static void SearchWarpholes();
    static void Revive(InteractionObject* target);
    static void ReviveAtWarphole(InteractionObject* target);
    static void ReviveImmediately(InteractionObject* target);

    void OnSelectInteractionTarget(const InteractionObject* target);
    void OnHoverPickingObject(const InputCommandMessage& message);
    void OnTouchPickingObject(const InputCommandMessage& message);
    /// Offline, whether the tap was on one of the island's animals, drawn in front of what it would pick; says why
    /// nothing can be done with the animal.
    static bool WildAnimalInFront(Vector2 tapped, const Node* picked);
    void OnStartMove();

    Link<InteractionMenuListWidgetBase> _interactionMenu;
    bool _ignoreInteractionOnMove = false;
    Ref<Node> _hoveredPickingObject;
    std::optional<InteractionObject> _selectedPickingObject;
};

} // namespace Tarvish
