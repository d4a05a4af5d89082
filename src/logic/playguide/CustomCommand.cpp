/*
 * Runs the commands that a play guide gives as text. DispatchCustomCmd cuts the text at
 * semicolons, reads a name and parameters from each piece, and looks the name up in one of two
 * tables: one for actions without parameters, one for actions with them. The constructor fills
 * both tables. Scenes and the character K leave state behind between commands, and ClearAll gives
 * it back if a guide stops before its closing commands have run.
 */
#include "logic/playguide/CustomCommand.h"

#include "actors/player/PlayerManager.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "audio/music/BgmManager.h"
#include "core/text/Strings.h"
#include "logic/input/InputSystem.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/progression/Tutorial.h"
#include "render/camera/CameraController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"
#include "ui/screens/hud/helpers/InteractionHelperGroup_PC.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/menu/MenuListGroupBase.h"

#include <vector>

namespace Tarvish::Logic::PlayGuide {
namespace {

constexpr float FadeIn = 0.3f;
constexpr float CameraMove = 0.3f;

// Empty pieces are dropped, so a;;b; gives a and b. The pieces are views into the text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no separator left, the piece ends at the text's size; start then moves one past it,
        // which ends the loop.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

template <class T>
void SetGroupVisible(bool show) {
    // Showing fades in over 0.3, hiding is immediate, and a screen that is not found is skipped.
    if (T* screen = UIManager::FindScript<T>()) screen->SetVisible(show, {}, show ? FadeIn : 0);
}

void SendTutorialEvent(std::string event) {
    Connections::Frontend().Send(Messages::TutorialEvent{.Event = std::move(event)});
}

} // namespace

CustomCommand::CustomCommand() {
    RegisterEventCommands();
    RegisterCharacterCommands();
}

// The action's signature picks the overload, and with it the table. Registering a name again
// replaces its action.
void CustomCommand::RegisterEventCommand(const std::string& name, std::function<void()> action) {
    _registeredEvents[name] = std::move(action);
}

void CustomCommand::RegisterEventCommand(const std::string& name, std::function<void(const Parameters&)> action) {
    _registeredEventsWithParams[name] = std::move(action);
}

void CustomCommand::DispatchCustomCmd(std::string_view text) {
    for (const std::string_view piece : Split(text, ";")) {
        const Parsed command = ExtractParameters(Strings::Trim(piece));
        // A piece of blanks, or of nothing but parentheses, gives no name.
        if (command.Name.empty()) continue;
        // The parameters that were read decide the table, not the parentheses: Close_Inventory()
        // has none and runs just like Close_Inventory.
        if (command.Parameters.empty())
            ExecuteCustomCmd(command.Name);
        else
            ExecuteCustomCmd(command.Name, command.Parameters);
    }
}

void CustomCommand::ExecuteCustomCmd(const std::string& name, const Parameters& parameters) {
    if (const auto found = _registeredEventsWithParams.find(name); found != _registeredEventsWithParams.end())
        found->second(parameters);
}

void CustomCommand::ExecuteCustomCmd(const std::string& name) {
    // A name that is not in the table is ignored, and the commands after it still run.
    if (const auto found = _registeredEvents.find(name); found != _registeredEvents.end()) found->second();
}

void CustomCommand::ClearAll() {
    // A guide cleared in the middle of a staged scene gives back all that the scene held.
    ShowWhatTheOpeningHid();
    if (_isSceneStaged || _isMusicHeld) EndStagedScene();
    ClearCharacters();
    // A guide cleared while K is on stage must not keep the character awake for good.
    if (_isKOnStage) {
        // Cleared before the event is raised, so a listener that calls ClearAll again does not end
        // the guide twice.
        _isKOnStage = false;
        GuideOfKEnd.Raise();
    }
}

CustomCommand::Parsed CustomCommand::ExtractParameters(std::string_view text) {
    Parsed parsed;
    // Without a parenthesis the whole piece is the name.
    if (text.find('(') == std::string_view::npos) {
        parsed.Name = text;
        return parsed;
    }
    // PlaySoundEvent(name:click) gives PlaySoundEvent and name:click; the first is the command,
    // and the second becomes the parameter name with the value click.
    const auto pieces = Split(text, "(), \t\r\n");
    if (pieces.empty()) return parsed;
    parsed.Name = pieces.front();
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const auto parts = Split(pieces[index], ": \t");
        // A piece that does not split into exactly two parts is dropped. If a name comes twice,
        // its last value stands.
        if (parts.size() == 2) parsed.Parameters[std::string(parts[0])] = std::string(parts[1]);
    }
    return parsed;
}

