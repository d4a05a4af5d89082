// A prop that only the client knows of, which the player is asked to clear away: its action, perhaps with a tool of
// some tag, plays a motion and removes it.
#pragma once

#include "actors/SelectableObject.h"
#include "engine/base/Event.h"
#include "logic/interaction/InteractionData.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class ItemData;

class ClientRemovableProp : public SelectableObject {
    COMPONENT(ClientRemovableProp, SelectableObject)

public:
    struct ActionElem {
        /// A source text.
        std::string Name;
        InteractionData::Interaction Action = InteractionData::Interaction::ClientSidePropAction;
        /// A tag that a tool in the bag must carry; empty for bare hands.
        std::string RequireTag;
        /// Shown when that tool is missing.
        std::string ErrorMsg;
        std::string MotionName;
        float Duration = 3;
        std::string Icon;
        FIELDS(Name, Action, RequireTag, ErrorMsg, MotionName, Duration, Icon)
    };

    /// With the prop's entity id, as it goes.
    Event<const std::string&> ClientPropDestructed;

    /// Every such prop of the scene.
    static const std::vector<ClientRemovableProp*>& All();
    /// The first item of the bag with the tag, or null.
    static std::shared_ptr<ItemData> GetRequiredItem(const std::string& tag);

    std::string GetName() const override;
    void InteractionTouched() override;
    bool MenuClicked(Node* target, const InteractionMenuData& entry) override;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void MakeInteractionMenuList();
    void Remove();

    std::string _propName;
    std::vector<ActionElem> _actionList;
};

} // namespace Tarvish
