/*
 * Lays out weighted candidates as slices of a wheel, reveals them with a sweep and spins the wheel
 * to the slice that was drawn. Show fills _rollItems and starts Reveal; PlayRoll starts Draw,
 * which hands the request a sink leading to TakeOutcome. Braking begins once the stop flag is set
 * and an outcome is stored, whichever comes first. Drawing, hit testing and landing all read
 * _rollItems, whose angles run clockwise from the top.
 */
#include "ui/screens/pets/PetMilestoneRollWidget.h"

#include "core/logging/Debug.h"
#include "data/items/Tags.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/items/TagData.h"
#include "ui/screens/pets/PetMilestoneRollTermTexture.h"
#include "ui/screens/pets/PetMilestoneSelectedInfoWidget.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneRollWidget, _rollTermBase, _rollTermGradeBase, _rollTermSeparatorBase);

using Shared::Item::TagGrade;
using Shared::Pet::SkillRank;

namespace {

constexpr Color EmptyColor{0.1f, 0.1f, 0.1f, 1};
constexpr float EmptyFillRatio = 0.7f;
constexpr float BackgroundAlpha = 0.15f;
/// A slice's span gives up this much to the gap after it.
constexpr float GapDegrees = 1;
/// Below this speed the wheel rests on its target.
constexpr float RestSpeed = 1;
constexpr float RestSeconds = 0.5f;
constexpr float GradeMarkInset = 0.8f;
constexpr float GradeMarkScale = 0.1f;
constexpr float SeparatorScale = 0.25f;

// Brings an angle into one turn. The remainder keeps the sign of its input, hence the correction:
// -30 becomes 330 and 370 becomes 10.
float Wrap(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

/// Clockwise from the top, as the wheel counts, to counter-clockwise from the right, as the drawing does.
Vector2 Direction(float wheelDegrees) {
    // Wheel angle 0 gives (0, 1), the top, and 90 gives (1, 0), the right.
    const float radians = glm::radians(90 - wheelDegrees);
    return {std::cos(radians), std::sin(radians)};
}

// Returns the stripe's share of the ring and writes its colour through the reference on every
// path.
float SkillFillRatio(SkillRank rank, Color& color) {
    switch (rank) {
    case SkillRank::S: color = PresetColor::UIYellow; return 0.34f;
    case SkillRank::Invalid:
    case SkillRank::D:
    case SkillRank::C:
    case SkillRank::B:
    case SkillRank::A: color = Colors::White; return 0.52f;
    }
    // A rank that this build does not know gets the plain slice.
    static bool logged = false;
    // The static flag limits the message to one per run, however many such slices are shown.
    if (!std::exchange(logged, true)) Debug::LogError("A special action of an unknown rank is on the wheel");
    color = Colors::White;
    return 0.52f;
}

// The stripe gets thinner as the grade rises from 0 to 3. A grade outside the listed ones fills
// the whole ring.
float TagFillRatio(int grade) {
    switch (grade) {
    case -1:
    case 0: return 0.7f;
    case 1: return 0.52f;
    case 2: return 0.34f;
    case 3: return 0.16f;
    default: return 1.0f;
    }
}

} // namespace

void PetMilestoneRollWidget::RollItem::FillInfoWidget(PetMilestoneSelectedInfoWidget& widget) const {
    // The tag is tested first, then the skill; a slice with neither id is the empty one.
    if (!TagId.empty()) return widget.Set(TagId);
    if (!Skill.SkillId.empty()) return widget.Set(Skill);
    widget.SetEmpty();
}

bool PetMilestoneRollWidget::ResultStruct::IsResultItem(const RollItem& item) const {
    // A result with an empty tag id matches the empty slice, so drawing nothing can still be
    // landed on.
    if (Milestone) return Milestone->SelectedTagId == item.TagId;
    // The rank is compared too, so the same action offered at two ranks makes two distinct
    // targets.
    if (Skill) return Skill->Skill.SkillId == item.Skill.SkillId && Skill->Skill.Rank == item.Skill.Rank;
    return false;
}

void PetMilestoneRollWidget::OnAwake() {
    Init();
}

void PetMilestoneRollWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _widget = GetNode()->Get<UIWidget>();
    for (auto* pool : {&_grades, &_termSeparators}) pool->UseBase = true;
    _terms.BaseObject = _rollTermBase.Get();
    _terms.UseBase = true;
    _terms.Init();
    _terms.Clear();
    _grades.BaseObject = _rollTermGradeBase.Get();
    _grades.Init();
    _grades.Clear();
    _termSeparators.BaseObject = _rollTermSeparatorBase.Get();
    _termSeparators.Init();
    _termSeparators.Clear();
}

