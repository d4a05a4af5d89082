// A prop of the prologue's train that the player can use, such as the child's lost doll: touching it offers its
// actions, and choosing one plays a motion and then the prop's step of the story.
#pragma once

#include "actors/SelectableObject.h"
#include "engine/reflect/Fields.h"

#include <optional>
#include <vector>

namespace Tarvish {

class PrologueSelectable : public SelectableObject {
    COMPONENT(PrologueSelectable, SelectableObject)
public:
    struct Action {
        NESTED_ENUM(Command, None, DoFindDropItem, DoGetAxe);
        /// A text key, and the item icon beside it.
        std::string name;
        std::string icon;
        std::string motion;
        float motionDuration = 1;
        float commandDelay = 1;
        Command command = Command::None;
        FIELDS(name, icon, motion, motionDuration, commandDelay, command)
    };

    /// Lets the touch settle before the ring comes.
    static constexpr float RingDelay = 0.1f;

    /// The ring's entry of an action: its index, as the entry's id.
    static std::optional<int> ActionIndex(const std::string& id, std::size_t actions);
    /// Offers the actions in the interaction ring, under the prop's name, and brings the camera to the prop.
    template <class ActionList>
    static void ShowActions(SelectableObject& prop, const ActionList& actions);

    std::string GetName() const override;
    void InteractionTouched() override;
    bool MenuClicked(Node* target, const InteractionMenuData& entry) override;

    void DoFindDropItem();
    void InteractMotionCompleted();
    void SelectionsEnded();

private:
    static void ShowEntries(SelectableObject& prop, const std::vector<std::pair<std::string, std::string>>& entries);

    std::string _propName;
    std::vector<Action> _actionList;
    bool _removeAfterInteraction = false;
};

template <class ActionList>
void PrologueSelectable::ShowActions(SelectableObject& prop, const ActionList& actions) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& action : actions) entries.emplace_back(action.name, action.icon);
    ShowEntries(prop, entries);
}

} // namespace Tarvish
