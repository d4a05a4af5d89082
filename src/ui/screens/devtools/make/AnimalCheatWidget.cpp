/*
 * Lists the animals whose names match a search and sends the server a spawn command for the chosen
 * one. OnStart hooks up the controls and fills the list; a click on a row leads to Refresh, which
 * keeps that row's entity type in _currentAnimalEntityTypeId. SpawnAnimal joins this type with the
 * level and herd choices and sends the text that SpawnCommand builds.
 */
#include "ui/screens/devtools/make/AnimalCheatWidget.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/pets/Animals.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/settings/controls/ToggleWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimalCheatWidget, _searchInput, _clearButton, _intSelector, _animalScrollView, _animalInfoScrollView,
                 _title, _spawnButton);

// The herd form carries no level and joins type and option without a space, so type 12 with index
// 3 ("05") gives "spawn animal herd 1205". Index 0 at level 60 gives "spawn animal 12 60". The
// index must lie within HerdOptions.
std::string AnimalCheatWidget::SpawnCommand(int entityType, int herdIndex, int level) {
    if (herdIndex > 0) return L10N::T::Format("spawn animal herd {0}{1}", entityType, HerdOptions[herdIndex]);
    return L10N::T::Format("spawn animal {0} {1}", entityType, level);
}

void AnimalCheatWidget::OnStart() {
    _spawnButton->Clicked.Add(this, &AnimalCheatWidget::SpawnAnimal);
    _spawnButton->SetText(L10N::T::_("소환"));
    // Set before the first UpdateAnimals call, so that the rows it asks for come with their click
    // handler.
    _animalScrollView->Nodes.Init(
        {this, [this](Node* node) { node->Get<SelectableWidget>()->Clicked.Add(this, &AnimalCheatWidget::Refresh); }});
    UpdateAnimals("");
    _searchInput->OnSubmit.Add(this, [this] { UpdateAnimals(_searchInput->GetValue()); });
    PointerEvents::Get(_clearButton.Get())->Clicked.Add(this, [this](Node*) { UpdateAnimals(""); });
    _intSelector->Set(MaxLevel, 1, MaxLevel);
    AddHerdRow();
}

// Runs once, from OnStart. Selecting an animal does not reload this view, so the herd choice stays
// when another animal is picked.
void AnimalCheatWidget::AddHerdRow() {
    _animalInfoScrollView->Nodes.BeginLoad();
    Node* row = _animalInfoScrollView->Nodes.GetNext();
    row->GetInChildren<KeyValueLabel>(Inactive::Include)->Set(L10N::T::_("허드 ID"), "");
    _herdIdToggle = row->GetInChildren<ToggleWidget>(Inactive::Include);
    std::vector<std::string> options;
    for (const char* option : HerdOptions) options.push_back(L10N::T::_(option));
    _herdIdToggle->SetOptions(std::move(options));
    _animalInfoScrollView->Nodes.EndLoad();
    _animalInfoScrollView->ResetPosition();
}

void AnimalCheatWidget::UpdateAnimals(const std::string& keyword) {
    _animalScrollView->GetNode()->SetActive(true);
    _animalScrollView->Nodes.BeginLoad();
    for (const auto& [type, animal] : Yaml::AnimalYaml::All()) {
        const std::string name = Yaml::AnimalYaml::GetName(type);
        // An empty keyword keeps every animal; otherwise the name must contain it with the same
        // case.
        if (!keyword.empty() && name.find(keyword) == std::string::npos) continue;
        Node* node = _animalScrollView->Nodes.GetNext();
        node->FindDescendant("Icon")->Get<UISprite>()->SetSprite(animal.Portrait, "icon_question");
        node->FindDescendant("Name")->Get<UILabel>()->SetText(name);
        // This label is also the row's data: Refresh parses the number back out of it, so it must
        // stay a bare entity type.
        node->FindDescendant("Id")->Get<UILabel>()->SetText(std::to_string(type));
    }
    _animalScrollView->Nodes.EndLoad();
    _animalScrollView->ResetPosition();
}

void AnimalCheatWidget::Refresh() {
    auto* clicked = dynamic_cast<SelectableWidget*>(Selectable::Current.Get());
    if (!clicked) return;
    for (Node* node : _animalScrollView->Nodes) node->Get<SelectableWidget>()->SetSelected(node == clicked->GetNode());
    Node* id = clicked->GetNode()->FindDescendant("Id");
    _currentAnimalEntityTypeId = Strings::ToInt(id->Get<UILabel>()->GetText());
    _title->SetText(Yaml::AnimalYaml::GetName(_currentAnimalEntityTypeId));
    _animalInfoScrollView->ResetPosition();
}

void AnimalCheatWidget::SpawnAnimal() {
    // The toggle is null until AddHerdRow has run, which counts as a single animal.
    const int herd = _herdIdToggle ? _herdIdToggle->Index() : 0;
    Connections::Frontend().Send(Messages::Cheat{SpawnCommand(_currentAnimalEntityTypeId, herd, _intSelector->Value())},
                                 true);
}

} // namespace Tarvish
