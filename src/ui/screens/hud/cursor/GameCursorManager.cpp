/*
 * Chooses the picture and hotspot of the window's pointer from two stored values, a type and a
 * state. Input commands drive both: hovering leads through OnHoverPicking to SetType, while press
 * and release go to SetState. Both end in Apply, which loads the picture through a cache and hands
 * it to the window. The GameCursorUtil functions reach the same manager from elsewhere, and do
 * nothing when Manager returns null.
 */
#include "ui/screens/hud/cursor/GameCursorManager.h"

#include "actors/ObjectIdentifier.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/io/Content.h"
#include "engine/render/Image.h"
#include "engine/window/Window.h"
#include "logic/input/InputSystem.h"
#include "logic/input/TouchEvent.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionUtil.h"
#include "ui/toolkit/events/EventCamera.h"

#include <map>

namespace Tarvish {

DEFINE_COMPONENT(GameCursorManager);

namespace {

/// Where each picture clicks, in its pixels.
constexpr std::array<glm::ivec2, 5> Hotspots{{{3, 2}, {3, 3}, {10, 5}, {16, 16}, {3, 2}}};

// Normal, and a type without a case here, falls to the plain picture. The result is the first half
// of a file name: Battle with Clicked gives "ui/cursors/battle_clicked.png".
std::string_view PictureName(GameCursorType type) {
    switch (type) {
    case GameCursorType::Battle: return "battle";
    case GameCursorType::Gathering: return "gathering";
    case GameCursorType::Chatting: return "chatting";
    default: return "normal";
    }
}

std::string_view StateSuffix(GameCursorState state) {
    switch (state) {
    case GameCursorState::Clicked: return "_clicked";
    case GameCursorState::Disabled: return "_disabled";
    default: return "";
    }
}

/// The pictures, decoded once.
const Image* PictureOf(GameCursorType type, GameCursorState state) {
    // Lives as long as the program. A std::map keeps its entries in place as it grows, so the
    // pointers handed out stay valid.
    static std::map<std::string, std::optional<Image>> pictures;
    const std::string name =
        std::string("ui/cursors/") + std::string(PictureName(type)) + std::string(StateSuffix(state)) + ".png";
    // A failed read or decode leaves an empty entry behind, so the file is tried and the error
    // logged only once, and later calls return null straight away.
    auto [entry, added] = pictures.try_emplace(name);
    if (added) {
        if (const auto bytes = Content::Read(name)) entry->second = Image::Decode(*bytes);
        if (!entry->second) Log::Error("Missing cursor picture " + name);
    }
    return entry->second ? &*entry->second : nullptr;
}

// One shared object, overwritten by each ChangeGameCursor call, so a reference to it must not be
// kept for later.
InteractionObject& InteractionObjectCache() {
    static InteractionObject cache;
    return cache;
}

} // namespace

void GameCursorManager::OnAwake() {
    Singleton::OnAwake();
    GetNode()->KeepAcrossScenes();
    if (Window* window = Window::Current()) window->SetCursorVisible(true);
    GameManager::Started.Add(this, &GameCursorManager::RegisterInput);
    RegisterInput();
    // Forced, because _currentState already starts as Normal and an unforced call would return
    // before drawing anything.
    SetState(GameCursorState::Normal, true);
}

void GameCursorManager::RegisterInput() {
    auto& input = *InputSystem::Instance();
    input.On(InputCommand::HoverPicking, this, &GameCursorManager::OnHoverPicking);
    input.On(InputCommand::PressPicking, this, [this] { SetState(GameCursorState::Clicked, false); });
    input.On(InputCommand::ReleasePicking, this, [this] { SetState(GameCursorState::Normal, false); });
}

// Draws only and records nothing. Without a window or a picture the pointer stays as it was.
void GameCursorManager::Apply(GameCursorType type, GameCursorState state) const {
    Window* window = Window::Current();
    const Image* picture = PictureOf(type, state);
    if (!window || !picture) return;
    // Indexed by the enum's value, so the table's order must follow that of GameCursorType, and a
    // new type needs an entry here.
    const glm::ivec2 hotspot = Hotspots[static_cast<int>(type)];
    window->SetCursor(*picture, hotspot.x, hotspot.y);
}

void GameCursorManager::SetState(GameCursorState state, bool force) {
    // The force flag redraws an unchanged state, which SetType needs when only the type differs.
    if (state == _currentState && !force) return;
    Apply(_currentType, state);
    _currentState = state;
}

void GameCursorManager::SetType(GameCursorType type) {
    // The kind never changes while a button is held.
    if (_locked || type == _currentType || _currentState == GameCursorState::Clicked) return;
    // Stored before SetState runs, since SetState draws with _currentType.
    _currentType = type;
    SetState(_currentState, true);
}

void GameCursorManager::SetLocked(bool locked) {
    if (locked == _locked) return;
    // Comes before the flag is set, because SetType refuses changes while locked. Unlocking
    // restores no earlier type; the next SetType call picks one.
    if (locked) SetType(GameCursorType::Normal);
    _locked = locked;
}

// Swaps the picture but leaves _currentState alone, so SetType is not held back as it is during a
// real press. A type change meanwhile redraws with the recorded state.
void GameCursorManager::SetSelectMode(bool select) {
    Apply(_currentType, select ? GameCursorState::Clicked : GameCursorState::Normal);
}

void GameCursorManager::SetVisible(bool visible) {
    _visible = visible;
    if (Window* window = Window::Current()) window->SetCursorVisible(visible);
}

// Interface elements come before the world. An element that cannot change the pointer gives
// Normal, one that names a type gives that type, and one that allows a change without naming a
// type falls through to picking the world along the ray.
void GameCursorManager::OnHoverPicking(const InputCommandMessage& message) {
    const TouchEvent* touch = message.PickingTouchEvent;
    if (touch && touch->IsTesselTouched) {
        Node* hovered = EventCamera::HoveredObject();
        const auto* changable = hovered ? hovered->GetInParents<IUICursorChangable>() : nullptr;
        if (!changable || !changable->IsCursorChangable()) return SetType(GameCursorType::Normal);
        if (const auto specified = changable->SpecifiedCursor()) return SetType(*specified);
    }
    bool isPrevious = false;
    Node* object =
        InteractionUtil::PickingObject(nullptr, message.PickingRay, touch ? touch->CurrentPos : Vector2(), isPrevious);
    if (!object) return SetType(GameCursorType::Normal);
    GameCursorUtil::ChangeGameCursor(object, true);
}

namespace GameCursorUtil {

GameCursorManager* Manager() {
    if (!Platform::Instance().UsePCUI()) return nullptr;
    return GameCursorManager::Exist() ? GameCursorManager::Instance().Get() : nullptr;
}

void ChangeGameCursor(Node* object, bool hovered) {
    GameCursorManager* manager = Manager();
    if (!manager) return;
    GameCursorType type = GameCursorType::Normal;
    // Leaving an object, or passing null, gives Normal without building an InteractionObject.
    if (hovered && object) {
        InteractionObjectCache() = InteractionObject(object);
        type = ConvertToCursorType(InteractionObjectCache());
    }
    manager->SetType(type);
}

GameCursorType ConvertToCursorType(const InteractionObject& object) {
    switch (object.ObjectType) {
    case InteractionObject::Type::Prop: return GameCursorType::Gathering;
    case InteractionObject::Type::Animal:
        // The enemy test comes first, so a target that passes both tests shows Battle rather than
        // Gathering.
        if (ObjectIdentifier::IsTargetableEnemy(object.Target(), false)) return GameCursorType::Battle;
        if (ObjectIdentifier::IsDeadBody(object.Target())) return GameCursorType::Gathering;
        return GameCursorType::Normal;
    default: return GameCursorType::Normal;
    }
}

void SetGameCursorDisabled(bool disabled) {
    if (GameCursorManager* manager = Manager())
        manager->SetState(disabled ? GameCursorState::Disabled : GameCursorState::Normal, false);
}

void SetGameCursorLocked(bool locked) {
    if (GameCursorManager* manager = Manager()) manager->SetLocked(locked);
}

} // namespace GameCursorUtil

} // namespace Tarvish
