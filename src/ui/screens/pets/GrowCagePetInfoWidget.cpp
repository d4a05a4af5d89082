/*
 * Displays one pet with its task and turns button clicks into events. Set copies both, then brings
 * the model, the buttons and the progress box in line with them; SetEmpty swaps the contents for a
 * text. The clicks hand out the stored pet and change nothing here, so whoever listens must make
 * the request and call Set again. Init has to run before the button groups are used, which is why
 * Set and SetEmpty call it themselves.
 */
#include "ui/screens/pets/GrowCagePetInfoWidget.h"

#include "actors/pets/PetExtension.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/PetTaskProgressWidget.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(GrowCagePetInfoWidget, _contentsWidget, _emptyWidget, _nameLabel, _infoLabel, _taskNameLabel,
                 _emptyLabel, _viewer, _taskProgressWidget, _productionTaskButton, _trainingTaskButton, _takeoutButton,
                 _normalFeedButton, _taskStopButton, _taskFeedButton, _skipProcessButton, _taskFinishedButton);

using L10N::T::_;
using Shared::Animal::PetTaskType;

namespace {

constexpr float CameraAngle = 35;
constexpr float ModelRotation = 140;
// Room between the buttons shown side by side, so that two borders never touch.
constexpr float ButtonGap = 8;

} // namespace

// Can be reached from OnAwake, Set and SetEmpty, whichever comes first. The flag lets it run once;
// a second run would subscribe again and raise each event twice per click.
void GrowCagePetInfoWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    // The handlers read _target when clicked, so one subscription serves whichever pet is shown by
    // then.
    _taskFinishedButton->Clicked.Add(this, [this] { TaskFinished.Raise(_target); });
    _productionTaskButton->Clicked.Add(this, [this] { TaskStarted.Raise(_target, PetTaskType::Production); });
    _trainingTaskButton->Clicked.Add(this, [this] { TaskStarted.Raise(_target, PetTaskType::Training); });
    _takeoutButton->Clicked.Add(this, [this] { PetTookOut.Raise(_target); });
    _normalFeedButton->Clicked.Add(this, [this] { OnFeed.Raise(_target); });
    _taskFeedButton->Clicked.Add(this, [this] { OnFeed.Raise(_target); });
    _taskStopButton->Clicked.Add(this, [this] { TaskStopped.Raise(_target); });
    // Left out of both groups below, so ShowButtons does not switch it on again.
    _skipProcessButton->GetNode()->SetActive(false);
    _normalButtons = {UIUtility::GetWidget(_productionTaskButton.Get()),
                      UIUtility::GetWidget(_trainingTaskButton.Get()), UIUtility::GetWidget(_normalFeedButton.Get()),
                      UIUtility::GetWidget(_takeoutButton.Get())};
    _progressingButtons = {UIUtility::GetWidget(_taskStopButton.Get()), UIUtility::GetWidget(_taskFeedButton.Get())};
    _taskFinishedButton->SetText(_("확인"));
    _taskFinishedButton->SetEffect(PresetButton::Effect::Emphasis);
}

bool GrowCagePetInfoWidget::ShowsContents() const {
    return _contentsWidget->IsActive();
}

// Stores the pet and the task first, because the refresh methods at the end and the button
// handlers read them from the members. If no animal is found for the pet's type, both the contents
// and the empty text stay hidden.
void GrowCagePetInfoWidget::Set(const Messages::Pet& pet, const std::optional<Messages::TaskStatus>& task) {
    Init();
    _target = pet;
    _task = task;
    _emptyWidget->GetNode()->SetActive(false);
    const auto* row = Yaml::Pets::Get(pet.EntityType);
    const auto* animal = row ? Yaml::AnimalYaml::Get(row->VehicleEntityType) : nullptr;
    if (!animal) return _contentsWidget->SetActive(false);
    // A pet of the cage may be another tamer's, whose name is that player's own text.
    _nameLabel->SetText(PetExtension::GetRankedName(PetExtension::GetPetName(pet), pet.Rank));
    _infoLabel->SetText(L10N::T::Format("{0}\n{1}", animal->Name.ToString(), PetUtil::GetPetInfoString(pet)));
    const bool dead = PetUtil::IsDead(pet);
    // True for a finished task as well, until it leaves the record; the clock is not asked here.
    const bool working = task.has_value();
    const bool old = pet.Stat.IsOld;
    _contentsWidget->SetActive(true);
    // Death goes before work, so a dead pet with a task is not shown moving. The flags are
    // captured by value because the viewer may call this after Set has returned, once the model
    // has loaded.
    const auto play = [dead, working, old](Node* model) {
        if (dead) return UIModelViewer::DefaultDeadAnimalPlay(model, old);
        if (working) return UIModelViewer::DefaultAnimalPlay(model, {"move_motion_sets", "stand"}, old);
        UIModelViewer::DefaultAnimalPlay(model, "idle", "stand", old);
    };
    // The same animal again keeps its model, which would otherwise load anew on every change of the cage.
    if (Node* shown = _viewer->ModelObject(); shown && _shownModel == animal->PrefabPath()) {
        // No loading takes place on this path, so Loaded would not start the motion and it is
        // started directly.
        play(shown);
    } else {
        _viewer->SetPlainModel(animal->PrefabPath(),
                               {.CameraAngle = CameraAngle, .Rotation = ModelRotation, .Loaded = {this, play}});
    }
    _shownModel = animal->PrefabPath();
    RefreshButtons();
    RefreshProgressWidget();
}

