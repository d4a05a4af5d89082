/*
 * Builds the pet list as sections of rows that are filled again on each load. Set opens the scroll
 * view's pool, runs BeginLoad, AddPet and EndLoad on the sections it needs, then closes the pool
 * and repositions the view. A click travels from a row through its section's SelectedPet to the
 * list's PetSelected; it marks nothing by itself, since Select does that. Each row holds its own
 * copy of the pet, and the ids used for selection are read from those copies.
 */
#include "ui/screens/pets/PetListWidget.h"

#include "actors/pets/PetExtension.h"
#include "actors/pets/PetManager.h"
#include "core/enums/Enums.h"
#include "core/text/L10N.h"
#include "data/pets/Animals.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PetListInfoNode, _portraitSprite, _portraitBg, _nameLabel, _infoLabel, _oldLabel, _deadMark);
DEFINE_COMPONENT(PetListNodeWidget, _titleWidget, _titleLabel, _countLabel, _baseInfoNode, _addButton);
DEFINE_COMPONENT(PetListWidget, _scrollView);

using L10N::T::_;
using Derived = Shared::Ability::Derived;

namespace {

// The bool exists only so that the names are registered during static initialization. Set reads
// the section titles through GetName.
const bool named = L10N::T::NameEnumerators({{PetOwnType::Holding, "보유"},
                                             {PetOwnType::Grazing, "방목"},
                                             {PetListWidget::PetType::Spawned, "동반"},
                                             {PetListWidget::PetType::Have, "소환 가능"},
                                             {PetListWidget::PetType::InCage, "축사에 보관중"}});

const Color DeadBackground = Color::FromRgb(0x712B11);
const Color AliveBackground = Color::FromRgb(0x827C66);

/// By name; pets of one name keep the server's order.
std::vector<const Messages::Pet*> ByName(const std::vector<Messages::Pet>& pets) {
    // The result points into the caller's vector, so it may be used only while that vector lives
    // and is not changed.
    std::vector<const Messages::Pet*> sorted;
    for (const auto& pet : pets) sorted.push_back(&pet);
    std::ranges::stable_sort(sorted, {}, [](const Messages::Pet* pet) -> const std::string& { return pet->Name; });
    return sorted;
}

} // namespace

// ---- A row ----

void PetListInfoNode::Set(const Messages::Pet& pet) {
    // Stored first, because UpdateGauge reads the member and not the parameter.
    Pet = pet;
    _portraitSprite->SetSprite(Yaml::AnimalYaml::GetPortrait(PetExtension::GetAnimalType(pet)));
    _nameLabel->SetText(PetExtension::GetPetName(pet, true));
    UpdateGauge();
    _infoLabel->SetText(GetInfoText(pet));
    // A pet that is not old gets an empty text, which clears the mark left by a former pet when
    // the row is set again.
    _oldLabel->SetText(pet.Stat.IsOld ? L10N::T::Format("<alert>{0}</alert>", _("노화됨")) : std::string());
}

void PetListInfoNode::UpdateGauge() {
    const bool dead = PetUtil::IsDead(Pet);
    // The mark is optional in the layout; the background colour tells a dead pet even without it.
    if (_deadMark) _deadMark->SetActive(dead);
    _portraitBg->SetColor(dead ? DeadBackground : AliveBackground);
}

std::string PetListInfoNode::GetInfoText(const Messages::Pet& pet) {
    // The cage info is dereferenced without a test of its own, so this branch relies on IsCaged
    // being true only for a pet that has it. A caged pet shows its region in place of its bag.
    if (PetUtil::IsCaged(pet)) {
        return _("[FFFFFF96]{0:lv:}[-] [FFFFFF64][icon=bg_line_height][-] [FFFFFF64][icon=icon_map_pinpoint][-] "
                 "[FFFFFF96]{1}[-]",
                 pet.Statistics.Level, std::string(pet.CageInfo->RegionName));
    }
    return _("[FFFFFF96]{0:lv:}[-] [FFFFFF64][icon=bg_line_height][-] [FFFFFF64][icon=icon_bag][-] "
             "[FFFFFF96]{1}/{2:0}[-]",
             pet.Statistics.Level, pet.Stat.InventoryUsage, PetUtil::GetDerived(pet, Derived::InventoryCapacity));
}

void PetListInfoNode::OnUpdate() {
    // Death is worked out again on each update from the stored copy. The id is empty until Set has
    // run, and such a row is left alone.
    if (!Pet.EntityId.empty()) UpdateGauge();
}

