/*
 * Fills the cage's list from a structure's state and turns clicks on its entries into events for
 * the owner. Set on the list reloads the scroll view's nodes: one entry for a free place if there
 * is room, then an entry for each rein. An entry keeps its own copy of the rein in Rein, and
 * whether that holds a value decides what a click raises, whether Select can match it and whether
 * its time is written again. Init hooks up the handlers and must come before the first load, so
 * both OnAwake and Set call it.
 */
#include "ui/screens/pets/DomesticCagePetListWidget.h"

#include "actors/structures/Artifact.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "data/pets/Animals.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/pets/CageListHeader.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(DomesticCagePetListItemWidget, _portrait, _dinoStatus, _dinoName, _denoDetail, _statusSprite,
                 _glowSprite, _addableSprite, _yammyAnimation, _cheatButton);
DEFINE_COMPONENT(DomesticCagePetListWidget, _titleWidget, _titleLabel, _capacityLabel, _petList);

using L10N::T::_;

namespace {

/// How often an entry of a rein being tamed writes its time again.
constexpr double StatusPeriod = 1;

} // namespace

void DomesticCagePetListItemWidget::OnStart() {
    UIWidget::OnStart();
    if (!Debug::IsDebugBuild()) return;
    // The handler reads Rein at the moment of the click, so an entry that has been given another
    // rein reports the current one, and a place to add reports nothing.
    PointerEvents::Get(_cheatButton.Get())->Clicked.Add(this, [this](Node*) {
        if (Rein) SkipProgressCheat.Raise(*Rein);
    });
}

void DomesticCagePetListItemWidget::Set(const Messages::DomesticationInfo& rein) {
    // Stored before the animal is looked up, so an entry whose animal has no record can still be
    // clicked and selected.
    Rein = rein;
    // The node may have served as the place to add before, so both switches of SetAsAddable are
    // turned back.
    _dinoStatus->SetActive(true);
    _addableSprite->GetNode()->SetActive(false);
    const auto* animal = Yaml::AnimalYaml::Get(rein.EntityType);
    if (!animal) {
        _dinoName->SetText("");
        _denoDetail->SetText("");
        _portrait->SetSprite("");
        return;
    }
    _dinoName->SetText(animal->Name.ToString());
    _portrait->SetSprite(animal->Portrait);
    SetStatus(rein);
    _cheatButton->SetActive(Debug::IsDebugBuild());
}

void DomesticCagePetListItemWidget::SetStatus(const Messages::DomesticationInfo& rein) {
    const CageStatus status = PetUtil::ConverInfoToStatus(rein);
    _statusSprite->SetSprite(PetUtil::ConverStatusToSrpite(status));
    const auto [top, bottom] = PetUtil::ConverStatusToGradient(status);
    _statusSprite->SetApplyGradient(true);
    _statusSprite->SetGradientTop(top);
    _statusSprite->SetGradientBottom(bottom);
    _glowSprite->GetNode()->SetActive(status == CageStatus::InProgress);
    // Only a taming in progress shows a time, and that is why OnUpdate repeats this call for such
    // reins alone. The other statuses show a fixed text.
    const std::string state = status == CageStatus::InProgress ? PetUtil::ConvertInfoToRemainingTime(rein, 2, "min")
                                                               : PetUtil::GetDomesticPetStatusText(status);
    _denoDetail->SetText(_("{0:lv:}  <bar/>  {1}", rein.Level, state));
}

void DomesticCagePetListItemWidget::OnUpdate() {
    // Limits the rewriting to once per StatusPeriod. After a write at 10.0, an update at 10.5
    // returns because 0.5 is below 1, and one at 11.0 writes again.
    if (!Rein || !Rein->DomesticationInProgress || Time::Now() - _statusWrittenAt < StatusPeriod) return;
    _statusWrittenAt = Time::Now();
    SetStatus(*Rein);
}

void DomesticCagePetListItemWidget::SetAsAddable() {
    // Without this a reused entry would still raise Selected for its former rein, match it in
    // Select and write its time in OnUpdate.
    Rein.reset();
    _dinoStatus->SetActive(false);
    _cheatButton->SetActive(false);
    _addableSprite->GetNode()->SetActive(true);
}

void DomesticCagePetListItemWidget::SetSelect(bool selected) {
    if (auto* selectable = GetNode()->Get<Selectable>()) selectable->SetSelected(selected);
}

