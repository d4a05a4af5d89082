// A speech bubble over one speaker: the name, the newest line and a portrait or icon, on the side of the speaker that
// fits the screen best, kept inside the screen, pointing at the speaker and following them until its time is up.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "actors/portraits/PortraitAtlas.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

class CharacterBehavior;
class ChatableBase;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;

class ChatBubble : public Component {
    COMPONENT(ChatBubble, Component)

public:
    /// The side of the speaker on which the bubble stands.
    NESTED_ENUM(TargetPivot, Up, Down, Left, Right);
    /// The side to which the portrait and the text lean.
    NESTED_ENUM(ChatBubbleAlign, Auto, Left, Right);

    /// Who speaks: a character through its own adapter, looked up every frame so that the bubble outlives it
    /// harmlessly, or an adapter of its own.
    struct Speaker {
        CharacterBehavior* Character = nullptr;
        std::shared_ptr<ChatableBase> Chatter;
    };
    /// How it looks beside the words.
    struct Look {
        std::optional<PortraitArgument> Portrait;
        /// A sprite in place of the portrait.
        std::string Icon;
        /// None: the side that fits best.
        std::optional<TargetPivot> Side;
        /// In place of the template's offset from the speaker.
        std::optional<Vector3> Offset;
        Color PortraitColor = Colors::White;
        bool IsDictation = false;
        /// Held inside the screen when its speaker is not.
        bool AlwaysInScreen = true;
    };

    /// The bubble has gone back to its pool.
    Event<ChatBubble*> Disabled;

    void Set(Speaker speaker, const std::string& name, const std::string& comment, const Look& look);
    /// Zero or less: no automatic hide.
    void Show(float duration);
    void Hide();

    const std::string& Id() const { return _id; }
    ChatableBase* Chatter() const;
    /// The box that holds the words, as drawn.
    const UIWidget* Box() const { return _mainWidget.Get(); }
    /// A face or an icon beside the text.
    bool HasPortrait() const { return _hasPortrait; }
    std::optional<TargetPivot> MainPivot() const { return _mainPivot; }
    bool AlwaysInScreen = true;
    ChatBubbleAlign Align = ChatBubbleAlign::Auto;
    /// Where its group composes the speakers' faces, so that a crowd's bubbles draw them in their batch; without it
    /// each face draws with a material of its own.
    std::shared_ptr<PortraitAtlas> Portraits;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void ShowPortrait(const PortraitArgument& argument);
    void Resize(bool hasPortrait);
    void CalcPosition();
    /// The side that fits first, in the order that the speaker's place on the screen suggests.
    TargetPivot CalcPivotPosition() const;
    Vector3 GetTargetPosition(Vector3 offset) const;
    Vector3 GetPivotPosition(TargetPivot pivot) const;
    bool Fits(TargetPivot pivot, Vector3 point) const;
    void UpdateArrowPosition(Vector3 center);
    /// The box's centre moved off the panels of the HUD and the bubbles shown before it, no farther from the screen's
    /// centre than `max`.
    Vector3 KeptClear(Vector3 center, Vector2 max) const;
    void UpdateLayout();

    Link<UIWidget> _mainWidget;
    Link<UILabel> _nameLabel;
    Link<UILabel> _commentLabel;
    Ref<UIWidget> _portraitWidget;
    Ref<UITexture> _portraitTexture;
    Ref<UISprite> _portaitIcon;
    Ref<UIWidget> _sttIcon;
    Link<Node> _arrowWidget;
    int _paddingTop = 10;
    int _paddingBottom = 10;
    int _paddingLeft = 14;
    int _paddingRight = 14;
    int _betweenNameAndComment = 2;
    int _betweenPortraitAndText = 8;
    int _screenPadding = 8;
    int _arrowSize = 10;
    /// From the speaker's point, in world units.
    Vector3 _worldOffset{0, 2.2f, 0};
    /// Twice the distance from the speaker's point to where the arrow aims: across for the sides, up and down.
    Vector2 _boxSize{120, 120};

    Ref<CharacterBehavior> _speaker;
    std::shared_ptr<ChatableBase> _chatter;
    std::string _id;
    double _hideAt = 0;
    int _maxXPos = 0;
    int _maxYPos = 0;
    Vector3 _targetPosition{};
    std::optional<TargetPivot> _mainPivot;
    std::optional<Vector3> _posOffset;
    bool _hasPortrait = false;
    /// The face's cell in the group's portraits, while it shows one.
    std::shared_ptr<const PortraitAtlas::Cell> _portraitCell;
};

} // namespace Tarvish
