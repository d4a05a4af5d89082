/*
 * Answers how a menu entry looks, where it sorts and what its code allows. Name, icon and colour
 * each prefer a value stored in the entry and fall back on a default when it is unset, so an entry
 * made from a bare code can be shown as it is. The order comes from the priority table and the
 * code alone, never from the id or the stored values. The static questions about a code are
 * independent of each other, and a code may be in several of the tables.
 */
#include "logic/interaction/InteractionMenuData.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"

#include <algorithm>
#include <array>

namespace Tarvish {
namespace {

using Interaction = InteractionData::Interaction;

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
constexpr Color Red{1, 0, 0, 1};
// Byte values scaled to the range 0 to 1, about 0.21, 0.67 and 0.10.
constexpr Color CompleteGreen{53 / 255.0f, 172 / 255.0f, 26 / 255.0f, 1};

// A plain scan, so the order of the codes in a table has no meaning.
template <size_t N>
bool Holds(const std::array<Interaction, N>& codes, Interaction code) {
    return std::ranges::find(codes, code) != codes.end();
}

// Being listed here says nothing about riding: GetProfile and Whisper are in the ridable table as
// well, Attack is not.
constexpr std::array RangeActions{
    Interaction::Attack,          Interaction::OnePunch,   Interaction::HostConcert,
    Interaction::RegisterConcert, Interaction::GetProfile, Interaction::Whisper,
    Interaction::SendReport,      Interaction::DeclareWar, Interaction::GiveUpDistribution,
    Interaction::RemoveGrazingPet};

// A code that is missing here counts as not ridable, so a new code has to be added by hand if it
// is to run from the saddle.
constexpr std::array RidableActions{Interaction::CompleteArtifact,
                                    Interaction::AddOnManage,
                                    Interaction::HelpPostprocess,
                                    Interaction::GetTimeline,
                                    Interaction::RepairArtifactImmediately,
                                    Interaction::EstateLicense,
                                    Interaction::ExtendEstate,
                                    Interaction::CloseGate,
                                    Interaction::OpenGate,
                                    Interaction::Inventory,
                                    Interaction::OpenWorkbench,
                                    Interaction::SetAsHome,
                                    Interaction::SetAsBase,
                                    Interaction::UseKiosk,
                                    Interaction::UseWarehouse,
                                    Interaction::ClanResearch,
                                    Interaction::Craft,
                                    Interaction::InviteToClan,
                                    Interaction::Dye,
                                    Interaction::GrowRapidly,
                                    Interaction::ReadPinboard,
                                    Interaction::ViewPunchRanking,
                                    Interaction::Bleach,
                                    Interaction::NameArtifact,
                                    Interaction::RenameArtifact,
                                    Interaction::AcceptMission,
                                    Interaction::CancelMission,
                                    Interaction::CancelAllMissions,
                                    Interaction::WarpCargoToPrivate,
                                    Interaction::WarpCargoToClan,
                                    Interaction::ActivateCargoReceiver,
                                    Interaction::GetProfile,
                                    Interaction::Whisper,
                                    Interaction::SendReport,
                                    Interaction::Dismount,
                                    Interaction::OpenPetInven,
                                    Interaction::RenamePet,
                                    Interaction::SetAccess,
                                    Interaction::DeclareWar,
                                    Interaction::SkipPostprocess,
                                    Interaction::SearchWarphole,
                                    Interaction::EstateMenu,
                                    Interaction::DismountAirBalloon,
                                    Interaction::CaptureScreenShot,
                                    Interaction::OpenPetMenu,
                                    Interaction::PetActiveSkill};

// Partly overlaps the ridable table: Dismount and OpenPetInven are in both, Mount and Feeding only
// here.
constexpr std::array VehicleActions{Interaction::Mount,
                                    Interaction::Dismount,
                                    Interaction::OpenPetInven,
                                    Interaction::Feeding,
                                    Interaction::ReturnPet,
                                    Interaction::MountVehicle,
                                    Interaction::AddProjectileToVehicle,
                                    Interaction::MountAirBalloon,
                                    Interaction::DismountAirBalloon};

} // namespace

// The colour is taken from the code once, here. Assigning another Action later leaves the old
// colour in place, whereas the name and icon are looked up anew in each call.
InteractionMenuData::InteractionMenuData(Interaction code) : Action(code), _color(InteractionMenuColor(code)) {}

// Storing an empty name brings the code's display name back.
std::string InteractionMenuData::Name() const {
    return _name.empty() ? L10N::T::GetName(Action) : _name;
}

// Only an empty Main counts as no icon. The fallback fills Main in a copy, so the other parts of
// the stored icon survive and the entry itself still has none stored.
ItemIcon InteractionMenuData::Icon() const {
    if (!_icon.Main.empty()) return _icon;
    ItemIcon icon = _icon;
    icon.Main = IconMap::Get(Action, ItemIcon::Unknown);
    return icon;
}

// The flags win over the stored colour without overwriting it, so the entry regains its own colour
// once both are false.
Color InteractionMenuData::Color() const {
    if (Disabled || AccessDenied) return Grey;
    // All four channels at zero mean that no colour is stored, as in a default entry; opaque black
    // has alpha 1 and is kept. The type is qualified because the bare name means this method here.
    return _color == Tarvish::Color{0, 0, 0, 0} ? Colors::White : _color;
}

// A strict order, as sorting requires: an entry does not come before itself. Priorities 5 and 3
// put the 5 first; with 3 and 3 the smaller enum value decides. Two entries of one code with
// different ids tie, and the list's stable sort then keeps them as they were added.
bool InteractionMenuData::ComesBefore(const InteractionMenuData& other) const {
    const int mine = InteractionData::InteractionMenuPriority::Priority(Action);
    const int theirs = InteractionData::InteractionMenuPriority::Priority(other.Action);
    if (mine != theirs) return mine > theirs;
    return static_cast<int>(Action) < static_cast<int>(other.Action);
}

// Gives the colour an entry starts with; SetColor may replace it afterwards.
Color InteractionMenuData::InteractionMenuColor(Interaction code) {
    switch (code) {
    case Interaction::Attack:
    case Interaction::DestructArtifact:
    case Interaction::GiveUpDistribution:
    case Interaction::RemoveNatural:
    case Interaction::RemoveGrazingPet: return Red;
    case Interaction::CompleteArtifact: return CompleteGreen;
    default: return Colors::White;
    }
}

// Wider than the queueable codes: ExtendFloor keeps the menu but cannot be queued.
bool InteractionMenuData::IsKeepInteractionMenuAction(Interaction code) {
    return code == Interaction::Sprinkle || code == Interaction::Collect || code == Interaction::ExtendFloor;
}

bool InteractionMenuData::IsRangeInteractionMenuAction(Interaction code) {
    return Holds(RangeActions, code);
}

bool InteractionMenuData::IsQueueableAction(Interaction code) {
    return code == Interaction::Collect || code == Interaction::Sprinkle;
}

bool InteractionMenuData::IsRidableAction(Interaction code) {
    return Holds(RidableActions, code);
}

bool InteractionMenuData::IsVehicleAction(Interaction code) {
    return Holds(VehicleActions, code);
}

} // namespace Tarvish