// ---- A section ----

void PetListNodeWidget::Init() {
    // The exchange yields the old value, so only the first call goes on. A second run would add
    // the click handlers again. Both the list's pool and BeginLoad call this, and either may come
    // first.
    if (std::exchange(_isInit, true)) return;
    _infoNodes.BaseObject = _baseInfoNode->GetNode();
    _infoNodes.Init({this, [this](Node* row) {
                         row->Get<PetListInfoNode>()->Clicked.Add(this, &PetListNodeWidget::OnClickPetInfoNode);
                     }});
    // The section's own button: it adds whatever the last load asked it to.
    PointerEvents::Get(_addButton->GetNode())->Clicked.Add(this, [this](Node* clicked) {
        if (_addButtonClicked) _addButtonClicked(clicked);
    });
}

void PetListNodeWidget::BeginLoad(const std::string& title, Callback<void(Node*)> addButtonClicked) {
    Init();
    _titleLabel->SetText(title);
    _infoNodes.BeginLoad();
    _addButtonClicked = std::move(addButtonClicked);
    // The member is tested because the parameter has been moved from by now. With an empty
    // callback the button is hidden, and UpdateLayout then gives it no room.
    _addButton->GetNode()->SetActive(static_cast<bool>(_addButtonClicked));
}

void PetListNodeWidget::AddPet(const Messages::Pet& pet) {
    // Valid only between BeginLoad and EndLoad, as it takes the next row of the running load.
    _infoNodes.GetNext()->Get<PetListInfoNode>()->Set(pet);
}

void PetListNodeWidget::EndLoad() {
    // The pool is closed first, so that the count and the layout see just the rows of this load.
    _infoNodes.EndLoad();
    if (_countLabel) _countLabel->SetText(_("{0} 마리", _infoNodes.Count()));
    UpdateLayout();
}

std::vector<PetListInfoNode*> PetListNodeWidget::Rows() const {
    std::vector<PetListInfoNode*> rows;
    for (Node* row : _infoNodes) rows.push_back(row->Get<PetListInfoNode>());
    return rows;
}

UIWidget* PetListNodeWidget::AddButton() const {
    return _addButton.Get();
}

// Lays the button and rows out twice: the first pass measures their length, the section is sized
// from it, and the second places them within that size. In landscape, with a title of 40 and a
// length of 300, the height becomes 340; the rows then start at 340 / 2 - 40 = 130 and end at
// -170, the bottom edge.
void PetListNodeWidget::UpdateLayout() {
    // A screen resize can arrive before the row pool has been set up.
    if (!_isInit) return;
    std::vector<UIWidget*> widgets;
    // Its own flag: a resize lays the section out while its screen is closed too.
    if (_addButton->GetNode()->IsActiveSelf()) widgets.push_back(_addButton.Get());
    for (PetListInfoNode* row : Rows()) widgets.push_back(row->Widget());
    auto* section = GetNode()->Get<UIWidget>();
    const auto* baseRow = _baseInfoNode->Widget();
    const float title = static_cast<float>(_titleWidget->Height());
    const bool portrait = UIManager::IsPortraitScreen();
    const Vector2 direction = portrait ? Vector2(1, 0) : Vector2(0, -1);
    // From the section's top edge under its title, or its left edge beside it.
    const Vector2 start =
        portrait ? Vector2(-section->Width() * 0.5f, -title * 0.5f) : Vector2(0, section->Height() * 0.5f - title);
    const float length = UIUtility::WidgetsReposition(widgets, direction, start, 0, 0, true);
    if (portrait) {
        // The title lies above the strip, so it adds to the height and not the length. With a row
        // of 100 and a title of 40 the height is 140, and the rows' centre is at -20, half a title
        // below the middle.
        section->SetDimensions(static_cast<int>(length), baseRow->Height() + static_cast<int>(title));
    } else {
        section->SetDimensions(baseRow->Width(), static_cast<int>(length + title));
    }
    // The rows were placed for the old size: place them again inside the new one.
    const Vector2 placed =
        portrait ? Vector2(-section->Width() * 0.5f, -title * 0.5f) : Vector2(0, section->Height() * 0.5f - title);
    UIUtility::WidgetsReposition(widgets, direction, placed, 0, 0, true);
}

std::string PetListNodeWidget::GetFirstPetId() const {
    // The count guards front(), which must not be called on an empty vector. The empty string
    // tells the list to try its next section.
    return _infoNodes.Count() > 0 ? Rows().front()->Pet.EntityId : std::string();
}

