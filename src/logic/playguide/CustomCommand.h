// The guide commands that an event runs when it becomes current: a text such as "Close_Inventory;
// PlaySoundEvent(name:guide_chime)", each command a name, perhaps with parameters, separated by ";".
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tarvish::Logic::PlayGuide {

class PlayGuideSystem;

class CustomCommand : public Owner {
public:
    using Parameters = std::map<std::string, std::string>;

    struct Parsed {
        std::string Name;
        /// Empty without parentheses, or without a well-formed pair inside them.
        std::map<std::string, std::string> Parameters;
    };

    CustomCommand();

    /// The dialogue waits for it before it speaks.
    Event<> Ready;
    /// K comes on, and leaves; the character does not doze in between.
    Event<> GuideOfKBegin;
    Event<> GuideOfKEnd;

    void RegisterEventCommand(const std::string& name, std::function<void()> action);
    void RegisterEventCommand(const std::string& name, std::function<void(const Parameters&)> action);
    /// Runs each command of the text in turn; names that are not registered are skipped.
    void DispatchCustomCmd(std::string_view text);
    void ExecuteCustomCmd(const std::string& name, const Parameters& parameters);
    void ExecuteCustomCmd(const std::string& name);
    /// Releases what the commands hold: the movement and zoom locks and the paused music of an opening.
    void ClearAll();

    /// Without "(" the whole text is the name. Otherwise it splits at "(", ")", "," and blanks; a piece is a
    /// parameter only when ":" and blanks cut it in exactly two.
    static Parsed ExtractParameters(std::string_view text);
    /// 0 when missing or not a number.
    static float Number(const Parameters& parameters, const std::string& name);

    /// The main menu, the bottom-left menu and, on the PC interface, the interaction list and the chat.
    static void ShowBottomMenu(bool show);
    static void EnableMagnifyingGlass(bool enable);
    static void ReleaseMoveLock();

private:
    void RegisterEventCommands();

    std::unordered_map<std::string, std::function<void()>> _registeredEvents;
    std::unordered_map<std::string, std::function<void(const Parameters&)>> _registeredEventsWithParams;
    /// A scene of K is playing: between GuideOfKBegin and GuideOfKEnd.
    bool _isKOnStage = false;
};

} // namespace Tarvish::Logic::PlayGuide
