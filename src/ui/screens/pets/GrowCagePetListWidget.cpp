/*
 * Fills the cage's list and keeps each row up to date between fillings. The list's Set takes one
 * row for adding, if there is room, and one for each pet, then leaves marking the chosen one to
 * Select. A row moves its own progress bar in OnUpdate and sets itself anew when its task ends,
 * without waiting for the list. Rows are reused, so whatever a row shows has to be set or cleared
 * each time. Clicks come together in OnClickRow, which tells a pet's row from the adding row by
 * whether it holds a pet.
 */
#include "ui/screens/pets/GrowCagePetListWidget.h"

#include "actors/pets/PetExtension.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/GrowCageExtension.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/time/Times.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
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

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(GrowCagePetListItemWidget, _contentsWidget, _portrait, _gradeViewer, _nameLabel, _infoLabel, _oldLabel,
                 _progressSprite, _taskIconSprite, _taskFinishedSprite, _addableSprite, _taskIdleObject, _cheatButton);
DEFINE_COMPONENT(GrowCagePetListWidget, _titleWidget, _titleLabel, _capacityLabel, _petList);

using L10N::T::_;

namespace {

// A task whose end equals the present server time is already finished, the same limit the panel
// uses for its buttons.
bool IsRunning(const Messages::TaskStatus& task) {
    return task.Until > Times::ServerNow();
}

} // namespace

void GrowCagePetListItemWidget::OnAwake() {
    SelectableWidget::OnAwake();
    PointerEvents::Get(_cheatButton.Get())->Clicked.Add(this, [this](Node*) {
        // Pet is read when clicked, so a reused row reports the pet it holds now and an adding row
        // reports nothing.
        if (Pet) SkipTaskCheat.Raise(*Pet);
    });
}

// OnUpdate passes the row's own Pet and Task back in here, so neither member may be cleared before
// the arguments have been read.
void GrowCagePetListItemWidget::Set(const Messages::Pet& pet, const std::optional<Messages::TaskStatus>& task) {
    Pet = pet;
    Task = task;
    // Zero means here that no end is awaited. It must come before SetTaskProgress, which sets the
    // time for a running task.
    _dirtyAt = 0;
    _addableSprite->GetNode()->SetActive(false);
    _contentsWidget->SetActive(true);
    SetTaskProgress(task);
    // A pet of the cage may be another tamer's, whose name is that player's own text.
    _nameLabel->SetText(PetExtension::GetRankedName(PetExtension::GetPetName(pet), pet.Rank));
    _portrait->SetSprite(Yaml::AnimalYaml::GetPortrait(PetExtension::GetAnimalType(pet)));
    const std::string level = LocalizeUtil::FormatLevel(pet.Statistics.Level);
    const std::optional<double> until = task ? std::optional(task->Until) : std::nullopt;
    // The label gets a function in place of a fixed text, so the remaining time can change without
    // another Set. Level and end time are captured by value, as the function outlives this call.
    _infoLabel->SetText(SyncString(SyncString::UpdateDelegate{
        this, [level, until](std::string& text, float& period) {
            // Stays 0 for a waiting or finished pet, whose text no longer depends on the time.
            period = 0;
            std::string state = _("대기 중");
            if (until) {
                const double remaining = *until - Times::ServerNow();
                state = remaining > 0 ? TimedeltaFormatter::Format(remaining, 2, "sec") : _("완료");
                // The period reaches to the next change of the smallest unit shown: with 125
                // seconds left and a unit of 60 it is 5. The lower limit of 0.1 keeps it above
                // zero when the rest falls exactly on a unit.
                if (remaining > 0)
                    period =
                        static_cast<float>(std::max(0.1, std::fmod(remaining, TimedeltaFormatter::CurrentMinUnit())));
            }
            text = L10N::T::Format("{0}  <bar/>  {1}", level, state);
        }}));
    _oldLabel->SetText(L10N::T::Format("<alert>{0}</alert>", pet.Stat.IsOld ? _("노화됨") : std::string()));
    _gradeViewer->SetOptions(0.5f, true, 5).SettingBegin();
    for (const auto& [tag, value] : pet.Stat.Tags) _gradeViewer->AddTagData(tag);
    _gradeViewer->SettingEnd();
    _cheatButton->SetActive(Debug::IsDebugBuild() && task.has_value());
    // Sets the bar at once, so a reused row does not show the former pet's progress until the next
    // update.
    OnUpdate();
}

// Shows one of three states: idle, running or finished. Just the running one sets _dirtyAt, since
// the other two do not change by themselves.
void GrowCagePetListItemWidget::SetTaskProgress(const std::optional<Messages::TaskStatus>& task) {
    if (!task) {
        _progressSprite->GetNode()->SetActive(false);
        _taskIconSprite->GetNode()->SetActive(false);
        _taskFinishedSprite->GetNode()->SetActive(false);
        _taskIdleObject->SetActive(true);
        return;
    }
    const auto* record = task->TaskId.empty() ? nullptr : Yaml::PetTasks::Get(task->TaskId);
    // Without a record the length comes from the task itself: Since 100 and Until 160 give 60.
    _duration = record ? record->Duration : static_cast<float>(task->Until - task->Since);
    const bool running = IsRunning(*task);
    _taskIdleObject->SetActive(false);
    _progressSprite->GetNode()->SetActive(running);
    _taskIconSprite->GetNode()->SetActive(running);
    _taskFinishedSprite->GetNode()->SetActive(!running);
    if (!running) return;
    _taskIconSprite->SetSprite(record ? record->Icon : std::string());
    // Until is in server time, while OnUpdate compares with Time::Now(), hence the conversion.
    _dirtyAt = Times::UnixTimeToOmrekTime(task->Until);
}

