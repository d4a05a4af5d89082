/*
 * Finds the display text for one access right of an estate. The owner's kind picks a word table
 * and the right's bit position picks the entry, which is translated on each call; if either step
 * fails, the result is an empty string.
 */
#include "logic/estates/EstateUtil.h"

#include "core/text/L10N.h"

#include <array>
#include <bit>

namespace Tarvish::Logic::Estate::Util {

namespace {

using L10N::T::N_;
using OwnerType = Shared::Estate::OwnerType;

// Both arrays are indexed by the right's bit position, so their order has to follow the flags:
// enter, use facilities, give, take, build, destroy.
struct Words {
    std::array<const char*, 6> Names;
    std::array<const char*, 6> Descriptions;
};

// N_ only marks the text for translation. The tables keep the source strings, and GetName and
// GetDescription translate them when asked.
constexpr Words PlayerWords{
    {N_("출입"), N_("설비 이용"), N_("사유지에 주기"), N_("사유지에서 가져가기"), N_("건설"), N_("파괴")},
    {N_("사유지의 문들을 열고 닫을 수 있도록 한다."), N_("사유지의 시설물들을 사용할 수 있도록 한다."),
     N_("사유지에 아이템을 놓는 것 등을 할 수 있게 한다."),
     N_("사유지에 있는 아이템을 가져가거나 사유지 내에서 채집 등을 할 수 있게 한다."),
     N_("사유지 내에 건설 부지를 선정할 수 있게 한다."), N_("사유지 내의 것들을 파괴할 수 있게 한다.")}};

constexpr Words ClanWords{
    {N_("출입"), N_("설비 이용"), N_("부족 영토 및 거점에 주기"), N_("부족 영토 및 거점에서 가져가기"), N_("건설"),
     N_("파괴")},
    {N_("부족 영토 및 거점의 문들을 열고 닫을 수 있도록 한다."),
     N_("부족 영토 및 거점의 시설물들을 사용할 수 있도록 한다."),
     N_("부족 영토 및 거점에 아이템을 놓는 것 등을 할 수 있게 한다."),
     N_("부족 영토 및 거점에 있는 아이템을 가져가거나 부족 영토 내에서 채집 등을 할 수 있게 한다."),
     N_("부족 영토 및 거점 내에 건설 부지를 선정할 수 있게 한다."),
     N_("부족 영토 및 거점 내의 것들을 파괴할 수 있게 한다.")}};

const Words* WordsOf(OwnerType owner) {
    switch (owner) {
    case OwnerType::Player:
    case OwnerType::PersonalPlayer: return &PlayerWords;
    case OwnerType::ClanEstate: return &ClanWords;
    // Other kinds, ClanWarphole among them, have no words, and the callers turn the null into an
    // empty string.
    default: return nullptr;
    }
}

/// The flag's place among Enter to Destruct, or -1 for none or several.
int IndexOf(Shared::Estate::AccessRights right) {
    const auto bits = static_cast<unsigned>(right);
    // Six entries allow bits 0 to 5, so 32 is the highest flag accepted. 4 gives index 2, while 0,
    // 3 (two bits) and 64 give -1.
    if (!std::has_single_bit(bits) || bits > 32) return -1;
    return std::countr_zero(bits);
}

} // namespace

std::string GetName(OwnerType owner, Shared::Estate::AccessRights right) {
    const Words* words = WordsOf(owner);
    const int index = IndexOf(right);
    return words && index >= 0 ? L10N::T::_(words->Names[index]) : std::string();
}

std::string GetDescription(OwnerType owner, Shared::Estate::AccessRights right) {
    const Words* words = WordsOf(owner);
    const int index = IndexOf(right);
    return words && index >= 0 ? L10N::T::_(words->Descriptions[index]) : std::string();
}

} // namespace Tarvish::Logic::Estate::Util
