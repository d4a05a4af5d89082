// The PC pointer in the game's own pictures: the battle one over enemies, the gathering one over props and bodies,
// the chatting one over text, a pressed picture while a press on the world lasts and a refused one over what cannot
// be done. GameCursorUtil changes it without holding the manager.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/reflect/Enum.h"
#include "ui/framework/utility/UICursorChangable.h"

#include <array>
#include <optional>

namespace Tarvish {

class Image;
class InteractionObject;
struct InputCommandMessage;

ENUM(GameCursorState, Normal, Clicked, Disabled);

class GameCursorManager : public Singleton<GameCursorManager> {
    COMPONENT(GameCursorManager, Singleton)

public:
    void SetState(GameCursorState state, bool force);
    void SetType(GameCursorType type);
    void SetLocked(bool locked);
    void SetSelectMode(bool select);
    void SetVisible(bool visible);
    bool IsVisible() const { return _visible; }
    GameCursorType CurrentType() const { return _currentType; }
    GameCursorState CurrentState() const { return _currentState; }

private:
    struct Picture;

    void OnAwake() override;
    void RegisterInput();
    void OnHoverPicking(const InputCommandMessage& message);
    void Apply(GameCursorType type, GameCursorState state) const;

    GameCursorType _currentType = GameCursorType::Normal;
    GameCursorState _currentState = GameCursorState::Normal;
    bool _locked = false;
    bool _visible = true;
};

namespace GameCursorUtil {

/// Made on first use on the PC interface; null elsewhere.
GameCursorManager* Manager();
/// Chooses the pointer for what lies under it.
void ChangeGameCursor(Node* object, bool hovered);
GameCursorType ConvertToCursorType(const InteractionObject& object);
void SetGameCursorDisabled(bool disabled);
void SetGameCursorLocked(bool locked);

} // namespace GameCursorUtil

} // namespace Tarvish
