/*
 * Shows one rein, or a text in its place, and reports clicks without acting on them. Set stores a
 * copy of the rein, and the button handlers raise their events with that copy as it is at the
 * click. What the buttons offer follows from the status that PetUtil derives from it, both when
 * they are drawn and when the action button is pressed. Contents and empty view take turns, and a
 * flag remembers an escape until the next animal is shown.
 */
#include "ui/screens/pets/DomesticCagePetInfoWidget.h"

#include "core/text/L10N.h"
#include "data/pets/Animals.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/DomesticRatioWidget.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(DomesticCagePetInfoWidget, _contentsWidget, _nameLabel, _infoLabel, _viewer, _ratioWidget,
                 _releaseButton, _manageButtonsArea, _domesticateButton, _cancelDomesticateButton, _feedButton,
                 _takeoutButton, _actionButton, _emptyWidget, _emptyLabel);

using L10N::T::_;

namespace {

constexpr float CameraAngle = 35;
constexpr float ModelRotation = 140;
// Room between the buttons shown side by side, so that two borders never touch.
constexpr float ButtonGap = 8;

} // namespace

// Called from OnAwake and again by the methods that fill the panel, so it works whichever comes
// first. The exchange lets the body run once; a second run would add the handlers again and raise
// each event twice per click.
void DomesticCagePetInfoWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _releaseButton->Clicked.Add(this, [this] { Released.Raise(_target); });
    _domesticateButton->Clicked.Add(this, [this] { DomesticateStarted.Raise(_target); });
    _cancelDomesticateButton->Clicked.Add(this, [this] { DomesticateStoped.Raise(_target); });
    _feedButton->Clicked.Add(this, [this] { OnFeed.Raise(_target); });
    _takeoutButton->Clicked.Add(this, [this] { ReinTookOut.Raise(_target); });
    _actionButton->Clicked.Add(this, &DomesticCagePetInfoWidget::OnAction);
    // These are the buttons that RefreshButtons lays out in a row. Release and the action button
    // are placed apart from them.
    _domesticButtons = {UIUtility::GetWidget(_domesticateButton.Get()),
                        UIUtility::GetWidget(_cancelDomesticateButton.Get()), UIUtility::GetWidget(_feedButton.Get()),
                        UIUtility::GetWidget(_takeoutButton.Get())};
}

bool DomesticCagePetInfoWidget::ShowsContents() const {
    return _contentsWidget->IsActive();
}

void DomesticCagePetInfoWidget::Set(const Messages::DomesticationInfo& rein) {
    Init();
    _target = rein;
    _emptyWidget->GetNode()->SetActive(false);
    const auto* animal = Yaml::AnimalYaml::Get(rein.EntityType);
    // For an entity type without animal data both views are hidden, since the empty view was
    // switched off just above. The target has already been replaced by then.
    if (!animal) return _contentsWidget->SetActive(false);
    const std::string name = animal->Name.ToString();
    _nameLabel->SetText(rein.Rank ? PetUtil::GetRankedName(name, *rein.Rank) : name);
    // The success rate is shown until the animal is tamed; after that the level stands alone.
    _infoLabel->SetText(rein.Domesticated
                            ? _("{0:lv:}", rein.Level)
                            : _("{0:lv:}  <bar/>  {1}", rein.Level, _("성공률 {0:P0}", rein.DomesticateSuccessRate)));
    // The same animal again keeps its model, which would otherwise load anew on every change of the cage.
    if (_shownModel != animal->PrefabPath() || !_viewer->ModelObject())
        _viewer->SetPlainModel(
            animal->PrefabPath(),
            {.CameraAngle = CameraAngle,
             .Rotation = ModelRotation,
             .Loaded = {this, [](Node* model) { UIModelViewer::DefaultAnimalPlay(model, "idle", "stand"); }}});
    // Remembered for the comparison above. The path alone is not enough there, because a viewer
    // that holds no model has to load it even for the same animal.
    _shownModel = animal->PrefabPath();
    _ratioWidget->Set(rein);
    RefreshButtons();
    _contentsWidget->SetActive(true);
    // Showing an animal ends the escape message, so the next empty panel invites the player to add
    // one.
    _escapedView = false;
}

