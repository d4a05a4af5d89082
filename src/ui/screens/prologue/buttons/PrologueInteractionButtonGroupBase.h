// Puts a button over each thing near the player that the prologue lets them use: the seated passengers while one is
// to be chosen, and the props of the train once the guide allows it. Touching a button makes its object the
// interaction target, which then offers what it does. The search runs every two seconds; hide keys ("Loading",
// "Visible", "Blur", "Moving", "Subject") take the buttons away while any is held.
#pragma once

#include "logic/interaction/InteractionObject.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class PrologueInteractionButtonGroupBase : public UIBase {
    COMPONENT(PrologueInteractionButtonGroupBase, UIBase)
public:
    static constexpr float InteractionTargetSearchPeriod = 2;
    /// How far from the player things are looked for.
    static constexpr float SearchRadius = 800;

    using Objects = std::vector<std::shared_ptr<InteractionObject>>;

    /// Lifts, or sets, one hide key.
    static void ShowInteractionButton(const std::string& key, bool show);
    /// The buttons shown stay, but no key lifted will bring new ones until one is shown again.
    static void HideInteractionButton();
    static void RefreshInteractions(bool reset);
    static void ClearInteractions();

    bool CanInteraction = false;
    bool IsInteractionButtonVisible() const {
        return _interactionButtonHideList.empty() && !_interactionButtonHideFlag;
    }
    const Objects& Offered() const { return _objects; }
    void SearchInteractionObjects();
    /// False when it is too far or offered already.
    bool AddInteractionObject(Node& object, float limitDistance);

protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual void OnTargetSelected(const InteractionObject* object);
    virtual void SetInteractionButtons(const Objects& objects) = 0;
    void OnTouchInteractionObject(const std::shared_ptr<InteractionObject>& object);
    void ShowKey(const std::string& key, bool show);
    void Refresh(bool reset);
    void Clear();

    float _interactionSearchDistance = 600;
    /// What the interaction system's target last was.
    Ref<Node> _selectedTarget;

private:
    bool _interactionButtonHideFlag = false;
    std::vector<std::string> _interactionButtonHideList;
    Objects _objects;
    double _interactionTargetSearchAt = 0;
};

} // namespace Tarvish
