// A note of the dance game in flight: it slides in from the left onto the target marker, and when nobody hits it,
// slides on past it and fades, then tells the game it was missed. Its widget goes back to the game's pool either way.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "logic/minigames/MiniGameDanceAsset.h"

namespace Tarvish {

class UISprite;
class UIWidget;

class MiniGameDanceNote : public Component {
    COMPONENT(MiniGameDanceNote, Component)

public:
    /// Time key, the note's widget, and whether it flew past unhit.
    using LeaveCallback = Callback<void(float, MiniGameDanceNote*, bool)>;

    /// Interface units from the target to where notes appear: from beyond the left edge of the screen.
    static constexpr float NoteSpawnDistance = 1440;
    static constexpr float FadeOutTime = 0.5f;

    void Set(double startTime, const DanceNoteData& note, Node* target, LeaveCallback leave);
    void HitAndKillObject(float timeKey, const LeaveCallback& leave);
    void SetIcon(const DanceNoteData& note);
    static Color GetColorByArrow(const DanceNoteData& note);
    const DanceNoteData* Note() const { return _note; }

private:
    Routine FlyingSequence(double startTime, Ref<Node> target, LeaveCallback leave);
    Vector3 TargetPosition(const Node& target) const;

    Link<UISprite> _arrowSprite;
    Link<UISprite> _dotSprite;
    RoutineHandle _sequence;
    const DanceNoteData* _note = nullptr;
};

} // namespace Tarvish