std::pair<float, float> PetMilestoneRollWidget::GetRollRingSize() const {
    // A 400 by 400 widget has a ring of 40 and an inset of 5, so a slice takes up 40 + 2 * 5 = 50
    // at the rim.
    const float size = _widget ? static_cast<float>(std::min(_widget->Width(), _widget->Height())) : 0;
    return {size * 0.5f / 5, size * 0.5f / 40};
}

void PetMilestoneRollWidget::AddItem(float span, float& total, RollItem item) {
    // Half a gap goes before the slice and half after it. A first span of 90 runs from 0.5 to
    // 90.5, and the next slice is counted from 91.
    item.Begin = total + GapDegrees / 2;
    item.End = total + span + GapDegrees / 2;
    item.BgColor = item.Color.WithAlpha(BackgroundAlpha);
    total += span + GapDegrees;
    _rollItems.push_back(std::move(item));
}

void PetMilestoneRollWidget::Show(const std::vector<SkillCandidate>& candidates) {
    Init();
    _rollItems.clear();
    const float sum =
        std::accumulate(candidates.begin(), candidates.end(), 0.0f,
                        [](float total, const SkillCandidate& candidate) { return total + candidate.second; });
    // Without any weight there is nothing to divide by. No reveal starts, so this call leads to no
    // RollAnimationFinished.
    if (sum <= 0) return;
    const auto count = static_cast<float>(candidates.size());
    float total = 0;
    for (const auto& [skill, weight] : candidates) {
        if (weight / sum <= 0) continue;
        RollItem item{.Skill = skill};
        if (skill.SkillId.empty()) {
            item.Color = EmptyColor;
            item.FillRatio = EmptyFillRatio;
        } else {
            item.FillRatio = SkillFillRatio(skill.Rank, item.Color);
        }
        // One degree per candidate is held back for the gaps. Weights 1 and 3 share 358 degrees as
        // 89.5 and 268.5, and the two gaps complete the turn.
        AddItem(weight / sum * (360 - count), total, std::move(item));
    }
    ResetRotation();
    StartRollAnimationCoroutine();
}

void PetMilestoneRollWidget::Show(Messages::MilestoneCandidates candidates) {
    Init();
    _rollItems.clear();
    auto& pairs = candidates.Result;
    // The order here is the order of the slices around the wheel. A stable sort keeps candidates
    // that compare equal in the order they came.
    std::ranges::stable_sort(pairs, [](const auto& first, const auto& second) {
        return PetUtil::TagCandidateComparison(first, second) < 0;
    });
    float sum = std::accumulate(pairs.begin(), pairs.end(), 0.0f,
                                [](float total, const auto& pair) { return total + pair.second; });
    // Unlike the skill wheel, this one then shows a single empty slice from 0.5 to 359.5. The
    // replacement has to precede the count below, which must see one entry.
    if (sum <= 0) {
        pairs = {{std::string(), 1.0f}};
        sum = 1;
    }
    const auto count = static_cast<float>(pairs.size());
    float total = 0;
    for (const auto& [tagId, weight] : pairs) {
        if (weight / sum <= 0) continue;
        RollItem item{.TagId = tagId};
        if (tagId.empty()) {
            item.Color = EmptyColor;
            item.FillRatio = EmptyFillRatio;
        } else {
            const auto* tag = Yaml::TagYaml::Get(tagId);
            // A tag without data is drawn as grade 0, so its share of the wheel stays visible.
            const int grade = tag ? static_cast<int>(tag->Grade) : 0;
            item.Color = TagData::GetGradeColor(static_cast<TagGrade>(grade));
            item.FillRatio = TagFillRatio(grade);
        }
        AddItem(weight / sum * (360 - count), total, std::move(item));
    }
    ResetRotation();
    StartRollAnimationCoroutine();
}

void PetMilestoneRollWidget::ResetRotation() {
    RollSpeed = 0;
    SetAngle(0);
}

float PetMilestoneRollWidget::Angle() const {
    return Wrap(ToEuler(GetNode()->LocalRotation()).z);
}

void PetMilestoneRollWidget::SetAngle(float angle) {
    // A positive turn about the view axis is counter-clockwise on screen, which brings the slices clockwise of the top
    // under the pointer.
    GetNode()->SetLocalRotation(AngleAxis(angle, Axis::Forward));
}

const PetMilestoneRollWidget::RollItem* PetMilestoneRollWidget::ItemAt(float angle) const {
    // Begin belongs to the slice and End does not. An angle inside a gap finds nothing. The
    // pointer refers into _rollItems and is valid only until Show rebuilds the list.
    const auto found = std::ranges::find_if(
        _rollItems, [angle](const RollItem& item) { return item.Begin <= angle && angle < item.End; });
    return found == _rollItems.end() ? nullptr : &*found;
}

