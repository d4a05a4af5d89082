/*
 * Fills, sizes and places one floating name over a scene object. Set stores the object with its
 * ImmovableBase or CharacterBehavior and calls UpdateContents, which picks the icon, colours and
 * name, then fits the widget, the backdrop and the click collider to the printed text.
 * UpdatePosition relies on the plate size that this leaves behind, so contents come before
 * placement. The widget's alpha is shared with the label's owner: it is changed through SetAlpha,
 * and UpdatePosition reads it to decide whether the name still holds to the screen's edge.
 */
#include "ui/screens/hud/helpers/InteractionHelperLabel.h"

#include "actors/SelectableObject.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "engine/window/Screen.h"
#include "logic/estates/EstateInfo.h"
#include "logic/social/SocialSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/terrain/BiomeSpriteInfo.h"
#include "world/terrain/DataHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tarvish {

DEFINE_COMPONENT(InteractionHelperLabel, _nameLabel, _bgSprite, _permissionIconObject);

namespace {

constexpr Color OwnPetColor = Color::FromRgb(0x7AACFF);

/// The local player's pets, a friend's and other players' stand apart; none for an animal that is no pet.
std::optional<Color> PetColor(const CharacterBehavior& character) {
    const auto* pet = character.GetNode()->Get<PetAI>();
    if (!pet) return std::nullopt;
    if (pet->IsLocalPlayersPet()) return OwnPetColor;
    // The tamer comes from the PetManager's record, not from PetAI. Without a manager or a record
    // the pet counts as a stranger's and stays white.
    const auto record = PetManager::HasInstance() ? PetManager::Instance()->GetPet(character.EntityId) : std::nullopt;
    const bool friendly =
        record && SocialSystem::HasInstance() && SocialSystem::Instance()->IsFriend(record->TamerEntityId);
    return friendly ? Color(PresetColor::UIFriendlyPink) : Colors::White;
}

// Added once to each dimension, not to each side: a name printed 120 by 20 gets a widget of 190 by
// 90.
constexpr int Padding = 70;
/// The least room between a name's plate and the screen's edge.
constexpr float ScreenMargin = 8;
constexpr Color CreatureColor{1, 0xC0 / 255.f, 0, 1};
constexpr Color OwnEstateColor = Color::FromRgb(0x7aacff);

// Six hex digits for the colour markup, with alpha dropped. Adding 0.5 before the cast rounds to
// the nearest step, so CreatureColor gives FFC000. Channels must lie between 0 and 1, since a
// larger one would print more than two digits and spoil the tag.
std::string Hex(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<int>(color.r * 255 + 0.5f),
                  static_cast<int>(color.g * 255 + 0.5f), static_cast<int>(color.b * 255 + 0.5f));
    return text;
}

// An empty result, for an artifact without a recipe, makes UpdateContents print the bare name
// without icon markup.
std::string StructureIcon(const Artifact& artifact) {
    const Yaml::Blueprint* recipe = artifact.Blueprint.Recipe;
    return recipe ? recipe->icon : std::string();
}

std::string NaturalIcon(const ImmovableBase& immovable) {
    const BiomeSpriteInfo* info = DataHelper::GetBiomeSpriteInfo(immovable.EntityType);
    if (!info) return {};
    // An icon set on the sprite info itself wins over the general one for its object type.
    return !info->Icon.empty() ? info->Icon : IconMap::Get(info->GetSpriteObjectType());
}

} // namespace

UIWidget* InteractionHelperLabel::Widget() const {
    // Only a found widget is kept; a failed lookup is repeated on the next call, so callers must
    // expect null.
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return _widget.Get();
}

float InteractionHelperLabel::GetAlpha() const {
    // A label without a widget counts as opaque, so UpdatePosition goes on holding it inside the
    // screen.
    return Widget() ? Widget()->GetAlpha() : 1;
}

void InteractionHelperLabel::SetAlpha(float alpha) {
    if (UIWidget* widget = Widget()) widget->SetAlpha(alpha);
}

// Both references are replaced on each call, so a label used again keeps nothing of its former
// object's kind. With a null target UpdateContents returns early and the old text stays.
void InteractionHelperLabel::Set(Node* target) {
    Target = target;
    _immovable = target ? target->Get<ImmovableBase>() : nullptr;
    _movable = target ? target->Get<CharacterBehavior>() : nullptr;
    UpdateContents();
}

bool InteractionHelperLabel::UpdatePosition() {
    // Without a target or a camera both the position and InView keep their last values.
    if (!Target || !MainCamera::HasInstance()) return false;
    const Vector3 at = MainCamera::WorldToTesselPos(Target->Position());
    // Half the screen, because positions are measured from its centre: 1920 by 1080 at a tessel
    // scale of 1 gives 960 by 540, so an object at x = 1000 is out of view.
    const Vector2 screen = Vector2(Screen::Width(), Screen::Height()) * (MainCamera::TesselScale() / 2);
    InView = std::abs(at.x) <= screen.x && std::abs(at.y) <= screen.y;
    // Once faded past the edge it goes where its object is, off the screen, where it stands in the way of nothing.
    GetNode()->SetLocalPosition(InView || GetAlpha() > 0 ? KeptOnScreen(at, screen) : at);
    return InView;
}

Box2 InteractionHelperLabel::DrawnBox(const Node* space) const {
    const UIWidget* plate = Plate();
    return plate ? plate->BoxIn(space) : Box2{};
}

const UIWidget* InteractionHelperLabel::Plate() const {
    return _bgSprite ? static_cast<const UIWidget*>(_bgSprite.Get()) : Widget();
}

