// One small gauge that floats over a fighter while the combat screen is not in the normal view: name, tribe, level,
// life with its trail, and a warning while the fighter aims at the local player.
#pragma once

#include "core/values/Gauge.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "engine/scene/Component.h"
#include "logic/combat/DamageableEntity.h"

#include <optional>

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

class CombatInspector : public Component {
    COMPONENT(CombatInspector, Component)

public:
    NESTED_ENUM(Kind, Player, AllyPlayer, EnemyPlayer, AllyArtifact, EnemyArtfaict, AllyPet, EnemyPet, EasyAnimal,
                HardAnimal);

    /// The look of one type; a width or height below 1 shows no gauge.
    struct TypeLayout {
        int GaugeWidth = 0;
        int GaugeHeight = 0;
        Color GaugeColor;
        Color GaugeTrailColor;
        Color NameColor;
        FIELDS(GaugeWidth, GaugeHeight, GaugeColor, GaugeTrailColor, NameColor)
    };

    static constexpr float UnselectedScale = 0.7f;
    /// A trail falls by one whole gauge in this many seconds.
    static constexpr float TrailFallSeconds = 5;

    DamageableEntity::Ptr Target;

    void Set(const DamageableEntity::Ptr& entity, bool enemy);
    void Refresh();
    void SetSelect(bool selected);
    void AggroAlert(bool show);
    Kind GetKind() const { return _kind; }
    bool IsSelected() const { return _selected; }

    /// Changes the fill only when it moves by a whole pixel.
    static void SetGaugeSpriteRatio(UISprite& sprite, float ratio);
    static void SetTrailGaugeSprite(const UISprite& gauge, UISprite& trail, float& trailRatio);

private:
    Kind KindOf(const DamageableEntity& entity, bool enemy);

    Link<UILabel> _nameLabel;
    Link<UILabel> _clanLabel;
    Link<UILabel> _levelLabel;
    Link<UIWidget> _aggroWidget;
    Link<UIWidget> _levelWidget;
    Link<UIWidget> _gaugeWidget;
    Link<UISprite> _aggroSprite;
    Link<UISprite> _gaugeUpper;
    Link<UISprite> _gaugeTrail;
    Link<UISprite> _aggroAlert;
    Gauge _gauge = {};
    bool _hasGauge = false;
    int _gaugeFrame = -1;
    std::optional<bool> _aggroAlertOn;
    Vector3 _offset;
    float _gaugeTrailRatio = 1;
    Kind _kind = Kind::EasyAnimal;
    bool _selected = false;
};

} // namespace Tarvish
