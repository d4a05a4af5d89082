/*
 * Fills the pet's name, race, info line, milestone track and model from one message, and keeps a
 * copy of the pet for the two clickable labels. Set runs the one-time wiring first, then fills
 * what depends on the pet alone, then what needs its animal record. A click on the name raises
 * Renamed with the kept pet; a click on the info line builds a tooltip from the kept pet's eatable
 * tags and places it by hand.
 */
#include "ui/screens/pets/PetPreviewWidget.h"
#include "ui/screens/pets/PetMilestoneInfoWidget.h"

#include "actors/pets/PetExtension.h"
#include "core/text/L10N.h"
#include "data/items/Tags.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "engine/scene/Node.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PetPreviewWidget, _petNameLabel, _petRaceLabel, _petInfoLabel, _petPreviewViewer, _milestoneInfo);

namespace {

constexpr float CameraAngle = 35;
constexpr float ModelRotation = 140;
constexpr float TooltipSeconds = 60;
constexpr int TooltipScreenMargin = 10;

/// How much of the room beside the printed text lies on its left.
float AlignmentShare(const UILabel& label) {
    // With 100 units free beside the text, centred text has 50 on its left, right-aligned text 100
    // and left-aligned text 0. Automatic alignment follows the label's pivot.
    switch (label.GetAlignment()) {
    case UILabel::Alignment::Center: return 0.5f;
    case UILabel::Alignment::Right: return 1;
    case UILabel::Alignment::Automatic: return label.PivotOffset().x;
    default: return 0;
    }
}

} // namespace

void PetPreviewWidget::Init() {
    // Set calls this for each pet it is given; the exchange lets the first call through alone, so
    // the handlers are added once.
    if (std::exchange(_isInit, true)) return;
    // _pet is read at the time of the click, so the event carries the pet set last, not the one
    // present when the handler was added.
    PointerEvents::Get(_petNameLabel->GetNode())->Clicked.Add(this, [this](Node*) { Renamed.Raise(_pet); });
    PointerEvents::Get(_petInfoLabel->GetNode())->Clicked.Add(this, &PetPreviewWidget::OnClickAnimalType);
}

void PetPreviewWidget::Set(const Messages::Pet& pet, const Messages::PetsInfo& info) {
    Init();
    _pet = pet;
    _petNameLabel->SetText(
        L10N::T::Format("{0} [c][FFFFFF96][icon=icon_chat_edit][-][/c]", PetExtension::GetPetName(pet, true)));
    _milestoneInfo->Set(pet);

    const auto* row = Yaml::Pets::Get(pet.EntityType);
    const auto* animal = row ? Yaml::AnimalYaml::Get(row->VehicleEntityType) : nullptr;
    // A missing pet row ends here as well as a missing animal, so past this block row is not null.
    // The name and the milestones are filled already and stay, while the texts and model of an
    // earlier pet are taken away.
    if (!animal) {
        _petRaceLabel->SetText("");
        _petInfoLabel->SetText("");
        _petPreviewViewer->GetNode()->SetActive(false);
        return;
    }
    _petRaceLabel->SetText(animal->Name.ToString());
    _petInfoLabel->SetText(PetUtil::GetPetInfoString(pet));

    const bool dead = PetUtil::IsDead(pet);
    const bool old = pet.Stat.IsOld;
    // A pet that the player may ride wears its saddle; one out grazing or in a cage does not.
    const bool grazing = pet.Stat.GrazedAt ||
                         std::ranges::any_of(info.GrazedPets.Data,
                                             [&pet](const Messages::Pet& out) { return out.EntityId == pet.EntityId; });
    const bool saddled = row->IsRidable && !grazing && !PetUtil::IsCaged(pet);
    _petPreviewViewer->GetNode()->SetActive(true);
    _petPreviewViewer->SetPlainModel(animal->PrefabPath(),
                                     {.CameraAngle = CameraAngle,
                                      .Rotation = ModelRotation,
                                      .Loaded = {this, [dead, old, saddled](Node* model) {
                                                     // The states are captured by value, so a model that
                                                     // finishes loading later is dressed and posed for
                                                     // the pet it was requested for. The saddle goes on
                                                     // before the choice of animation, as the dead branch
                                                     // returns.
                                                     if (saddled) UIModelViewer::SetupSaddle(model);
                                                     if (dead) return UIModelViewer::DefaultDeadAnimalPlay(model, old);
                                                     UIModelViewer::DefaultAnimalPlay(model, "idle", "stand", old);
                                                 }}});
}

void PetPreviewWidget::OnClickAnimalType(Node* label) {
    std::string names;
    for (const std::string& id : _pet.Stat.EatableTags) {
        const auto* tag = Yaml::TagYaml::Get(id);
        if (!names.empty()) names += ", ";
        // A tag without a record is listed by its raw id rather than left out.
        names += tag ? tag->Name.ToString() : id;
    }
    if (names.empty()) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set({}, names);
    // The position is worked out below from the label, so the tooltip must not place itself.
    tooltip->AutoPosition = false;
    tooltip->Show(TooltipSeconds);
    // The list ends half a letter short of where the printed taste line ends, and stands on the line rather than over
    // it, so that the line it explains stays readable.
    const UILabel& text = *label->Get<UILabel>();
    const Box2 box = text.BoxIn(tooltip->GetNode()->Parent());
    const float printed = text.PrintedSize().x;
    // Left edge of the label, plus the free room left of the text, plus the text's width, less
    // half the font size. A centred label at 100, 300 wide, with 200 of text at size 24 gives 100
    // + 50 + 200 - 12 = 338.
    const float end = box.At({0, 0}).x + (box.Size().x - printed) * AlignmentShare(text) + printed -
                      static_cast<float>(text.FinalFontSize()) / 2;
    UIUtility::SetPosition(tooltip->Widget(), {end, box.At({0, 1}).y}, {1, 0});
    // Comes after the exact placing, which would otherwise undo the shift into the safe area.
    tooltip->IntoSafeArea(TooltipScreenMargin);
    tooltip->HideArrow();
}

} // namespace Tarvish
