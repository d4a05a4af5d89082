// A small marker at a tile of the map: a player's portrait or an icon, perhaps an animated mark, and a title that only
// the world map shows. It shows for its kind's time, fades before it ends, or stays until it is taken away.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "ui/framework/skin/SpriteData.h"

#include <string>

namespace Tarvish {

class PlayerInfo;
class TweenAlpha;
class UILabel;
class UIMaskedSprite;
class UISprite;
class UITexture;

ENUM(AnnounceType, MyPosition, SharePinPoint, Market, HelpMe, GeneralPoint);
ENUM(BalloonDuplicateType, Multiple, OnePerPerson, OnlyOne);

/// What every balloon of one kind looks like and how long it stays.
struct AnnounceBalloonMeta {
    SpriteData _icon;
    SpriteData _iconEffect;
    /// 0 or less: until it is removed.
    float _showDuration = 0;
    /// The fade starts so long before the end.
    float _blinkDuration = 0;
    BalloonDuplicateType _duplicateType = BalloonDuplicateType::Multiple;
    FIELDS(_icon, _iconEffect, _showDuration, _blinkDuration, _duplicateType)
};

class AnnounceBalloon : public Component {
    COMPONENT(AnnounceBalloon, Component)

public:
    /// The kind; the component's own Type names its class.
    AnnounceType BalloonType = AnnounceType::MyPosition;
    std::string EntityId;
    Vector2 TilePosition{};
    bool IsShow = false;

    void Show(Vector2 tile, const std::string& entityId, const std::string& title, AnnounceType kind,
              const AnnounceBalloonMeta& meta);
    /// Fades and ends a timed balloon.
    void Process();
    void SetTitleVisible(bool visible);
    void SetPortrait(const PlayerInfo& player);
    /// A size of 0 keeps the template's.
    void SetSprite(const std::string& entityId, const std::string& spriteName, int size);

protected:
    void OnAwake() override;

private:
    Link<UISprite> _icon;
    Link<UISprite> _iconEffect;
    Link<UITexture> _texture;
    /// Cut to the round mask of a pin's face.
    Ref<UIMaskedSprite> _sprite;
    Ref<Node> _iconSystem;
    Link<UILabel> _textName;
    Link<TweenAlpha> _tweenAlpha;

    int _initialSpriteSize = 0;
    bool _showAlways = false;
    double _timeToBlink = 0;
    double _timeToFinish = 0;
    bool _hasText = false;
};

} // namespace Tarvish
