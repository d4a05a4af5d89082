/*
 * Fills the three typed stores from the lists in the welcome and from single records on the
 * frontend connection, and reads them for the static getters. Both ways end in SetValue, where the
 * type of the record's value picks the store. The getters go through the instance, so the system
 * must exist before they are called.
 */
#include "logic/options/OptionSystem.h"

#include "app/GameManager.h"
#include "logic/menu/MenuSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"

namespace Tarvish {

DEFINE_COMPONENT(OptionSystem);

bool OptionSystem::GetBool(std::string_view key, bool defaultValue) {
    return Instance()->Store<bool>().Get(key, defaultValue);
}

std::int64_t OptionSystem::GetLong(std::string_view key, std::int64_t defaultValue) {
    return Instance()->Store<std::int64_t>().Get(key, defaultValue);
}

double OptionSystem::GetDouble(std::string_view key, double defaultValue) {
    return Instance()->Store<double>().Get(key, defaultValue);
}

void OptionSystem::OnAwake() {
    GameManager::Instance()->WelcomeReceived.Add(this, &OptionSystem::OnWelcome);
    // The first value of a key is not announced, so the change handler below would not be enough
    // to set the menu at the start.
    GameManager::Instance()->MainSceneLoaded.Add(this, &OptionSystem::RefreshMenus);
    AddOnChange<bool>(PartyEnabledKey, this, &OptionSystem::RefreshMenus);

    Network::Connection& frontend = Connections::Frontend();
    frontend.On<Messages::IntegerOption>(this, &OptionSystem::SetValue<Messages::IntegerOption>);
    frontend.On<Messages::FloatOption>(this, &OptionSystem::SetValue<Messages::FloatOption>);
    frontend.On<Messages::BoolOption>(this, &OptionSystem::SetValue<Messages::BoolOption>);
}

void OptionSystem::OnWelcome(const Messages::Welcome& welcome) {
    for (const auto& option : welcome.Options.Int) SetValue(option);
    for (const auto& option : welcome.Options.Float) SetValue(option);
    for (const auto& option : welcome.Options.Bool) SetValue(option);
}

void OptionSystem::RefreshMenus() {
    // As long as the server has sent no value, the switch reads false.
    MenuSystem::Instance()->EnableMenu(MenuType::Party, GetBool(PartyEnabledKey), true);
}

} // namespace Tarvish