void PetMilestoneRollWidget::StartRollAnimationCoroutine() {
    // On an inactive node no reveal runs, so RollAnimationFinished is not raised either.
    if (!GetNode()->IsActive()) return;
    // Two reveals at once would draw into the same pools and each raise the finish event.
    _reveal.Stop();
    _reveal = StartRoutine(Reveal());
}

Routine PetMilestoneRollWidget::Reveal() {
    if (_widget) _widget->SetAlpha(1);
    const double start = Time::Now();
    _terms.Clear();
    _grades.Clear();
    _termSeparators.Clear();
    while (true) {
        // The clamp makes the last frame draw exactly the full wheel, however late it comes, and
        // the finish event follows that drawing.
        const float ratio = std::clamp(static_cast<float>((Time::Now() - start) / RevealSeconds), 0.0f, 1.0f);
        DrawReveal(ratio);
        if (ratio >= 1) {
            RollAnimationFinished.Raise();
            co_return;
        }
        co_await NextFrame();
    }
}

void PetMilestoneRollWidget::DrawReveal(float ratio) {
    // Eases out: halfway through the time the sweep has already covered 0.75 of the turn, or 270
    // degrees.
    const float eased = 1 - (1 - ratio) * (1 - ratio);
    const float sweep = eased * 360;
    const auto [ring, inset] = GetRollRingSize();
    const float half = _widget ? static_cast<float>(std::min(_widget->Width(), _widget->Height())) / 2 : 0;
    const Vector2 center = _widget ? _widget->LocalBox().Center() : Vector2{};
    int terms = 0, marks = 0;
    const int count = static_cast<int>(_rollItems.size());
    for (int index = 0; index < count; ++index) {
        const RollItem& item = _rollItems[index];
        // The slices are stored by rising Begin, so none after this one has been reached yet.
        if (item.Begin > sweep) break;
        // Subtracting from 90 reverses the direction, so the slice's end becomes the arc's start:
        // 0.5 to 90.5 turns into -0.5 to 89.5. Radii of 0 or less count inwards from the rim. With
        // ring 40, inset 5 and ratio 0.52, the faint band is 50 deep and the stripe lies between
        // 25.8 and 5 from the rim.
        _terms.GetOrAdd(terms++)->DrawArc(90 - std::min(item.End, sweep), 90 - item.Begin, -(ring + 2 * inset), 0,
                                          item.BgColor, -(item.FillRatio * ring + inset), -inset, item.Color);
        // The mark and the separator appear only when the sweep has passed the whole slice.
        if (sweep < item.End) continue;
        const float mid = (item.Begin + item.End) / 2;
        // The counter advances only with the separator below, so both pools use the same index for
        // a slice and end with equal counts.
        UISprite* mark = _grades.GetOrAdd(marks);
        mark->SetColor(item.BgColor.a <= 0 ? item.Color.WithAlpha(0) : item.Color);
        Node* markNode = mark->GetNode();
        markNode->SetLocalRotation(AngleAxis(-mid, Axis::Forward));
        markNode->SetLocalPosition({center + Direction(mid) * (half - GradeMarkInset * (ring + 2 * inset)), 0});
        markNode->SetLocalScale(Vector3(ring * GradeMarkScale / std::max(1, mark->Width())));

        const RollItem& next = _rollItems[(index + 1) % count];
        // After the last slice comes the first one, a turn later: an end of 359.5 and a begin of
        // 0.5, taken as 360.5, put the separator at 360.
        const float nextBegin = next.Begin < item.End ? next.Begin + 360 : next.Begin;
        const float between = (item.End + nextBegin) / 2;
        UISprite* separator = _termSeparators.GetOrAdd(marks++);
        Node* separatorNode = separator->GetNode();
        separatorNode->SetLocalRotation(AngleAxis(-between, Axis::Forward));
        separatorNode->SetLocalPosition({center + Direction(between) * half, 0});
        separatorNode->SetLocalScale(Vector3(ring * SeparatorScale / std::max(1, separator->Height())));
    }
    _terms.Set(terms);
    _grades.Set(marks);
    _termSeparators.Set(marks);
}

void PetMilestoneRollWidget::PlayRoll(Request request) {
    // On an inactive node the request is never made, so no outcome and no finish event follow.
    if (!GetNode()->IsActive()) return;
    _draw.Stop();
    _draw = StartRoutine(Draw(std::move(request)));
}

void PetMilestoneRollWidget::TakeOutcome(Outcome outcome) {
    if (std::holds_alternative<std::monostate>(outcome)) {
        // A failed request sets the stop flag itself, so the wheel does not wait for the player.
        // The blank result matches no slice, which leads Draw to RollFailFinished. A successful
        // outcome leaves the flag alone.
        _stopRollFlag = true;
        _result = ResultStruct{};
    } else if (auto* milestone = std::get_if<Messages::MilestoneResult>(&outcome)) {
        _result = ResultStruct{.Milestone = std::move(*milestone)};
    } else if (auto* skill = std::get_if<Messages::DrawSkillResult>(&outcome)) {
        _result = ResultStruct{.Skill = std::move(*skill)};
    }
}

