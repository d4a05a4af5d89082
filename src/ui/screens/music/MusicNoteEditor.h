// The overlay over one chosen note of the sheet: its body moves the note in time and its two handles move its start
// and its end, in whole terms, never over the next note of its pitch nor past one beat. It reports the change once,
// when it closes or moves to another note; a note squeezed to nothing is deleted.
#pragma once

#include "engine/base/Event.h"
#include "logic/music/Music.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <memory>
#include <optional>

namespace Tarvish {

class UILabel;

class MusicNoteEditor : public UIWidget, public virtual PointerHandler {
    COMPONENT(MusicNoteEditor, UIWidget)

public:
    using Note = Logic::Music::Note;
    /// The note's entries as they were and the new ticks, -1 for none.
    Event<Note, int, Note, int> Changed;

    void Show(std::shared_ptr<const Logic::Music::Music> music, const Note& note, Vector3 position);
    void Hide();
    std::optional<Note> Current() const;
    void FinishEdit();
    void CheckRemovedNote();

    void ChangeBegin(int tick);
    void ChangeEnd(int tick);
    int GetMinTick();
    int GetMaxTick();
    void UpdatePosition();

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    bool KeepsDrags() const override { return true; }

private:
    void OnStart() override;
    void OnPressLeftButton(bool pressed);
    void OnDragLeftButton();
    void OnPressRightButton(bool pressed);
    void OnDragRightButton();
    /// A drag that the window's lost focus lets go of leaves the note as it was when it was taken.
    void PutBack(int begin, int end);
    /// The whole terms between the press and the pointer now, in ticks.
    int DraggedTicks(Vector3 pressedAt) const;
    static Vector3 TouchPosition();

    Link<Node> _leftButton;
    Link<Node> _rightButton;
    Link<UILabel> _nameLabel;

    bool _isShow = false;
    std::shared_ptr<const Logic::Music::Music> _music;
    Note _begin;
    Note _end;
    int _changeBegin = 0;
    int _changeEnd = 0;
    Vector3 _dragTouchPos{};
    int _dragBeginTick = 0;
    int _dragEndTick = 0;
    Vector3 _leftButtonTouchPos{};
    int _leftButtonTouchedTick = 0;
    Vector3 _rightButtonTouchPos{};
    int _rightButtonTouchedTick = 0;
    bool _isDirtyMinTick = true;
    int _minTick = -1;
    bool _isDirtyMaxTick = true;
    int _maxTick = -1;
    float _tickWidth = 1;
    Vector3 _basePosition{};
};

} // namespace Tarvish
