/*
 * Registers a display name and an icon for each MenuType while the program's static objects are
 * initialized, before main in an ordinary start. Nothing here is called by other code: the two
 * tables hand their rows to L10N and IconMap, which are then asked by enumerator. A new menu type
 * needs a row in both tables. Static initializers in other source files must not count on these
 * rows, as the order between files is not fixed.
 */
#include "logic/menu/MenuType.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"

namespace Tarvish {

namespace {

// The flag merely gives the call a place to run. Names need not be unique: Character,
// CategoryCharacter and CharacterOnMenu share one text, so a menu cannot be found back by its
// name.
const bool named = L10N::T::NameEnumerators({
    {MenuType::Character, "캐릭터"},
    {MenuType::Skill, "스킬"},
    {MenuType::Inventory, "가방"},
    {MenuType::Craft, "제작/건설"},
    {MenuType::Market, "섬 장터"},
    {MenuType::Social, "친구"},
    {MenuType::Mail, "우편"},
    {MenuType::Screenshot, "촬영"},
    {MenuType::Config, "설정"},
    {MenuType::Encyclopedia, "도감"},
    {MenuType::Clan, "부족"},
    {MenuType::Faction, "지원 단체"},
    {MenuType::Timeline, "이력"},
    {MenuType::Pet, "동물"},
    {MenuType::Estate, "사유지"},
    {MenuType::Shop, "상점"},
    {MenuType::Event, "이벤트"},
    {MenuType::Quest, "퀘스트"},
    {MenuType::LearningGuide, "진로 가이드"},
    {MenuType::Party, "파티"},
    {MenuType::Notice, "공지사항"},
    {MenuType::PlayerSelection, "캐릭터 변경"},
    {MenuType::OfficialCommunity, "공식 페이스북"},
    {MenuType::Offerwall, "오퍼월"},
    {MenuType::PvpIsland, "난투섬"},
    {MenuType::Story, "일지"},
    {MenuType::WorldMap, "지도"},
    {MenuType::CategoryCharacter, "캐릭터"},
    {MenuType::CategoryToDo, "할 일"},
    {MenuType::CategorySocial, "친구"},
    {MenuType::Music, "연주"},
    {MenuType::Connect, "친구 섬 방문"},
    {MenuType::CharacterOnMenu, "캐릭터"},
    {MenuType::MusicOnMenu, "연주"},
    {MenuType::StoryOnMenu, "일지"},
    {MenuType::MoveToTitle, "타이틀로 돌아가기"},
    {MenuType::WarpShop, "워프 유적"},
});

// Icon names cannot be derived from the enumerators: Clan uses the guild icon and Faction the
// newsletter one. Some rows carry a second name, ending in "_pc"; the rest give a single one.
// Menus may share an icon, as CategoryToDo does with Quest, yet each has its own row, so changing
// one leaves the other as it was.
const bool hasIcons = IconMap::Register({
    {MenuType::Character, "icon_mainhud_character"},
    {MenuType::Skill, "icon_mainhud_skill"},
    {MenuType::Inventory, "icon_mainhud_inventory"},
    {MenuType::Craft, "icon_mainhud_craft"},
    {MenuType::Market, "icon_mainhud_market"},
    {MenuType::Social, "icon_mainhud_social"},
    {MenuType::Mail, "icon_mainhud_mail", "icon_mainhud_mail_pc"},
    {MenuType::Screenshot, "icon_mainhud_camera", "icon_mainhud_camera_pc"},
    {MenuType::Config, "icon_mainhud_config"},
    {MenuType::Encyclopedia, "icon_mainhud_encylopedia"},
    {MenuType::Clan, "icon_mainhud_guild"},
    {MenuType::Faction, "icon_mainhud_newsletter"},
    {MenuType::Timeline, "icon_mainhud_ticket"},
    {MenuType::Pet, "icon_mainhud_pet"},
    {MenuType::Estate, "icon_mainhud_estate"},
    {MenuType::Shop, "icon_mainhud_shop"},
    {MenuType::Event, "icon_mainhud_event"},
    {MenuType::Quest, "icon_mainhud_quest"},
    {MenuType::LearningGuide, "icon_mainhud_learningguide"},
    {MenuType::Party, "icon_mainhud_party"},
    {MenuType::Notice, "icon_mainhud_notice", "icon_mainhud_notice_pc"},
    {MenuType::PlayerSelection, "icon_mainhud_change_character", "icon_mainhud_change_character_pc"},
    {MenuType::OfficialCommunity, "icon_mainhud_facebook", "icon_mainhud_facebook_pc"},
    {MenuType::Offerwall, "icon_mainhud_offerwall"},
    {MenuType::PvpIsland, "icon_mainhud_pvpisland"},
    {MenuType::Story, "icon_mainhud_story"},
    {MenuType::WorldMap, "icon_mainhud_map_pc"},
    {MenuType::CategoryCharacter, "icon_mainhud_character"},
    {MenuType::CategoryToDo, "icon_mainhud_quest"},
    {MenuType::CategorySocial, "icon_mainhud_social", "icon_mainhud_social_pc"},
    {MenuType::Music, "icon_mainhud_music"},
    {MenuType::Connect, "icon_mainhud_visit_friend"},
    {MenuType::CharacterOnMenu, "icon_mainhud_character"},
    {MenuType::MusicOnMenu, "icon_mainhud_music"},
    {MenuType::StoryOnMenu, "icon_mainhud_story"},
    {MenuType::MoveToTitle, "icon_mainhud_exit"},
    {MenuType::WarpShop, "icon_mainhud_warpshop"},
});

} // namespace

} // namespace Tarvish