// Chooses one of three button sets by task and server time. With Until at 1000 the task runs at
// 999 and counts as finished from 1000 on. The clock is read when this is called, so a later call
// is needed to move from running to finished.
void GrowCagePetInfoWidget::RefreshButtons() {
    if (!_task) return SetNormalButtons();
    if (_task->Until > Times::ServerNow()) return SetTaskProgressingButtons();
    SetTaskFinishedButtons();
}

// Switches between the two groups and lays the shown one out in a row. The shown group must not be
// empty, since its first button gives the row its height; Init fills both groups.
void GrowCagePetInfoWidget::ShowButtons(const std::vector<UIWidget*>& shown, const std::vector<UIWidget*>& hidden) {
    for (UIWidget* button : hidden) button->GetNode()->SetActive(false);
    for (UIWidget* button : shown) button->GetNode()->SetActive(true);
    // The collecting button belongs to neither group and has to be hidden separately.
    _taskFinishedButton->GetNode()->SetActive(false);
    const float y = shown.front()->GetNode()->LocalPosition().y;
    UIUtility::WidgetsReposition(UIUtility::WidgetList(shown), {1, 0}, {0, y}, ButtonGap, 0.5f, true);
}

void GrowCagePetInfoWidget::SetNormalButtons() {
    ShowButtons(_normalButtons, _progressingButtons);
}

void GrowCagePetInfoWidget::SetTaskProgressingButtons() {
    ShowButtons(_progressingButtons, _normalButtons);
}

// With both groups hidden, the collecting button stands alone, so it is moved to the middle at x 0
// and keeps its own height and depth.
void GrowCagePetInfoWidget::SetTaskFinishedButtons() {
    for (UIWidget* button : _normalButtons) button->GetNode()->SetActive(false);
    for (UIWidget* button : _progressingButtons) button->GetNode()->SetActive(false);
    Node* collect = _taskFinishedButton->GetNode();
    collect->SetActive(true);
    const Vector3 at = collect->LocalPosition();
    collect->SetLocalPosition({0, at.y, at.z});
}

void GrowCagePetInfoWidget::RefreshProgressWidget() {
    // The task's name and progress share one box, shown only with a task.
    Node* box = _taskProgressWidget->GetNode()->Parent();
    // The parent is switched just when the name label shares it; with different parents it may
    // hold other things and is left alone.
    if (box && box == _taskNameLabel->GetNode()->Parent()) box->SetActive(_task.has_value());
    _taskProgressWidget->GetNode()->SetActive(_task.has_value());
    if (!_task) return;
    _taskProgressWidget->Set(_target, *_task);
    const auto* record = _task->TaskId.empty() ? nullptr : Yaml::PetTasks::Get(_task->TaskId);
    // A task without a record shows its raw id, which is an empty text if the id is empty.
    _taskNameLabel->SetText(record ? record->Name.ToString() : _task->TaskId);
}

void GrowCagePetInfoWidget::SetEmpty() {
    SetEmpty(_("새로운 동물을 넣어주세요.\n[size=22][FFFFFF90]길들인 동물을 보관하거나 동물의 상태를 확인할 수 "
               "있습니다.[/size]"));
}

// Leaves _target, _task and _shownModel as they are. Target() therefore still returns the last
// pet, and the same animal chosen next can reuse its model.
void GrowCagePetInfoWidget::SetEmpty(const std::string& text) {
    Init();
    _contentsWidget->SetActive(false);
    _emptyWidget->GetNode()->SetActive(true);
    _emptyLabel->SetText(text);
}

} // namespace Tarvish
