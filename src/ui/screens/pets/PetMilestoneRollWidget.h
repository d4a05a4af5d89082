// The milestone wheel: weighted candidates (a milestone's attributes, or special actions) as a ring of slices sized by
// their chances. It sweeps into view, names the slice pressed, and in a draw spins until the player asks it to stop and
// the server's result is in, then slows down onto a random point of that result's slice.
//
// Angles on the wheel are degrees clockwise from its top; the pointer above it marks the slice at the wheel's angle.
#pragma once

#include "core/values/Observable.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "net/messages/pets/PetGrowth.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tarvish {

class PetMilestoneRollTermTexture;
class PetMilestoneSelectedInfoWidget;
class UISprite;
class UIWidget;

class PetMilestoneRollWidget : public Component, public IUIInitializable, public virtual PointerHandler {
    COMPONENT(PetMilestoneRollWidget, Component)

public:
    struct RollItem {
        float Begin = 0;
        float End = 0;
        Tarvish::Color BgColor;
        Tarvish::Color Color;
        /// The inner band's thickness, as a part of the ring's.
        float FillRatio = 0;
        std::string TagId;
        Messages::PetActiveSkill Skill;

        void FillInfoWidget(PetMilestoneSelectedInfoWidget& widget) const;
    };

    struct ResultStruct {
        std::optional<Messages::MilestoneResult> Milestone;
        std::optional<Messages::DrawSkillResult> Skill;

        bool IsResultItem(const RollItem& item) const;
    };

    /// What the server drew, or nothing when it refused.
    using Outcome = std::variant<std::monostate, Messages::MilestoneResult, Messages::DrawSkillResult>;
    using Sink = Callback<void(Outcome)>;
    /// Sends the draw and hands its outcome to the sink.
    using Request = Callback<void(Sink)>;
    using SkillCandidate = std::pair<Messages::PetActiveSkill, float>;

    static constexpr float RevealSeconds = 1;
    static constexpr float SpinSpeed = 180;

    Event<const std::string&> TagFocused;
    Event<const Messages::PetActiveSkill&> SkillFocused;
    Event<> EmptyFocused;
    Event<> Unfocused;
    Event<> RollAnimationFinished;
    Event<const Messages::MilestoneResult&> MilestoneRollFinished;
    Event<const Messages::DrawSkillResult&> DrawSkillRollFinished;
    Event<> RollFailFinished;
    /// Degrees a second; 0 at rest.
    Observable<float> RollSpeed{0};

    void Init() override;
    void Show(const std::vector<SkillCandidate>& candidates);
    void Show(Messages::MilestoneCandidates candidates);
    void StartRollAnimationCoroutine();
    void PlayRoll(Request request);
    /// True when a spinning draw takes the request to stop.
    bool StopRoll();
    /// The ring's thickness and its inset, in pixels.
    std::pair<float, float> GetRollRingSize() const;
    void OnPress(bool pressed) override;

    const std::vector<RollItem>& Items() const { return _rollItems; }
    bool IsRolling() const { return _isRolling; }
    bool IsRevealing() const { return _reveal.IsRunning(); }
    /// The wheel's turn, in degrees clockwise from the top.
    float Angle() const;
    /// The first slice at that angle; null in a gap.
    const RollItem* ItemAt(float angle) const;
    /// Slices drawn so far by the reveal.
    int ShownTerms() const { return _terms.Count(); }
    /// The grade mark of a fully shown slice, which lies on the slice's band.
    UISprite* GradeMark(int index) const { return index < _grades.Count() ? _grades[index] : nullptr; }
    /// Draws the reveal as it stands at that part of its second, from 0 to 1.
    void DrawReveal(float ratio);

private:
    void OnAwake() override;
    void AddItem(float span, float& total, RollItem item);
    void ResetRotation();
    void SetAngle(float angle);
    void OnItemFocused(const RollItem* item);
    void TakeOutcome(Outcome outcome);
    Routine Reveal();
    Routine Draw(Request request);

    Link<PetMilestoneRollTermTexture> _rollTermBase;
    Link<UISprite> _rollTermGradeBase;
    Link<UISprite> _rollTermSeparatorBase;

    ListObjectPool<PetMilestoneRollTermTexture> _terms;
    ListObjectPool<UISprite> _grades;
    ListObjectPool<UISprite> _termSeparators;
    std::vector<RollItem> _rollItems;
    Ref<UIWidget> _widget;
    bool _isRolling = false;
    /// None: no stop can be asked; false: a draw spins and waits for one; true: one was asked and not yet taken.
    std::optional<bool> _stopRollFlag;
    std::optional<ResultStruct> _result;
    RoutineHandle _reveal;
    RoutineHandle _draw;
    bool _initialized = false;
};

} // namespace Tarvish