// A name whose object stands near the screen's edge is pushed inside it, so that it reads whole.
Vector3 InteractionHelperLabel::KeptOnScreen(Vector3 at, Vector2 halfScreen) const {
    const UIWidget* plate = Plate();
    if (!plate) return at;
    // With a half screen of 960 and a plate 200 wide, room.x is 960 - 100 - 8 = 852, and a name at
    // x = 900 is drawn at 852.
    const Vector2 room = halfScreen - Vector2(plate->Width(), plate->Height()) / 2.f - Vector2(ScreenMargin);
    // A plate too large for the screen leaves no positive room and is centred on that axis;
    // std::clamp must not be given a lower bound above its upper one.
    return {room.x > 0 ? std::clamp(at.x, -room.x, room.x) : 0.f, room.y > 0 ? std::clamp(at.y, -room.y, room.y) : 0.f,
            at.z};
}

void InteractionHelperLabel::OnDrag(Vector2) {
    // A drag that begins on a label moves the camera as one on the ground would.
    UIManager::SetCurrentUITouchEvent(false);
}

Color InteractionHelperLabel::EstateColor(const Logic::Estate::EstateInfo* estate) {
    if (!estate) return Colors::White;
    using enum Shared::Estate::OwnerType;
    const auto type = estate->OwnerType();
    const bool personal = type == Player || type == PersonalPlayer;
    // Ownership is settled before friendship is asked. An own estate that is neither personal nor
    // a clan's stays white.
    if (estate->IsLocalPlayers()) {
        if (personal) return OwnEstateColor;
        return type == ClanEstate ? PresetColor::PlayerClan : Colors::White;
    }
    // Only personal estates take the friend test, so another clan's estate is white whoever holds
    // it.
    if (personal && SocialSystem::HasInstance() && SocialSystem::Instance()->IsFriend(estate->License.OwnerId))
        return PresetColor::UIFriendlyPink;
    return Colors::White;
}

void InteractionHelperLabel::UpdateContents() {
    // Hidden first because the permission answer below can only switch it on; otherwise a mark
    // from the former target would remain after a refusal.
    if (_permissionIconObject) _permissionIconObject->SetActive(false);
    if (!Target) return;
    std::string icon;
    Color iconColor = Colors::White;
    Color nameColor = Colors::White;
    std::string name;
    // The first match wins: a SelectableObject hides any ImmovableBase or CharacterBehavior on the
    // same node, and a node with none of them falls back to its own name.
    if (const auto* prop = Target->Get<SelectableObject>()) {
        name = prop->GetName();
    } else if (ImmovableBase* immovable = _immovable.Get()) {
        if (const auto* artifact = dynamic_cast<const Artifact*>(immovable)) {
            icon = StructureIcon(*artifact);
            iconColor = EstateColor(artifact->GetEstateInfo().get());
            // The mark may come later, when the server has said how the owner counts the player among friends.
            artifact->CheckPermissionForMe({this, [this, asked = Target](bool allowed) {
                                                // The label may have been given another object by
                                                // the time the answer arrives, so the target asked
                                                // about is compared with the present one.
                                                if (allowed && _permissionIconObject && Target.Get() == asked.Get())
                                                    _permissionIconObject->SetActive(true);
                                            }});
        } else {
            icon = NaturalIcon(*immovable);
            if (DataHelper::IsWarpRushTargetObject(immovable->EntityType)) nameColor = PresetColor::UIYellow;
        }
        name = immovable->GetName();
    } else if (CharacterBehavior* character = _movable.Get()) {
        if (auto* player = dynamic_cast<PlayerBehavior*>(character)) {
            icon = player->IsAlive() ? "icon_map_player" : "icon_map_dead";
            // Dead players and the local player keep the white icon.
            if (player->IsAlive() && !player->IsLocalPlayer())
                iconColor = PlayerFloatingGroup::GetPlayerColor(*player, iconColor);
        } else {
            icon = character->IsAlive() ? "icon_map_poi_animal" : "icon_map_poi_animal_dead";
            iconColor = PetColor(*character).value_or(CreatureColor);
        }
        name = character->GetName();
    } else {
        name = Target->Name;
    }
    // Players and their structures are named by players.
    name = EscapeMarkup(name);
    // A living wild animal named Wolf gives "[FFC000][icon=icon_map_poi_animal:1.5][-]
    // [FFFFFF]Wolf[-]". The name is escaped before this step, as escaping the finished string
    // would break these tags too.
    _nameLabel->SetText(icon.empty() ? name
                                     : L10N::T::Format("[{0}][icon={1}:1.5][-] [{3}]{2}[-]", Hex(iconColor), icon, name,
                                                       Hex(nameColor)));
    if (UIWidget* widget = Widget()) {
        // Measured after SetText, since the size depends on the new text.
        const Vector2 size = _nameLabel->PrintedSize();
        widget->SetDimensions(static_cast<int>(size.x) + Padding, static_cast<int>(size.y) + Padding);
    }
    // Refreshed after the resize and before the collider reads the plate's box, which would
    // otherwise be that of the former name.
    if (_bgSprite) _bgSprite->ResetAndUpdateAnchors();
    // A click on the name is a click on its plate: the room about it belongs to whatever is drawn there.
    if (auto* collider = GetNode()->Get<UICollider>(); collider && _bgSprite) {
        const Box2 plate = _bgSprite->BoxIn(GetNode());
        collider->SetBox(plate.Center(), plate.Size());
    }
}

} // namespace Tarvish
