// The grow cage's panel of the chosen pet: its model, name, line and task, and what can be done with it now: start a
// production or a training, feed it or take it out; stop or feed it while its task runs; collect the task once done.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/PetCages.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class NestedPrefabLinkerBase;
class PetTaskProgressWidget;
class SelectableButton;
class UILabel;
class UIModelViewer;
class UIWidget;

// A view without requests of its own: the owner calls Set whenever the pet, its task or the task's
// phase changes, and answers the events.
class GrowCagePetInfoWidget : public Component, public IUIInitializable {
    COMPONENT(GrowCagePetInfoWidget, Component)

public:
    // The events carry a reference to the stored _target, which the next Set overwrites; a
    // listener that needs the pet later has to copy what it uses.
    Event<const Messages::Pet&, Shared::Animal::PetTaskType> TaskStarted;
    Event<const Messages::Pet&> TaskStopped;
    Event<const Messages::Pet&> TaskFinished;
    Event<const Messages::Pet&> PetTookOut;
    // Raised by both feed buttons, the one for an idle pet and the one for a running task.
    Event<const Messages::Pet&> OnFeed;

    void Init() override;
    void Set(const Messages::Pet& pet, const std::optional<Messages::TaskStatus>& task);
    void SetEmpty();
    void SetEmpty(const std::string& text);
    // This and the next method work from the pet and task of the last Set.
    void RefreshButtons();
    void RefreshProgressWidget();
    // The three button setters rely on the groups that Init fills, so Init must have run before
    // they are called.
    void SetNormalButtons();
    void SetTaskProgressingButtons();
    void SetTaskFinishedButtons();

    // Before the first Set this is a default pet, and after SetEmpty it is still the last one
    // shown.
    const Messages::Pet& Target() const { return _target; }
    SelectableButton& ProductionButton() const { return *_productionTaskButton; }
    SelectableButton& TrainingButton() const { return *_trainingTaskButton; }
    SelectableButton& TakeOutButton() const { return *_takeoutButton; }
    SelectableButton& FeedButton() const { return *_normalFeedButton; }
    SelectableButton& StopButton() const { return *_taskStopButton; }
    SelectableButton& TaskFeedButton() const { return *_taskFeedButton; }
    SelectableButton& CollectButton() const { return *_taskFinishedButton; }
    UILabel& TaskName() const { return *_taskNameLabel; }
    UILabel& EmptyLabel() const { return *_emptyLabel; }
    UIModelViewer& Viewer() const { return *_viewer; }
    // False while the empty text is shown, and also when Set found no animal for the pet.
    bool ShowsContents() const;

private:
    void OnAwake() override { Init(); }
    void ShowButtons(const std::vector<UIWidget*>& shown, const std::vector<UIWidget*>& hidden);

    Link<Node> _contentsWidget;
    Link<UIWidget> _emptyWidget;
    Link<UILabel> _nameLabel;
    Link<UILabel> _infoLabel;
    Link<UILabel> _taskNameLabel;
    Link<UILabel> _emptyLabel;
    Link<UIModelViewer> _viewer;
    Link<PetTaskProgressWidget> _taskProgressWidget;
    Link<SelectableButton> _productionTaskButton;
    Link<SelectableButton> _trainingTaskButton;
    Link<SelectableButton> _takeoutButton;
    Link<SelectableButton> _normalFeedButton;
    Link<SelectableButton> _taskStopButton;
    Link<SelectableButton> _taskFeedButton;
    Link<SelectableButton> _skipProcessButton;
    Link<SelectableButton> _taskFinishedButton;

    Messages::Pet _target;
    // Empty when the pet has no task; a finished one is still held here until Set brings a newer
    // state.
    std::optional<Messages::TaskStatus> _task;
    // Filled once by Init and not owned; the buttons belong to the widget's nodes.
    std::vector<UIWidget*> _normalButtons;
    std::vector<UIWidget*> _progressingButtons;
    bool _initialized = false;
    // Prefab path of the model last asked for, compared by Set to decide whether the model can
    // stay.
    std::string _shownModel;
};

} // namespace Tarvish
