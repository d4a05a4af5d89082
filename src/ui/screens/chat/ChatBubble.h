// A speech bubble over one speaker: the name and the newest line, kept inside the screen, pointing at the speaker and
// following them every frame until its time is up.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class CharacterBehavior;
class ChatableBase;
class UILabel;
class UISprite;
class UIWidget;

class ChatBubble : public Component {
    COMPONENT(ChatBubble, Component)

public:
    /// The bubble has gone back to its pool.
    Event<ChatBubble*> Disabled;

    /// A character speaks through its own adapter, looked up every frame, so that the bubble outlives it harmlessly.
    void Set(CharacterBehavior* speaker, const std::string& name, const std::string& comment, bool isDictation);
    /// Zero or less: no automatic hide.
    void Show(float duration);
    void Hide();

    const std::string& Id() const { return _id; }
    bool AlwaysInScreen = true;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    ChatableBase* Chatter() const;
    void Resize();
    void CalcPosition();

    Link<UIWidget> _mainWidget;
    Link<UILabel> _nameLabel;
    Link<UILabel> _commentLabel;
    Ref<UIWidget> _sttIcon;
    Link<Node> _arrowWidget;
    int _paddingTop = 10;
    int _paddingBottom = 10;
    int _paddingLeft = 14;
    int _paddingRight = 14;
    int _betweenNameAndComment = 2;
    int _screenPadding = 8;
    int _arrowSize = 10;
    /// Above the speaker's point, in world units.
    Vector3 _worldOffset{0, 2.2f, 0};

    Ref<CharacterBehavior> _speaker;
    std::string _id;
    double _hideAt = 0;
    int _maxXPos = 0;
    int _maxYPos = 0;
};

} // namespace Tarvish
