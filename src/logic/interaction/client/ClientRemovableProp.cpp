/*
 * Lets the player clear a prop away: a touch opens the ring after a short delay, a click checks
 * for the tool and plays the motion, and Remove ends it when the duration is over. The guide's
 * hints are hidden from the click until the removal. Awake props are kept in a shared list that
 * All hands out.
 */
#include "logic/interaction/client/ClientRemovableProp.h"

#include "actors/player/PlayerBehavior.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/client/ClientProps.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/PlayGuideHelperGroupBase.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ClientRemovableProp, _propName, _actionList);

namespace {

constexpr float ErrorSeconds = 3;
/// The guide's hint screen steps aside while the prop is being removed.
constexpr float HintFadeSeconds = 0.3f;
constexpr std::string_view HintKey = "removing_prop";

// Holds plain pointers without ownership; they stay valid because OnAwake adds each prop and
// OnDestroy takes it out.
std::vector<ClientRemovableProp*>& Props() {
    static std::vector<ClientRemovableProp*> props;
    return props;
}

void ShowHints(bool show) {
    // Hiding fades over HintFadeSeconds, while showing again takes effect at once.
    if (auto* hints = UIManager::FindScript<PlayGuideHelperGroupBase>())
        hints->SetVisible(show, std::string(HintKey), show ? 0 : HintFadeSeconds);
}

} // namespace

const std::vector<ClientRemovableProp*>& ClientRemovableProp::All() {
    return Props();
}

void ClientRemovableProp::OnAwake() {
    Props().push_back(this);
}

void ClientRemovableProp::OnDestroy() {
    std::erase(Props(), this);
}

std::shared_ptr<ItemData> ClientRemovableProp::GetRequiredItem(const std::string& tag) {
    const auto items = InventorySystem::Instance()->FilteringByTag(tag);
    return items.empty() ? nullptr : items.front();
}

std::string ClientRemovableProp::GetName() const {
    return _propName.empty() ? std::string() : L10N::T::_(_propName);
}

void ClientRemovableProp::InteractionTouched() {
    QUtility::DelayedCall(this, [this] { MakeInteractionMenuList(); }, ClientProps::MenuDelay);
}

void ClientRemovableProp::MakeInteractionMenuList() {
    InteractionMenuList& menu = ClientProps::BeginMenu();
    // The entries carry no id, so MenuClicked has to recognise them by their translated name.
    for (const ActionElem& action : _actionList)
        menu.Add(ClientProps::Entry(action.Action, action.Name, action.Icon, {}));
    ClientProps::ShowMenu(*this);
}

bool ClientRemovableProp::MenuClicked(Node*, const InteractionMenuData& entry) {
    // Both sides must go through the same translation to match. An action without a name cannot be
    // chosen, and of two with the same name the first wins.
    const auto action = std::ranges::find_if(_actionList, [&](const ActionElem& element) {
        return !element.Name.empty() && L10N::T::_(element.Name) == entry.Name();
    });
    if (action == _actionList.end()) return false;
    std::shared_ptr<ItemData> tool;
    if (!action->RequireTag.empty()) {
        tool = GetRequiredItem(action->RequireTag);
        // Stops before the motion starts and the hints are hidden, so the prop stays as it was.
        if (!tool) {
            if (!action->ErrorMsg.empty()) UIManager::SystemMsg(L10N::T::_(action->ErrorMsg), ErrorSeconds);
            return false;
        }
    }
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // The tool lends its model and colours to the motion. Without a local player the male model is
    // taken, and bare hands give an empty model.
    const std::string model = tool ? ItemUtil::GetModel(tool.get(), !player || player->IsMale()).value_or("") : "";
    PlayMotion(action->MotionName, action->Duration, model, tool ? tool->Colors() : ItemColor{});
    ShowHints(false);
    QUtility::DelayedCall(this, [this] { Remove(); }, action->Duration);
    return true;
}

void ClientRemovableProp::Remove() {
    OnPlayMotionFinished();
    ShowHints(true);
    // Raised before the node is destroyed, so listeners can still reach the prop and its id.
    ClientPropDestructed.Raise(EntityId);
    GetNode()->Destroy();
}

} // namespace Tarvish