Routine PetMilestoneRollWidget::Draw(Request request) {
    _isRolling = true;
    _stopRollFlag = false;
    _result.reset();
    std::optional<float> target;
    // The flag and the result are reset before this call, because the sink may be used while the
    // request is still running; resetting afterwards would wipe that answer.
    request(Sink{this, &PetMilestoneRollWidget::TakeOutcome});
    float angle = Angle();
    float speed = SpinSpeed;
    const RollItem* focused = nullptr;
    co_await NextFrame();
    while (true) {
        const float delta = Time::Delta();
        if (target) {
            // Braking from speed v over a distance d takes v * v / (2 * d). At speed 360 with 90
            // degrees left that is 720, too abrupt, so a full turn is added and 450 degrees give
            // 144. It is worked out anew each frame, which absorbs uneven frame times. A distance
            // of 0 also gains a turn.
            float remaining = Wrap(*target - angle);
            float deceleration = speed * speed / (2 * remaining);
            while (deceleration >= 360) {
                remaining += 360;
                deceleration = speed * speed / (2 * remaining);
            }
            speed -= deceleration * delta;
        }
        // Once the speed has dropped to RestSpeed the wheel is put exactly on the target, removing
        // the error left by the frame steps.
        angle = !target || speed > RestSpeed ? Wrap(angle + speed * delta) : *target;
        SetAngle(angle);
        // Listeners hear of a slice once, when it comes under the pointer. Gaps keep the previous
        // slice focused.
        if (const RollItem* item = ItemAt(angle); item && item != focused) {
            focused = item;
            OnItemFocused(item);
        }
        if (speed <= RestSpeed) {
            RollSpeed = 0;
            // The wheel still counts as rolling during this pause, so presses are ignored until
            // just before the result is announced.
            co_await Seconds(RestSeconds);
            _isRolling = false;
            if (_result && _result->Milestone) {
                MilestoneRollFinished.Raise(*_result->Milestone);
            } else if (_result && _result->Skill) {
                DrawSkillRollFinished.Raise(*_result->Skill);
            }
            co_return;
        }
        RollSpeed = speed;
        if (_stopRollFlag == true && _result) {
            // The flag has three values: false while spinning freely, true once a stop is wanted,
            // and empty when braking has begun. Emptying it makes the target be chosen once and
            // StopRoll refuse from then on.
            _stopRollFlag.reset();
            for (const RollItem& item : _rollItems) {
                // Picks a point within the slice, so landings vary: in a slice from 0.5 to 90.5, a
                // random value of 0.25 gives 23. If several slices match, the last one is used.
                if (_result->IsResultItem(item)) target = item.Begin + Random::Value() * (item.End - item.Begin);
            }
            if (!target) {
                _isRolling = false;
                RollFailFinished.Raise();
                co_return;
            }
        }
        co_await NextFrame();
    }
}

// Refuses before the first draw and once braking has begun. True means the stop is noted, though
// the wheel keeps spinning until the outcome is there.
bool PetMilestoneRollWidget::StopRoll() {
    if (!_stopRollFlag) return false;
    _stopRollFlag = true;
    return true;
}

void PetMilestoneRollWidget::OnPress(bool pressed) {
    if (_isRolling) return;
    if (!pressed) return Unfocused.Raise();
    if (!_widget) return;
    // Node coordinates turn with the wheel, so the angle found below already matches the slices
    // and the current rotation need not be added.
    const Vector2 local = Vector2(GetNode()->ToLocal(EventCamera::LastWorldPosition())) - _widget->LocalBox().Center();
    const float half = static_cast<float>(std::min(_widget->Width(), _widget->Height())) / 2;
    const auto [ring, inset] = GetRollRingSize();
    const float distance = glm::length(local);
    // Only the ring reacts: on a 400 by 400 widget, distances from 150 to 200.
    if (distance > half || distance < half - (ring + 2 * inset)) return;
    // The inverse of Direction, with the factor turning radians into negated degrees. A point to
    // the right gives 90 and one at the top gives 0.
    const float angle = Wrap(std::atan2(local.y, local.x) * -57.29578f + 90);
    // A press in a gap between slices raises no event.
    if (const RollItem* item = ItemAt(angle)) OnItemFocused(item);
}

void PetMilestoneRollWidget::OnItemFocused(const RollItem* item) {
    if (item && !item->TagId.empty()) return TagFocused.Raise(item->TagId);
    if (item && !item->Skill.SkillId.empty()) return SkillFocused.Raise(item->Skill);
    // Reached for the empty slice and for null alike.
    EmptyFocused.Raise();
}

} // namespace Tarvish
