/*
 * Flies a note widget from the left onto a target and on past it, timed by the game's clock. Set
 * starts the flight as a routine, which has SetIcon dress the widget for the note's pattern. A
 * flight ends either when the routine runs out and reports a miss, or when HitAndKillObject stops
 * it and reports a hit. Both go through a leave callback, whose last argument tells them apart.
 */
#include "ui/screens/minigames/MiniGameDanceNote.h"

#include "logic/minigames/MiniGameDanceHelper.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <glm/gtc/quaternion.hpp>

namespace Tarvish {

DEFINE_COMPONENT(MiniGameDanceNote, _arrowSprite, _dotSprite);

namespace {

using NoteType = DanceNoteData::Type;

} // namespace

// Compares the whole pattern, so one that combines several flags gets white.
Color MiniGameDanceNote::GetColorByArrow(const DanceNoteData& note) {
    switch (note.Pattern) {
    case NoteType::Left: return PresetColor::Aqua;
    case NoteType::Up: return PresetColor::Lima;
    case NoteType::Right: return Color{1, 0.9216f, 0.0157f, 1};
    case NoteType::Down: return PresetColor::WildStrawberry;
    case NoteType::Dot: return PresetColor::SpringGreen;
    default: return Color{1, 1, 1, 1};
    }
}

void MiniGameDanceNote::SetIcon(const DanceNoteData& note) {
    Color color = GetColorByArrow(note);
    color.a = 1;
    if (HasFlag(note.Pattern, NoteType::Dot)) {
        _dotSprite->GetNode()->SetActive(true);
        _arrowSprite->GetNode()->SetActive(false);
        _dotSprite->SetColor(color);
    } else if ((note.Pattern & DanceNoteData::ArrowPattern) != NoteType::None) {
        _dotSprite->GetNode()->SetActive(false);
        _arrowSprite->GetNode()->SetActive(true);
        // The full alpha in the color also undoes the fade that an earlier missed flight left on
        // this sprite.
        _arrowSprite->SetColor(color);
        const float degrees = MiniGameDanceHelper::GetRotation(note.Pattern);
        _arrowSprite->GetNode()->SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1)));
    }
}

// The old flight is stopped before the new one starts, or its miss could still be reported for a
// widget already in use again. Only the note's address is kept, so the note must outlive the use
// of Note().
void MiniGameDanceNote::Set(double startTime, const DanceNoteData& note, Node* target, LeaveCallback leave) {
    _note = &note;
    GetNode()->SetActive(true);
    _sequence.Stop();
    _sequence = StartRoutine(FlyingSequence(startTime, target, std::move(leave)));
}

Vector3 MiniGameDanceNote::TargetPosition(const Node& target) const {
    // The flight is worked out in the parent's units, so that the distance is the same on every screen.
    const Node* parent = GetNode()->Parent();
    return parent ? Vector3(glm::inverse(parent->LocalToWorld()) * glm::vec4(target.Position(), 1)) : target.Position();
}

Routine MiniGameDanceNote::FlyingSequence(double startTime, Ref<Node> target, LeaveCallback leave) {
    const DanceNoteData note = *_note;
    SetIcon(note);
    Node& self = *GetNode();
    const Vector3 spawn = TargetPosition(*target) + Vector3(-NoteSpawnDistance, 0, 0);
    self.SetLocalPosition(spawn);
    const double arrival = startTime + note.TimeKey;
    const float flight = std::max(note.TransitionTime, 0.01f);
    while (MiniGameDanceHelper::ElapsedTime() < arrival) {
        // Alpha is the share of the flight still to go: with a flight of 2 s and 0.5 s left it is
        // 0.25, which puts the note 360 of its 1440 units short of the target. Working from the
        // clock keeps slow frames from making the note late, and the clamp holds it at the spawn
        // point until its flight is due.
        const float alpha = static_cast<float>((arrival - MiniGameDanceHelper::ElapsedTime()) / flight);
        if (target) self.SetLocalPosition(glm::mix(spawn, TargetPosition(*target), std::clamp(1 - alpha, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    const double fadeStart = MiniGameDanceHelper::ElapsedTime();
    const Vector3 velocity = ((target ? TargetPosition(*target) : spawn) - spawn) / flight;
    for (double counter = fadeStart; counter < fadeStart + FadeOutTime;) {
        self.SetLocalPosition(self.LocalPosition() + velocity * MiniGameDanceHelper::DeltaTime());
        // The factor 2 takes alpha from 1 to 0 in the 0.5 s of FadeOutTime, so the two must change
        // together.
        _arrowSprite->SetAlpha(1 - 2 * static_cast<float>(MiniGameDanceHelper::ElapsedTime() - fadeStart));
        co_await NextFrame();
        counter += MiniGameDanceHelper::DeltaTime();
    }
    co_await Seconds(FadeOutTime);
    leave(note.TimeKey, this, true);
}

void MiniGameDanceNote::HitAndKillObject(float timeKey, const LeaveCallback& leave) {
    // Stopping comes first, so that no miss can follow the hit for the same note.
    _sequence.Stop();
    leave(timeKey, this, false);
}

} // namespace Tarvish
