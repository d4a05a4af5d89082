/*
 * Turns damage messages into short displays on the screen. OnDamaged picks the form: a card with
 * lines to the body part when the local player attacked, otherwise a small label thrown off the
 * victim, if the local player or an ally is involved. Both come out of a pool, are started with
 * Begin, run their own clock in OnLateUpdate and report through Finished, which puts them back.
 * The card's lines and the label are placed from world positions on each frame, so they follow
 * when the camera moves.
 */
#include "ui/screens/combat/DamageIndicators.h"

#include "app/GameManager.h"
#include "core/formatting/Format.h"
#include "core/text/L10N.h"
#include "engine/base/Random.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/combat/Combat.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>
#include <numbers>

namespace Tarvish {

DEFINE_COMPONENT(DamageWidget, _partTextLabel, _subTextLabel, _mainTextLabel, _tweener, _layout);
DEFINE_COMPONENT(DamageWidgetIndicator, _damageWidget, _line1, _line2, _lineLengthModifier, _duration);
DEFINE_COMPONENT(DamageLabelIndicator, _damageLabel, _popPower, _gravity, _throwRatio, _stateTime);
DEFINE_COMPONENT(DamageWidgetIndicators, _damageWidget, _damageLabel);

namespace {

using Result = Shared::Battle::DamageResult;
using Effects = Shared::Battle::DamageEffects;

// Only the call matters: it registers the display names that DamageWidget::Set asks for through
// GetName. At namespace scope it runs once, before that method can need them.
const bool named = L10N::T::NameEnumerators({{Shared::Battle::DamageDirection::Front, "정면"},
                                             {Shared::Battle::DamageDirection::Back, "후면"},
                                             {Shared::Battle::DamageDirection::Left, "좌측"},
                                             {Shared::Battle::DamageDirection::Right, "우측"},
                                             {Shared::Battle::BodyPart::Auto, "전신"},
                                             {Shared::Battle::BodyPart::Head, "머리"},
                                             {Shared::Battle::BodyPart::Body, "몸통"},
                                             {Shared::Battle::BodyPart::Arm, "팔"},
                                             {Shared::Battle::BodyPart::Leg, "다리"},
                                             {Shared::Battle::BodyPart::Tail, "꼬리"},
                                             {Shared::Battle::BodyPart::Back, "등"}});

constexpr Color Amber{1, 184 / 255.f, 0, 1};
constexpr Color PaleAmber{1, 215 / 255.f, 111 / 255.f, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};
constexpr float CardSpread = 0.8f;
constexpr float CardRise = 100;
constexpr float CardHighTarget = 200;
constexpr float CardMaxX = 300;
constexpr float CardMaxY = 150;

bool IsGuard(Result result) {
    return result == Result::Guarded || result == Result::AutoGuarded;
}
bool IsDodge(Result result) {
    return result == Result::Dodged || result == Result::Evaded || result == Result::AutoDodged;
}

void Show(UILabel& label, const std::string& text, Color color, std::optional<int> size = {}) {
    label.GetNode()->SetActive(!text.empty());
    if (text.empty()) return;
    label.SetText(text);
    label.SetColor(color);
    if (size) label.SetFontSize(*size);
}

} // namespace

// Starts from an amber amount at size 24 and lets the result override it. A hit of 120 with
// Critical shows 120 at size 60 and the critical word in the sub label; a guard or a dodge shows
// its word in place of the number.
void DamageWidget::Set(const Messages::Damage& damage) {
    (void)named;
    _partTextLabel->SetText(
        Strings::Format("{0}\n{1}", L10N::T::GetName(damage.Direction), L10N::T::GetName(damage.Part)));
    const std::string amount = std::to_string(damage.Value);
    std::string main = amount;
    Color mainColor = Amber;
    int size = 24;
    std::string sub;
    Color subColor = Amber;
    if (damage.Result == Result::Hit) {
        size = 60;
    } else if (IsGuard(damage.Result)) {
        main = L10N::T::_("막음");
        mainColor = PresetColor::UISkyBlue;
    } else if (IsDodge(damage.Result)) {
        main = L10N::T::_("피함");
    } else if (damage.Result == Result::Missed) {
        mainColor = PaleAmber;
        size = 48;
        sub = L10N::T::_("빗나감");
        subColor = PresetColor::UIYellow;
    } else {
        mainColor = PresetColor::UILightGray;
    }
    // Comes after the result so that it wins: a critical miss shows the critical word and not the
    // one for a miss.
    if (HasFlag(damage.Effects, Effects::Critical)) {
        sub = L10N::T::_("치명타");
        subColor = Amber;
    }
    Show(*_mainTextLabel, main, mainColor, size);
    Show(*_subTextLabel, sub, subColor);
    _layout.UpdateLayout();
}

void DamageWidget::ShowAnimation() {
    if (_tweener) {
        _tweener->ResetToBeginning();
        _tweener->Play();
    }
}

// Must come before Begin, which places the card by the target chosen here.
void DamageWidgetIndicator::Set(const Messages::Damage& damage, const DamageableEntity& victim) {
    _positionType = PositionType::Transform;
    _targetTransform = victim.GetBodyPartTransform(damage.Part, true, {});
    _line1->GetNode()->SetActive(true);
    _line2->GetNode()->SetActive(true);
    _damageWidget->Set(damage);
}

bool DamageWidgetIndicator::GetTargetPos(Vector2& position) const {
    position = {};
    if (_positionType == PositionType::None || !_targetTransform) return false;
    position = Vector2(MainCamera::WorldToTesselPos(_targetTransform->Position(), GetNode()->Parent()));
    return true;
}

void DamageWidgetIndicator::ClearTarget() {
    _positionType = PositionType::None;
    _line1->GetNode()->SetActive(false);
    _line2->GetNode()->SetActive(false);
}

void DamageWidgetIndicator::Begin() {
    // The clock starts before the early return below, so a card without a target still runs out
    // and goes back to the pool.
    _finishedAt = Time::Now() + _duration;
    // A reused card starts afresh, also when its target has gone: not faded, and not where it stood last time.
    _damageWidget->GetNode()->SetLocalPosition({});
    if (auto* widget = GetNode()->Get<UIWidget>()) widget->SetAlpha(1);
    Vector2 target;
    if (!GetTargetPos(target)) return;
    const auto* content = _damageWidget->GetNode()->Get<UIWidget>();
    const float width = content ? static_cast<float>(content->Width()) : 0;
    float x = target.x + width * Random::Range(-CardSpread, CardSpread);
    // Puts the card 100 above the target, or 100 below when the target is higher than 200; the
    // clamps then keep it near the middle. A target at y 230 gives 130, and one at 120 gives 220,
    // cut to 150.
    float y = target.y > CardHighTarget ? target.y - CardRise : target.y + CardRise;
    x = std::clamp(x, -CardMaxX, CardMaxX);
    y = std::clamp(y, -CardMaxY, CardMaxY);
    // The corners are chosen once, by the side of the target on which the card landed, so the
    // lines keep to the same edge of the card while the target moves.
    if (x <= target.x) {
        _startCorner = 1;
        _endCorner = 0;
    } else if (y > target.y) {
        _startCorner = 2;
        _endCorner = 3;
    } else {
        _startCorner = 3;
        _endCorner = 2;
    }
    _damageWidget->GetNode()->SetLocalPosition({x, y, 0});
    _damageWidget->ShowAnimation();
}

Vector2 DamageWidgetIndicator::Corner(int index) const {
    const auto* content = _damageWidget->GetNode()->Get<UIWidget>();
    const Vector2 local = content ? content->LocalBox().Corners()[index] : Vector2{};
    return local + Vector2(_damageWidget->GetNode()->LocalPosition());
}

// Puts the line at its start, turns it towards the end and stretches it over the distance. From
// (0, 0) to (30, 40) the angle is about 53 degrees and the length 50, to which _lineLengthModifier
// is added.
void DamageWidgetIndicator::PlaceLine(UISprite& line, Vector2 from, Vector2 to) const {
    const Vector2 span = to - from;
    line.GetNode()->SetLocalPosition({from, 0});
    const float angle = std::atan2(span.y, span.x);
    line.GetNode()->SetLocalRotation(glm::angleAxis(angle, Vector3(0, 0, 1)));
    line.SetWidth(_lineLengthModifier + static_cast<int>(glm::length(span)));
}

void DamageWidgetIndicator::OnLateUpdate() {
    if (!_finishedAt) return;
    const double remaining = *_finishedAt - Time::Now();
    Vector2 target;
    if (GetTargetPos(target)) {
        const Vector2 start = Corner(_startCorner);
        const Vector2 end = Corner(_endCorner);
        PlaceLine(*_line1, start, end);
        PlaceLine(*_line2, target, end);
    } else {
        // With the target gone the lines vanish, but the card stays until its time is up.
        ClearTarget();
    }
    // Twice the remaining time gives an alpha of 0.5 a quarter of a second before the end. The
    // last frame can fall after the end, and max keeps the alpha from going below 0.
    if (remaining < FadeSeconds)
        if (auto* widget = GetNode()->Get<UIWidget>())
            widget->SetAlpha(static_cast<float>(std::max(0.0, remaining * 2)));
    if (remaining <= 0) {
        // Reset before the call, so that a new end time is not wiped out if the callback starts
        // the card again.
        _finishedAt.reset();
        if (Finished) Finished(*this);
    }
}

void DamageLabelIndicator::Begin(const std::string& text, Color color, const DamageableEntity& victim,
                                 const DamageableEntity* attacker, Shared::Battle::BodyPart part) {
    if (_stateCount == 0) _stateCount = static_cast<int>(_stateTime.size());
    _damageLabel->SetText(text);
    // Starts invisible, because stage 0 in OnLateUpdate fades the label in.
    color.a = 0;
    _damageLabel->SetColor(color);
    _timer = 0;
    _state = InitState;
    const Node* bone = victim.GetBodyPartTransform(part, true, {});
    _targetPos = bone ? bone->Position() : victim.GetInteractionPosition();
    GetNode()->SetLocalPosition(MainCamera::WorldToTesselPos(_targetPos, GetNode()->Parent()));
    Vector3 direction;
    if (attacker) {
        // The label flies away from the attacker. For a point hit at (4, 1, 0) and an attacker at
        // (1, 0, 4) the difference (3, 1, -4) is flattened below to (3, 0, -4) and scaled to (0.6,
        // 0, -0.8).
        direction = _targetPos - attacker->GetCurrentPosition();
    } else {
        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        direction = {std::cos(angle), 0, std::sin(angle)};
    }
    direction.y = 0;
    // Normalising a zero vector would give NaN, as when the attacker stands right under the point
    // hit, so a fixed direction takes its place.
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : Vector3(1, 0, 0);
    const float rise = Random::Range(0.9f, 1.1f);
    const float power = Random::Range(0.9f, 1.1f);
    direction.y = _throwRatio * rise;
    _dir = direction * (_popPower * power);
}

void DamageLabelIndicator::OnLateUpdate() {
    if (_state < 0 || _state >= _stateCount) return;
    const float delta = Time::Delta();
    const float length = _stateTime[_state];
    // The root makes a stage quick at first and slower towards its end. In stage 0 with a length
    // of 0.4, a timer of 0.1 gives f = 0.5, so alpha 0.5 and scale 0.75. A length of 0 counts as
    // done, which avoids dividing by it.
    const float f = length > 0 ? std::sqrt(std::min(1.0f, _timer / length)) : 1;
    float scale = 1;
    if (_state == 0) {
        _damageLabel->SetAlpha(f);
        scale = 0.5f + 0.5f * f;
    } else if (_state == 2) {
        _damageLabel->SetAlpha(1 - f);
    }
    // _dir is a velocity in world space; gravity lowers its upward part on each frame, which bends
    // the path into an arc.
    _targetPos += _dir * delta;
    GetNode()->SetLocalPosition(MainCamera::WorldToTesselPos(_targetPos, GetNode()->Parent()));
    _dir.y -= _gravity * delta;
    GetNode()->SetLocalScale(Vector3(scale));
    _timer += delta;
    if (_timer <= length) return;
    _timer = 0;
    if (++_state < _stateCount) return;
    _state = InvalidState;
    if (Finished) Finished(*this);
}

void DamageWidgetIndicators::OnAwake() {
    _damageWidget->GetNode()->SetActive(false);
    _damageLabel->GetNode()->SetActive(false);
    CombatSystem::Instance()->DamagedProcesser().Damaged.Add(this, &DamageWidgetIndicators::OnDamaged);
}

// An empty text means that no label is shown, as when neither side is an ally. For a blow between
// others, yellow marks an ally as attacker and white an ally as victim; when both are allies,
// yellow wins.
std::pair<std::string, Color> DamageWidgetIndicators::LabelFor(const Messages::Damaged& damaged, bool victimIsMe,
                                                               bool attackerIsAlly, bool victimIsAlly) {
    const Messages::Damage& damage = damaged.Damage;
    const std::string amount = std::to_string(damage.Value);
    if (victimIsMe) {
        // Tested before the result, so a cross counter replaces whatever the result would say.
        if (HasFlag(damage.Effects, Effects::CrossCounter))
            return {L10N::T::_("크로스 카운터"), PresetColor::UISkyBlue};
        switch (damage.Result) {
        case Result::Hit:
        case Result::Missed: return {amount, Red};
        case Result::Guarded:
        case Result::AutoGuarded: return {L10N::T::_("막음"), Red};
        case Result::Dodged:
        case Result::Evaded:
        case Result::AutoDodged: return {L10N::T::_("피함"), PresetColor::UISkyBlue};
        default: return {amount, PresetColor::UILightGray};
        }
    }
    if (!attackerIsAlly && !victimIsAlly) return {};
    const Color color = attackerIsAlly ? PresetColor::UIYellow : White;
    if (IsGuard(damage.Result)) return {L10N::T::_("막음"), color};
    if (IsDodge(damage.Result)) return {L10N::T::_("피함"), color};
    return {amount, color};
}

void DamageWidgetIndicators::OnDamaged(const Messages::Damaged& damaged) {
    auto& entities = CombatSystem::Instance()->DamageableEntities();
    bool victimIsAlly = false;
    bool attackerIsAlly = false;
    const DamageableEntity::Ptr victim = entities.Get(damaged.VictimId, victimIsAlly);
    if (!IsPresent(victim)) return;
    const DamageableEntity::Ptr attacker = entities.Get(damaged.AttackerId, attackerIsAlly);
    const bool attackerPresent = IsPresent(attacker);
    // The local player's own blows get the card and return here, so no label is added for them.
    if (attackerPresent && attacker->GetEntityId() == GameManager::PlayerId) {
        DamageWidgetIndicator* card = DamageWidgetPop();
        card->Set(damaged.Damage, *victim);
        card->Begin();
        return;
    }
    const bool victimIsMe = victim->GetEntityId() == GameManager::PlayerId;
    const auto [text, color] = LabelFor(damaged, victimIsMe, attackerPresent && attackerIsAlly, victimIsAlly);
    if (text.empty()) return;
    DamageLabelPop()->Begin(text, color, *victim, attackerPresent ? attacker.get() : nullptr, damaged.Damage.Part);
}

DamageWidgetIndicator* DamageWidgetIndicators::DamageWidgetPop() {
    DamageWidgetIndicator* card = nullptr;
    // A pooled reference can have lost its object, so dead ones are dropped until a live one turns
    // up or the pool is empty.
    while (!card && !_damageWidgetPool.empty()) {
        card = _damageWidgetPool.back().Get();
        _damageWidgetPool.pop_back();
    }
    if (!card) {
        Node* copy = _damageWidget->GetNode()->Clone(GetNode());
        // GetTargetPos gives points in the space of the copy's parent, and the card uses them as
        // positions of its own parts; with the copy at its parent's origin the two agree.
        copy->SetLocalPosition({});
        card = copy->Get<DamageWidgetIndicator>();
        card->Finished = {this, [this](DamageWidgetIndicator& done) { DamageWidgetPush(done); }};
    }
    card->GetNode()->SetActive(true);
    return card;
}

DamageLabelIndicator* DamageWidgetIndicators::DamageLabelPop() {
    DamageLabelIndicator* label = nullptr;
    while (!label && !_damageLabelPool.empty()) {
        label = _damageLabelPool.back().Get();
        _damageLabelPool.pop_back();
    }
    if (!label) {
        label = _damageLabel->GetNode()->Clone(_damageLabel->GetNode()->Parent())->Get<DamageLabelIndicator>();
        // Needed on new copies only, as a label from the pool still has its callback.
        label->Finished = {this, [this](DamageLabelIndicator& done) { DamageLabelPush(done); }};
    }
    label->GetNode()->SetActive(true);
    return label;
}

void DamageWidgetIndicators::DamageWidgetPush(DamageWidgetIndicator& card) {
    _damageWidgetPool.emplace_back(&card);
    card.GetNode()->SetActive(false);
}

void DamageWidgetIndicators::DamageLabelPush(DamageLabelIndicator& label) {
    _damageLabelPool.emplace_back(&label);
    label.GetNode()->SetActive(false);
}

} // namespace Tarvish
