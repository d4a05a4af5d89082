// What the HUD shows of each hit as it is played: a card with the amount and leader lines to the body part for a hit
// that the local player deals, and a small label thrown from the body part for the others.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "logic/combat/DamageableEntity.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <optional>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Damage;
struct Damaged;
} // namespace Messages

class TweenerPlayer;
class UILabel;
class UISprite;
class UIWidget;

/// The content of a hit card: where it struck, and the amount or the outcome.
class DamageWidget : public Component {
    COMPONENT(DamageWidget, Component)

public:
    void Set(const Messages::Damage& damage);
    void ShowAnimation();
    const UILabel& MainText() const { return *_mainTextLabel; }
    const UILabel& SubText() const { return *_subTextLabel; }

private:
    Link<UILabel> _partTextLabel;
    Link<UILabel> _subTextLabel;
    Link<UILabel> _mainTextLabel;
    Ref<TweenerPlayer> _tweener;
    RectLayout _layout;
};

class DamageWidgetIndicator : public Component {
    COMPONENT(DamageWidgetIndicator, Component)

public:
    NESTED_ENUM(PositionType, None, Transform);
    static constexpr float FadeSeconds = 0.5f;

    Callback<void(DamageWidgetIndicator&)> Finished;

    void Set(const Messages::Damage& damage, const DamageableEntity& victim);
    void Begin();
    bool GetTargetPos(Vector2& position) const;
    void ClearTarget();
    bool IsShowing() const { return _finishedAt.has_value(); }
    const DamageWidget& Content() const { return *_damageWidget; }

private:
    void OnLateUpdate() override;
    void PlaceLine(UISprite& line, Vector2 from, Vector2 to) const;
    Vector2 Corner(int index) const;

    Link<DamageWidget> _damageWidget;
    Link<UISprite> _line1;
    Link<UISprite> _line2;
    int _lineLengthModifier = 0;
    float _duration = 1;
    PositionType _positionType = PositionType::None;
    Ref<Node> _targetTransform;
    int _startCorner = 0;
    int _endCorner = 0;
    std::optional<double> _finishedAt;
};

class DamageLabelIndicator : public Component {
    COMPONENT(DamageLabelIndicator, Component)

public:
    static constexpr int InvalidState = -1;
    static constexpr int InitState = 0;

    Callback<void(DamageLabelIndicator&)> Finished;

    void Begin(const std::string& text, Color color, const DamageableEntity& victim, const DamageableEntity* attacker,
               Shared::Battle::BodyPart part);
    bool IsShowing() const { return _state != InvalidState; }

private:
    void OnLateUpdate() override;

    Link<UILabel> _damageLabel;
    float _popPower = 300;
    float _gravity = 900;
    float _throwRatio = 1;
    std::vector<float> _stateTime;
    int _state = InvalidState;
    Vector3 _targetPos;
    Vector3 _dir;
    float _timer = 0;
    int _stateCount = 0;
};

class DamageWidgetIndicators : public Component {
    COMPONENT(DamageWidgetIndicators, Component)

public:
    void OnDamaged(const Messages::Damaged& damaged);
    DamageWidgetIndicator* DamageWidgetPop();
    DamageLabelIndicator* DamageLabelPop();
    void DamageWidgetPush(DamageWidgetIndicator& card);
    void DamageLabelPush(DamageLabelIndicator& label);
    /// The text and colour of a label for a hit that the local player does not deal; empty for none.
    static std::pair<std::string, Color> LabelFor(const Messages::Damaged& damaged, bool victimIsMe,
                                                  bool attackerIsAlly, bool victimIsAlly);

private:
    void OnAwake() override;

    Link<DamageWidgetIndicator> _damageWidget;
    Link<DamageLabelIndicator> _damageLabel;
    std::vector<Ref<DamageLabelIndicator>> _damageLabelPool;
    std::vector<Ref<DamageWidgetIndicator>> _damageWidgetPool;
};

} // namespace Tarvish