void DomesticCagePetListItemWidget::PlayYammyAnimation() {
    _yammyAnimation->Play(true, Callback<>{});
}

void DomesticCagePetListWidget::Init() {
    // exchange hands back the old value, so the first call goes on and later ones return. Set
    // calls this each time, and without the guard every handler would be added again.
    if (std::exchange(_initialized, true)) return;
    _titleLabel->SetText(CageListHeader::TitleText());
    PointerEvents::Get(_titleWidget->GetNode())->Clicked.Add(this, [this](Node*) { ShowHelp(); });
    PointerEvents::Get(_titleWidget->GetNode())
        ->Hovered.Add(this, TooltipBase::ToHover([this](Node*) -> TooltipBase* {
                          ShowHelp();
                          return UIManager::Popup() ? UIManager::Popup()->FindTooltip<WidgetTooltipControl>() : nullptr;
                      }));
    // The handlers capture the node and not a rein, since the rein behind a node changes with each
    // load.
    _petList->Nodes.Init({this, [this](Node* node) {
                              if (auto* selectable = node->Get<Selectable>())
                                  selectable->Clicked.Add(this, [this, node] { OnClickEntry(node); });
                              if (auto* entry = node->Get<DomesticCagePetListItemWidget>())
                                  entry->SkipProgressCheat.Add(this, [this](const Messages::DomesticationInfo& rein) {
                                      SkipProgressCheat.Raise(rein);
                                  });
                          }});
}

void DomesticCagePetListWidget::OnDisable() {
    Component::OnDisable();
    // Makes the next Set count as a first one again when it calls Reposition.
    _resetFlag = false;
}

std::vector<DomesticCagePetListItemWidget*> DomesticCagePetListWidget::Entries() const {
    std::vector<DomesticCagePetListItemWidget*> entries;
    // Nodes come in list order and include the place to add, whose Rein is empty, so callers check
    // Rein before they use it.
    for (Node* node : _petList->Nodes) entries.push_back(node->Get<DomesticCagePetListItemWidget>());
    return entries;
}

void DomesticCagePetListWidget::Set(const Artifact& structure) {
    Init();
    const auto& cage = structure.ArtifactState.DomesticCage;
    // A structure without a cage state leaves the list and the capacity as they were.
    if (!cage) return;
    // The places taken are derived from the free ones: a Size of 5 with a RemainSize of 2 gives 3
    // of 5.
    _capacityLabel->SetText(CageListHeader::CapacityText(cage->Size - cage->RemainSize, cage->Size));
    auto& entries = _petList->Nodes;
    entries.BeginLoad();
    // However many places are free, a single entry stands for them, and it comes first.
    if (cage->RemainSize != 0) entries.GetNext()->Get<DomesticCagePetListItemWidget>()->SetAsAddable();
    for (const auto& rein : cage->Reins) entries.GetNext()->Get<DomesticCagePetListItemWidget>()->Set(rein);
    entries.EndLoad();
    // The first Set after creation or a disable passes true and false, and the following ones
    // false and true.
    _petList->Reposition(!_resetFlag, _resetFlag);
    _resetFlag = true;
}

void DomesticCagePetListWidget::Select(const std::optional<std::string>& itemId) {
    // Goes through all entries so that the former selection is cleared too. With no id nothing
    // matches and the whole list is deselected.
    for (DomesticCagePetListItemWidget* entry : Entries())
        entry->SetSelect(itemId && entry->Rein && entry->Rein->ItemId == *itemId);
}

void DomesticCagePetListWidget::PlayYammyAnimation(const std::string& itemId) {
    for (DomesticCagePetListItemWidget* entry : Entries())
        if (entry->Rein && entry->Rein->ItemId == itemId) entry->PlayYammyAnimation();
}

void DomesticCagePetListWidget::OnClickEntry(Node* node) {
    auto* entry = node->Get<DomesticCagePetListItemWidget>();
    if (!entry) return;
    if (entry->Rein) return Selected.Raise(*entry->Rein);
    ReinAdded.Raise();
}

void DomesticCagePetListWidget::ShowHelp() {
    // The text says that a captured animal can be tamed and may then have better attributes than a
    // wild one, but that it is lost if the taming fails.
    CageListHeader::ShowHelp(
        *_titleLabel, _("포획한 동물은 길들일 수 있으며 야생 동물보다 우월한 속성을 지닐 수 있습니다. 다만 길들이기에 "
                        "실패하면 동물을 잃게됩니다."));
}

} // namespace Tarvish