// Wild offers taming and taking out, a running taming offers cancelling and feeding, and the last
// two states replace the whole row with the action button. With status None the buttons stay as
// they were.
void DomesticCagePetInfoWidget::RefreshButtons() {
    switch (PetUtil::ConverInfoToStatus(_target)) {
    case CageStatus::Wild:
        _manageButtonsArea->SetActive(true);
        _domesticateButton->GetNode()->SetActive(true);
        _cancelDomesticateButton->GetNode()->SetActive(false);
        _feedButton->GetNode()->SetActive(false);
        _takeoutButton->GetNode()->SetActive(true);
        _actionButton->GetNode()->SetActive(false);
        break;
    case CageStatus::InProgress:
        _manageButtonsArea->SetActive(true);
        _domesticateButton->GetNode()->SetActive(false);
        _cancelDomesticateButton->GetNode()->SetActive(true);
        _feedButton->GetNode()->SetActive(true);
        _takeoutButton->GetNode()->SetActive(false);
        _actionButton->GetNode()->SetActive(false);
        break;
    case CageStatus::Complete:
        _manageButtonsArea->SetActive(false);
        _actionButton->GetNode()->SetActive(true);
        _actionButton->SetText(_("결과 확인"));
        _actionButton->SetEffect(PresetButton::Effect::Emphasis);
        break;
    case CageStatus::Domesticated:
        _manageButtonsArea->SetActive(false);
        _actionButton->GetNode()->SetActive(true);
        _actionButton->SetText(_("가방에 넣기"));
        _actionButton->ClearEffect();
        break;
    case CageStatus::None: break;
    }
    // Hidden buttons are left out so that the row has no holes. Each button's own flag is asked,
    // because Set calls this before it activates the contents, and a check that included the
    // parents could find none shown.
    std::vector<UIWidget*> shown;
    for (UIWidget* button : _domesticButtons)
        if (button->GetNode()->IsActiveSelf()) shown.push_back(button);
    UIUtility::WidgetsReposition(UIUtility::WidgetList(shown), {1, 0}, {0, 0}, ButtonGap, 0.5f, true);
}

// One button serves two states, so the status is worked out again at the click and has to match
// the label given in RefreshButtons.
void DomesticCagePetInfoWidget::OnAction() {
    switch (PetUtil::ConverInfoToStatus(_target)) {
    case CageStatus::Domesticated: return ReinTookOut.Raise(_target);
    case CageStatus::Complete: return DomesticateFinished.Raise(_target);
    default: return;
    }
}

void DomesticCagePetInfoWidget::SetEmpty() {
    SetEmpty(_escapedView ? _("[size=28]동물이 도망쳤습니다[/size]")
                          : _("새로운 동물을 넣어주세요.\n[size=22][FFFFFF90]포획된 동물을 길들이거나, 길들인 동물을 "
                              "보관할 수 있습니다.[/size]"));
}

// Switches the views but keeps the target and the loaded model, so the same animal can come back
// without loading again.
void DomesticCagePetInfoWidget::SetEmpty(const std::string& text) {
    Init();
    _contentsWidget->SetActive(false);
    _emptyWidget->GetNode()->SetActive(true);
    _emptyLabel->SetText(text);
}

// The flag must be set first, because SetEmpty picks its text by it.
void DomesticCagePetInfoWidget::SetEscaped() {
    _escapedView = true;
    SetEmpty();
}

void DomesticCagePetInfoWidget::PlayYammyAnimation() {
    _ratioWidget->PlayYammyAnimation();
}

} // namespace Tarvish