float CustomCommand::Number(const Parameters& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    // A parameter that is missing or is not a number counts as 0.
    return found == parameters.end() ? 0 : static_cast<float>(Strings::TryDouble(found->second).value_or(0));
}

void CustomCommand::ShowBottomMenu(bool show) {
    SetGroupVisible<MenuListGroupBase>(show);
    SetGroupVisible<BottomLeftMenuGroupBase>(show);
    // On mobile the interaction helper and the chat stay as they are, whichever way the menus go.
    if (Platform::Instance().IsMobile()) return;
    SetGroupVisible<InteractionHelperGroupBase>(show);
    SetGroupVisible<ChattingGroupBase>(show);
}

void CustomCommand::EnableMagnifyingGlass(bool enable) {
    if (Platform::Instance().IsMobile()) return;
    if (auto* list = UIManager::FindScript<InteractionHelperGroup_PC>()) list->SetMagnifyingGlassDisabled(!enable);
}

void CustomCommand::ReleaseMoveLock() {
    if (InputSystem::HasInstance()) InputSystem::Instance()->SetMoveLock(false);
}

void CustomCommand::RegisterEventCommands() {
    RegisterEventCommand("Event_Show_BottomMenu", [] { ShowBottomMenu(true); });
    RegisterEventCommand("Event_Appear_K", [this] {
        AppearK();
        // Remembered so that ClearAll can raise GuideOfKEnd if the guide never reaches
        // Event_Disappear_K.
        _isKOnStage = true;
        GuideOfKBegin.Raise();
    });
    RegisterEventCommand("Event_Disappear_K", [this] {
        // The camera is given back along with K: no target, zoom ratio 1 and an empty offset, each
        // over the same 0.3.
        if (CameraController::HasInstance())
            CameraController::Instance()->Target(nullptr, CameraMove).ZoomRatio(1, CameraMove).Offset({}, CameraMove);
        DisappearK();
        _isKOnStage = false;
        GuideOfKEnd.Raise();
    });
    // Runs the same ending as ClearAll does for a scene that is still staged, not just
    // ReleaseMoveLock.
    RegisterEventCommand("Event_UnLockPlayerMove", [this] { EndStagedScene(); });
    RegisterEventCommand("Event_ShowOtherPlayer", [] {
        if (PlayerManager::HasInstance()) PlayerManager::Instance()->HideOtherPlayers(false);
    });
    // This command and the next three only send an event name over the frontend connection; they
    // change nothing on the client themselves.
    RegisterEventCommand("Pellor_Event_Init_Health", [] { SendTutorialEvent("init_health"); });
    RegisterEventCommand("Pellor_Event_Resurrect", [] { SendTutorialEvent("resurrect"); });
    RegisterEventCommand("Pellor_Event_Restore_Food_K", [] { SendTutorialEvent("restore_food_k"); });
    RegisterEventCommand("Pellor_Event_Tired", [] { SendTutorialEvent("set_tired"); });
    RegisterEventCommand("Refresh_Context_Action", [] {
        if (auto* actions = UIManager::FindScript<ContextActionGroupBase>()) actions->RefreshActionList();
    });
    RegisterEventCommand("Enable_Magnifying_Glass", [] { EnableMagnifyingGlass(true); });
    RegisterEventCommand("Close_Inventory", [] {
        if (auto* bag = UIManager::FindMade<InventoryGroup>(); bag && bag->IsOpened()) bag->Close();
    });
    // Sits in the table for actions with parameters, so the bare name does not reach it; with
    // parameters but no keyword, nothing is sent.
    RegisterEventCommand("CustomQuestEvent", [](const Parameters& parameters) {
        if (const auto keyword = parameters.find("keyword"); keyword != parameters.end())
            Connections::Frontend().Send(Messages::CustomQuestEvent{.Keyword = keyword->second});
    });
    RegisterEventCommand("PlaySoundEvent", [](const Parameters& parameters) {
        if (const auto name = parameters.find("name"); name != parameters.end()) SoundManager::PlayEvent(name->second);
    });
}

} // namespace Tarvish::Logic::PlayGuide
