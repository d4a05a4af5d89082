// The prologue's tasks as a small list of check boxes, one row a to-do in the list's order. It shows while the list
// has entries, sounds when to-dos come and when they are done, and the guide can fade it out and in.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/math/Color.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/widgets/Box2.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class PrologueToDoCheckBoxControl;
class Tween;
class UILabel;
class UISprite;

class PrologueToDoListGroup : public UIBase {
    COMPONENT(PrologueToDoListGroup, UIBase)

public:
    struct Item {
        std::string Key;
        Ref<PrologueToDoCheckBoxControl> Control;
    };

    void HideToDoList();
    void RestoreToDoList();
    const std::vector<Item>& Items() const { return _itemList; }
    int FindItemIndex(std::string_view key) const;
    PrologueToDoCheckBoxControl* FindItem(std::string_view key) const;
    /// What the rows in sight cover, in the space of that node; none while the list is hidden or empty.
    std::optional<Box2> ShownBox(const Node& space) const;

private:
    void OnAwake() override;
    void OnListUpdated(const PrologueToDoListSystem::ToDoList& todos, bool added);
    void OnProgressUpdated(const Logic::PlayGuide::ToDoBase& todo);
    void OnTextUpdated(const Logic::PlayGuide::ToDoBase& todo);
    void OnCompletionUpdated(const Logic::PlayGuide::ToDoBase& todo);
    Item CreateItem(const Logic::PlayGuide::ToDoBase& todo);
    void RePosition();
    static void PlayToDoSound(const SoundEventType& event, double& nextTime);
    static void SetControl(const Logic::PlayGuide::ToDoBase& todo, PrologueToDoCheckBoxControl& control);
    void FadeTo(float alpha);

    Link<Node> _itemParent;
    Link<Node> _checkBoxPrefab;
    SoundEventType _todoAddedAudio;
    SoundEventType _todoRemovedAudio;
    std::vector<Item> _itemList;
    double _addedAudioPlayTime = 0;
    double _removedAudioPlayTime = 0;
};

/// One row: a box that is ticked when done, the text, struck through then, and a count; it pulses on a change.
class PrologueToDoCheckBoxControl : public Component {
    COMPONENT(PrologueToDoCheckBoxControl, Component)

public:
    bool Checked() const { return _checked->IsActiveSelf(); }
    void SetChecked(bool value);
    void SetProgress(int current, int total);
    void SetText(std::string text);
    void UpdateText();
    void SetProgressText(bool pulse);
    void ShowUpdatedFeedBack();
    bool TitleVisible() const { return _title && _title->IsActiveSelf(); }
    int GetHeight() const { return _height; }
    const std::string& RealText() const { return _realText; }
    const UISprite* Back() const { return _back.Get(); }

private:
    void OnAwake() override;
    void OnEnable() override;
    Tween* ScaleTweener() const;
    Tween* AlphaTweener() const;

    Ref<Node> _title;
    Link<Node> _unchecked;
    Link<Node> _checked;
    Link<UILabel> _text;
    Link<UILabel> _progressText;
    Ref<UISprite> _back;
    Color _checkTextColor = Colors::White;
    int _itemOffsetY = 0;
    int _currentProgress = 0;
    int _totalProgress = 0;
    int _height = 0;
    Color _uncheckTextColor = Colors::White;
    std::string _realText;
};

} // namespace Tarvish
