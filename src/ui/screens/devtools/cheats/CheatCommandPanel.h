// One named list of cheat buttons in a column.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/screens/devtools/cheats/CheatCommandButton.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class QScrollView;

// Buttons are kept in the order they were added, and no method here removes one.
class CheatCommandPanel : public Component {
    COMPONENT(CheatCommandPanel, Component)

public:
    using ButtonType = CheatCommandButton::ButtonType;

    // Set by the column that creates the panel. A child panel opens in the column at
    // ContainerIndex + 1.
    int ContainerIndex = 0;
    // The panel's key in its column. A ParentMenu button opens the panel whose name equals the
    // button's Command; the empty name is the one shown in the first column at the start.
    std::string Name;
    std::string Command;
    // The number is 0 for a click on the button itself, or the repeat count when its repeat button
    // was clicked.
    Event<CheatCommandPanel&, CheatCommandButton&, int> ButtonClicked;

    void AddParentMenuButton(const std::string& text, const std::string& childPanelName, bool disabled = false);
    void AddPushButton(const std::string& text, const std::string& cheat, bool disabled = false);
    void AddToggleButton(const std::string& text, const std::string& cheat, bool disabled = false);
    // The typed text fills the format's placeholder: "x{0}" with the input 5 gives "x5".
    void AddInputNumberButton(const std::string& text, const std::string& prompt, const std::string& format,
                              bool disabled = false);
    void AddConfirmButton(const std::string& text, const std::string& question, const std::string& cheat,
                          bool disabled = false);
    void AddPageButton(const std::string& text, const std::string& pageName, bool disabled = false);
    void AddMacroButton(const std::string& text, const std::string& macro, bool disabled = false);
    void AddSeperatorButton(const std::string& text);
    // Each choice is a command key and its label. The group is just a tag for GetButtons to filter
    // by.
    void AddSelectButton(std::vector<std::pair<std::string, std::string>> choices, const std::string& group);

    std::vector<CheatCommandButton*> GetButtons(std::optional<ButtonType> type = std::nullopt,
                                                std::optional<std::string> group = std::nullopt) const;
    /// Shows the panel, at its first top the first time.
    void Show(bool shown);

private:
    // Returns the finished button so that callers can add what Setup does not take, such as
    // Message, kwargs or Group.
    CheatCommandButton& CreateButton(ButtonType type, const std::string& text, const std::string& command,
                                     bool disabled);

    Link<QScrollView> _scrollView;
    // Cleared by the first Show(true); later shows keep the scroll position.
    bool _firstShow = true;
};

} // namespace Tarvish