bool PetListNodeWidget::Select(const std::string& id) {
    bool matched = false;
    // The loop does not stop at a match, since the rows after it must still be unmarked.
    for (PetListInfoNode* row : Rows()) {
        const bool selected = !id.empty() && row->Pet.EntityId == id;
        row->SetSelected(selected);
        matched = matched || selected;
    }
    return matched;
}

void PetListNodeWidget::OnClickPetInfoNode() {
    // The event brings no row with it, so the clicked one is taken from Selectable::Current; if
    // that is null or not a pet row, nothing is raised.
    auto* row = Selectable::Current ? Selectable::Current->GetNode()->Get<PetListInfoNode>() : nullptr;
    if (row) SelectedPet.Raise(row->Pet);
}

// ---- The list ----

void PetListWidget::OnAwake() {
    Init();
}

void PetListWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    // Upright beside the preview; in portrait a strip across the top that scrolls sideways.
    UIManager::AddOnPreScreenResize(this, [this] {
        _scrollView->ScrollView().MovementType = UIManager::IsPortraitWidget(*GetNode())
                                                     ? UIScrollView::Movement::Horizontal
                                                     : UIScrollView::Movement::Vertical;
    });
    // The callback subscribes each section once, when the pool sets it up, so later loads need not
    // subscribe again.
    _scrollView->Nodes.Init({this, [this](Node* section) {
                                 auto* widget = section->Get<PetListNodeWidget>();
                                 widget->SelectedPet.Add(this, &PetListWidget::OnPetSelected);
                                 widget->Init();
                             }});
}

// The order of the tests decides: a pet known to the PetManager counts as Spawned even if it is
// also caged. Each pet matches exactly one type, so it appears in one section only. Without a
// PetManager instance no pet is Spawned.
bool PetListWidget::IsValidType(const Messages::Pet& pet, PetType type) {
    if (PetManager::HasInstance() && PetManager::Instance()->GetPet(pet.EntityId)) return type == PetType::Spawned;
    if (PetUtil::IsCaged(pet)) return type == PetType::InCage;
    return type == PetType::Have;
}

void PetListWidget::Set(PetOwnType petOwnType, const Messages::PetsInfo& info, Callback<void(Node*)> addButtonClicked) {
    Init();
    auto& sections = _scrollView->Nodes;
    sections.BeginLoad();
    if (petOwnType == PetOwnType::Holding) {
        for (const PetType type : Enums<PetType>::All()) {
            // A section is taken only at the first pet of its type, so an empty type shows no
            // title. One free pet and two caged ones, none spawned, give a Have section of one row
            // and an InCage section of two.
            PetListNodeWidget* section = nullptr;
            for (const Messages::Pet* pet : ByName(info.Pets.Data)) {
                if (!IsValidType(*pet, type)) continue;
                if (!section) {
                    section = sections.GetNext()->Get<PetListNodeWidget>();
                    section->GetNode()->SetActive(true);
                    // The callback is copied, not moved, because the following sections need it
                    // too.
                    section->BeginLoad(L10N::T::GetName(type), addButtonClicked);
                }
                section->AddPet(*pet);
            }
            if (section) section->EndLoad();
        }
    } else {
        // Taken even when no pet is grazing, so that the title and the add button stay available.
        auto* section = sections.GetNext()->Get<PetListNodeWidget>();
        section->GetNode()->SetActive(true);
        section->BeginLoad(_("방목 중"), addButtonClicked);
        for (const Messages::Pet* pet : ByName(info.GrazedPets.Data)) section->AddPet(*pet);
        section->EndLoad();
    }
    sections.EndLoad();
    // Comes last because each section gets its size in its own EndLoad.
    _scrollView->Reposition(false, true);
}

std::vector<PetListNodeWidget*> PetListWidget::Sections() const {
    std::vector<PetListNodeWidget*> sections;
    for (Node* section : _scrollView->Nodes) sections.push_back(section->Get<PetListNodeWidget>());
    return sections;
}

std::string PetListWidget::GetFirstPetId() const {
    for (const PetListNodeWidget* section : Sections()) {
        if (std::string id = section->GetFirstPetId(); !id.empty()) return id;
    }
    return {};
}

void PetListWidget::Select(const Messages::Pet& pet) {
    // Every section is told, so that a mark in another section is cleared as well.
    for (PetListNodeWidget* section : Sections()) section->Select(pet.EntityId);
}

} // namespace Tarvish
