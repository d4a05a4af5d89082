/*
 * Keeps one column's panels in a map by name, cloning each from a hidden template and showing at
 * most one. Init must run before the first CreatePanel, because panels copy the column's index
 * when they are made.
 */
#include "ui/screens/devtools/cheats/CheatCommandPanelContainer.h"

#include "engine/templates/Templates.h"
#include "ui/screens/devtools/cheats/CheatCommandPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(CheatCommandPanelContainer, _baseObject, _background);

void CheatCommandPanelContainer::Init(int index) {
    Index = index;
    _baseObject->GetNode()->SetActive(false);
    _background->SetActive(false);
}

CheatCommandPanel& CheatCommandPanelContainer::CreatePanel(const std::string& name, const std::string& command) {
    // A known name returns the existing panel, and its old command stays.
    if (CheatCommandPanel* known = GetPanel(name)) return *known;
    Node* clone = _baseObject->GetNode()->Clone(_baseObject->GetNode()->Parent());
    // Only the node is called "Root"; the map key stays empty, so ShowPanel("") finds this panel.
    clone->Name = name.empty() ? "Root" : name;
    auto& panel = *clone->Get<CheatCommandPanel>();
    panel.ContainerIndex = Index;
    panel.Name = name;
    panel.Command = command;
    _panels[name] = &panel;
    return panel;
}

CheatCommandPanel* CheatCommandPanelContainer::GetPanel(const std::string& name) const {
    const auto found = _panels.find(name);
    return found != _panels.end() ? found->second.Get() : nullptr;
}

CheatCommandPanel* CheatCommandPanelContainer::ShowPanel(const std::string& name) {
    // An unknown name makes CurrentPanel null, and the loop then hides each panel.
    CurrentPanel = GetPanel(name);
    for (const auto& [panelName, panel] : _panels) panel->Show(panel == CurrentPanel);
    _background->SetActive(CurrentPanel != nullptr);
    return CurrentPanel.Get();
}

} // namespace Tarvish