// An empty Pet is what makes this the adding row: OnClickRow, Select and OnUpdate all go by it.
void GrowCagePetListItemWidget::SetAsAddable() {
    Pet.reset();
    Task.reset();
    _dirtyAt = 0;
    _addableSprite->GetNode()->SetActive(true);
    _contentsWidget->SetActive(false);
    _cheatButton->SetActive(false);
    _oldLabel->SetText("");
}

bool GrowCagePetListItemWidget::ShowsFinished() const {
    return _taskFinishedSprite->GetNode()->IsActive();
}

float GrowCagePetListItemWidget::Progress() const {
    return _progressSprite->GetFillAmount();
}

void GrowCagePetListItemWidget::OnUpdate() {
    if (!Pet) return;
    // The task's end has passed, so the row is set anew to show it as finished. It returns because
    // Set has already called OnUpdate.
    if (_dirtyAt > 0 && Time::Now() > _dirtyAt) return Set(*Pet, Task);
    // Also guards the division below against a length of zero.
    if (!Task || _duration <= 0) return;
    const double left = Task->Until - Times::ServerNow();
    // With 15 of 60 seconds left the bar stands at 0.75. The clamp holds it at 1 after the end,
    // and at 0 if more time is left than the task's length.
    _progressSprite->SetFillAmount(std::clamp(1 - static_cast<float>(left / _duration), 0.0f, 1.0f));
}

void GrowCagePetListWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _titleLabel->SetText(CageListHeader::TitleText());
    PointerEvents::Get(_titleWidget->GetNode())->Clicked.Add(this, [this](Node*) { ShowHelp(); });
    // Row listeners are added here and not in Set, which runs at every refresh and would add them
    // again to rows in use.
    _petList->Nodes.Init({this, [this](Node* node) {
                              auto* row = node->Get<GrowCagePetListItemWidget>();
                              row->Clicked.Add(this, [this, row] { OnClickRow(row); });
                              row->SkipTaskCheat.Add(this,
                                                     [this](const Messages::Pet& pet) { SkipTaskCheat.Raise(pet); });
                          }});
}

void GrowCagePetListWidget::OnDisable() {
    Component::OnDisable();
    // Makes the next Set lay the list out as a first filling.
    _resetFlag = false;
}

std::vector<GrowCagePetListItemWidget*> GrowCagePetListWidget::Rows() const {
    std::vector<GrowCagePetListItemWidget*> rows;
    for (Node* row : _petList->Nodes) rows.push_back(row->Get<GrowCagePetListItemWidget>());
    return rows;
}

// Refills the rows between BeginLoad and EndLoad. With a Size of 5 and a RemainSize of 2 the
// header gets 3 and 5, and the adding row comes ahead of the pets; a full cage has no such row.
void GrowCagePetListWidget::Set(const Artifact& structure) {
    Init();
    const auto cage = PetUtil::GetGrowCage(&structure);
    if (!cage) return;
    _capacityLabel->SetText(CageListHeader::CapacityText(cage->Size - cage->RemainSize, cage->Size));
    auto& rows = _petList->Nodes;
    rows.BeginLoad();
    if (cage->RemainSize != 0) {
        auto* add = rows.GetNext()->Get<GrowCagePetListItemWidget>();
        add->SetAsAddable();
        // The row may have been disabled earlier for another tamer's pet, so this has to be
        // undone.
        add->SetDisabled(false);
    }
    for (const auto& pet : cage->Pets.Data) {
        auto* row = rows.GetNext()->Get<GrowCagePetListItemWidget>();
        row->Set(pet, GrowCageExtension::GetTaskStatus(*cage, pet.EntityId));
        // A pet of another tamer cannot be clicked. An empty tamer id does not count as another's.
        row->SetDisabled(!pet.TamerEntityId.empty() && pet.TamerEntityId != GameManager::PlayerId);
    }
    rows.EndLoad();
    // The flag is false for the first filling after the list was disabled and true from then on,
    // so the two arguments swap after that first time.
    _petList->Reposition(!_resetFlag, _resetFlag);
    _resetFlag = true;
}

// Goes over all rows, so the former choice loses its mark in the same pass. An empty id unmarks
// every row, and the adding row, holding no pet, cannot match.
void GrowCagePetListWidget::Select(const std::optional<std::string>& entityId) {
    for (GrowCagePetListItemWidget* row : Rows())
        row->SetSelected(entityId && row->Pet && row->Pet->EntityId == *entityId);
}

void GrowCagePetListWidget::OnClickRow(GrowCagePetListItemWidget* row) {
    if (row->IsDisabled()) return;
    if (row->Pet) return Selected.Raise(*row->Pet);
    PetAdded.Raise();
}

void GrowCagePetListWidget::ShowHelp() {
    CageListHeader::ShowHelp(
        *_titleLabel,
        _("귀속한 동물을 축사에 넣을 수 있으며 동행하지 않고도 별도의 훈련, 생산을 진행 할 수 있습니다."));
}

} // namespace Tarvish
