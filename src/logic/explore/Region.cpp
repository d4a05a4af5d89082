/*
 * Joins what the server said of an island with the template row that its TemplateId names, and
 * answers the questions that screens ask of the pair. Both constructors copy a message's fields;
 * the getters that need table data go through Template(), which can be null, and then give a
 * neutral value such as 0, false or an empty string. The role tests build on Role(), where the
 * server's word comes before the template's.
 */
#include "logic/explore/Region.h"

#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "net/messages/map/Regions.h"

namespace Tarvish {
namespace {

using enum Shared::Region::Role;

constexpr double NewForSeconds = 3600;

} // namespace

Region::Region(const Messages::Region& region)
    : Id(region.Id), Name(region.Name), TemplateId(region.TemplateId), TerrainId(region.TerrainId),
      CreatedAt(region.CreatedAt), _role(region.Role) {}

Region::Region(const RegionJson& region)
    : Id(region.Id), Name(region.Name), TemplateId(region.TemplateId), TerrainId(region.TerrainId),
      CreatedAt(region.CreatedAt), _role(region.Role) {}

const std::shared_ptr<const Region>& Region::UnknownRegion() {
    // Built on the first call and shared from then on, which is what makes the comparison by
    // identity work: another Region with equal fields is a different object.
    static const auto unknown = std::make_shared<const Region>();
    return unknown;
}

// Looked up on every use, since a change of language replaces the tables.
const Yaml::RegionTemplate* Region::Template() const {
    return Yaml::RegionTemplateDict::Get(TemplateId);
}

std::string Region::ShownName() const {
    if (!Name.empty()) return Name;
    // The creative island is built on some template's terrain, whose climate is not what the player made of it.
    if (GameManager::ClusterMode == ClusterMode::Editable) return L10N::T::_("창작의 섬");
    return Template() ? std::string(Template()->ApparentClimate) : std::string();
}

Shared::Region::Role Region::Role() const {
    // Stays Invalid when neither the server nor a template gives a role.
    return _role == Invalid && Template() ? Template()->Role : _role;
}

int Region::Level() const {
    return Template() ? Template()->Level : 0;
}

Shared::Region::Biome Region::MajorBiome() const {
    return Template() ? Template()->MajorBiome() : Shared::Region::Biome::Invalid;
}

bool Region::IsTutorial() const {
    return Role() == Tutorial;
}

bool Region::IsSafeHouse() const {
    return Role() == Safehouse;
}

bool Region::IsAfterSafeHouse() const {
    // Defined by exclusion, so a role that is still Invalid counts as after the safe house too.
    return !IsTutorial() && !IsSafeHouse();
}

bool Region::IsAfterRural() const {
    return IsAfterSafeHouse() && Role() != Rural && Role() != Personal;
}

bool Region::IsWarpRush() const {
    return IsInstanceTagged("season_02");
}

bool Region::IsPvpIsland() const {
    return IsInstanceTagged("pvpisland");
}

bool Region::IsInstanceTagged(std::string_view tag) const {
    // The tag alone is not enough: the role must be Instance as well, and that may come from the
    // server.
    return Template() && Role() == Instance && Collections::Contains(Template()->Tags, tag);
}

bool Region::IsUnstable() const {
    return _role == Risky || _role == Outpost;
}

bool Region::CanRevive() const {
    return Template() && !Template()->CannotRevive;
}

double Region::DestroyAt() const {
    // An island created at 1000 whose template has ExpiresIn 3600 sinks at 4600.
    return Template() ? CreatedAt + Template()->ExpiresIn : 0;
}

double Region::RemaingTime() const {
    // 0 also stands for a missing template, so it does not prove that the island is about to sink.
    return Template() ? DestroyAt() - Times::ServerNow() : 0;
}

bool Region::LifespanInvisible() const {
    return Template() && Template()->LifespanInvisible;
}

bool Region::IsNew() const {
    return Times::ServerNow() - CreatedAt < NewForSeconds;
}

std::string Region::GetEmblem() const {
    return Template() ? Template()->Emblem : "";
}

std::string Region::GetEmblemIcon(std::string_view emblem) {
    const std::string icon = Concat("TerrainIcons/", emblem);
    return Templates::Exists(icon) ? icon : "TerrainIcons/unknown";
}

// Children go from the last to the first, and at once: the loop ends only because ChildCount falls
// with each DestroyNow.
Node* Region::InstantiateIcon(Node* parent, std::string_view emblem) {
    while (parent->ChildCount() > 0) parent->Child(parent->ChildCount() - 1)->DestroyNow();
    const std::string icon = GetEmblemIcon(emblem);
    // GetEmblemIcon returns the unknown icon without testing for it, hence this second test; null
    // means that the parent is left empty.
    return Templates::Exists(icon) ? Templates::Instantiate(icon, parent) : nullptr;
}

} // namespace Tarvish
