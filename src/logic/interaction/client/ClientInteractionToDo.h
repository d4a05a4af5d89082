// A prop that only the client knows of, whose actions complete the play guide's to-dos while those are under way.
#pragma once

#include "logic/interaction/InteractionData.h"
#include "logic/interaction/client/ClientActionProp.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class ClientInteractionToDo : public ClientActionProp {
    COMPONENT(ClientInteractionToDo, ClientActionProp)

public:
    struct ActionElem {
        /// A source text.
        std::string Name;
        InteractionData::Interaction Action = InteractionData::Interaction::ClientSidePropAction;
        std::string MotionName;
        float Duration = 3;
        std::string Icon;
        /// The key of the to-do that the action completes.
        std::string ToDo;
        FIELDS(Name, Action, MotionName, Duration, Icon, ToDo)
    };

    /// The guide's to-do of that key is listed and not done yet.
    static bool IsToDoProgressing(std::string_view todo);

    bool MenuClicked(Node* target, const InteractionMenuData& entry) override;

private:
    void OnUpdate() override;
    void MakeInteractionMenuList() override;

    std::vector<ActionElem> _actionList;
};

} // namespace Tarvish
