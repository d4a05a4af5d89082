/*
 * Fills a scroll view with cheat buttons and passes their clicks on as one event that also names
 * the panel. The Add methods differ only in type and in what they store as command and message;
 * all go through CreateButton. The scroll view's nodes are the only list of buttons, and
 * GetButtons filters them afresh at each call.
 */
#include "ui/screens/devtools/cheats/CheatCommandPanel.h"

#include "ui/framework/controls/scrolling/QScrollView.h"

namespace Tarvish {

DEFINE_COMPONENT(CheatCommandPanel, _scrollView);

CheatCommandButton& CheatCommandPanel::CreateButton(ButtonType type, const std::string& text,
                                                    const std::string& command, bool disabled) {
    Node* node = _scrollView->Nodes.Add();
    // Dereferenced without a check, so the scroll view's node template must carry a
    // CheatCommandButton.
    auto& button = *node->Get<CheatCommandButton>();
    button.Setup(type, text, command, disabled);
    // Adds the panel to the click, so a listener subscribes once per panel and also hears buttons
    // added later.
    button.Clicked.Add(this,
                       [this](CheatCommandButton& clicked, int count) { ButtonClicked.Raise(*this, clicked, count); });
    _scrollView->Reposition();
    return button;
}

void CheatCommandPanel::AddParentMenuButton(const std::string& text, const std::string& childPanelName, bool disabled) {
    CreateButton(ButtonType::ParentMenu, text, childPanelName, disabled);
}

void CheatCommandPanel::AddPushButton(const std::string& text, const std::string& cheat, bool disabled) {
    CreateButton(ButtonType::Push, text, cheat, disabled);
}

void CheatCommandPanel::AddToggleButton(const std::string& text, const std::string& cheat, bool disabled) {
    CreateButton(ButtonType::Toggle, text, cheat, disabled);
}

void CheatCommandPanel::AddInputNumberButton(const std::string& text, const std::string& prompt,
                                             const std::string& format, bool disabled) {
    // The format travels as the command. Message can be set after creation because Setup leaves it
    // alone.
    CreateButton(ButtonType::InputNumber, text, format, disabled).Message = prompt;
}

void CheatCommandPanel::AddConfirmButton(const std::string& text, const std::string& question, const std::string& cheat,
                                         bool disabled) {
    CreateButton(ButtonType::Confirm, text, cheat, disabled).Message = question;
}

void CheatCommandPanel::AddPageButton(const std::string& text, const std::string& pageName, bool disabled) {
    CreateButton(ButtonType::Page, text, pageName, disabled);
}

void CheatCommandPanel::AddMacroButton(const std::string& text, const std::string& macro, bool disabled) {
    CreateButton(ButtonType::Macro, text, macro, disabled);
}

void CheatCommandPanel::AddSeperatorButton(const std::string& text) {
    // Has no command, and is disabled so that it only divides the list.
    CreateButton(ButtonType::Seperator, text, "", true);
}

void CheatCommandPanel::AddSelectButton(std::vector<std::pair<std::string, std::string>> choices,
                                        const std::string& group) {
    // The first choice gives the button its label and command, so an empty list adds no button.
    if (choices.empty()) return;
    CheatCommandButton& button = CreateButton(ButtonType::Select, choices[0].second, choices[0].first, false);
    // Moved only after CreateButton has used choices[0]; moving earlier would leave nothing to
    // read there.
    button.kwargs = std::move(choices);
    button.Group = group;
}

std::vector<CheatCommandButton*> CheatCommandPanel::GetButtons(std::optional<ButtonType> type,
                                                               std::optional<std::string> group) const {
    std::vector<CheatCommandButton*> buttons;
    for (Node* node : _scrollView->Nodes) {
        auto* button = node->Get<CheatCommandButton>();
        // An unset filter lets every button through; when both are set, a button must match both.
        if ((!type || button->CommandType == *type) && (!group || button->Group == *group)) buttons.push_back(button);
    }
    return buttons;
}

void CheatCommandPanel::Show(bool shown) {
    GetNode()->SetActive(shown);
    // The exchange runs only when shown is true, so hiding a panel that was never shown does not
    // use up the first reset. The node is activated before its scroll position is reset.
    if (shown && std::exchange(_firstShow, false)) _scrollView->ResetPosition();
}

} // namespace Tarvish
