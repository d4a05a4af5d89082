/*
 * Keeps an appearance as observable values that react to one another, and a preview figure that
 * follows them. A change of gender or job sets further values, such as clothes, hair and portrait;
 * a change that shows on the figure marks it dirty, and UpdatePreview then applies the whole
 * appearance in one go. Set and SetDisplay load the values from a message, and MakeDisplay and
 * MakeChangePlayerDisplay write them back to one. Clothes, hair and beard are kept for both
 * genders side by side. Set empties the job and the clothes' models, so these must be given after
 * it.
 */
#include "ui/screens/creator/EditPlayerDisplayProxy.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "core/colors/ColorExtensions.h"
#include "core/text/Strings.h"
#include "prologue/PrologueManager.h"

namespace Tarvish {
namespace {

// Stands in for a colour that is absent or too short.
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
constexpr std::size_t ColorDigits = 6;
constexpr float PreviewYaw = 180;

/// Dyes that are missing repeat the first.
void SetDyes(const std::optional<EditPlayerDisplayProxy::ColorTexts>& texts, Observable<Color>& first,
             Observable<Color>& second, Observable<Color>& third) {
    // The first must be set before the others read it. With {"ff0000"} alone all three become red;
    // with no list at all they become grey.
    first = EditPlayerDisplayProxy::ParseColor(texts, 0, Grey);
    second = EditPlayerDisplayProxy::ParseColor(texts, 1, first);
    third = EditPlayerDisplayProxy::ParseColor(texts, 2, first);
}

} // namespace

EditPlayerDisplayProxy::EditPlayerDisplayProxy() {
    Gender.Changed.Add(this, &EditPlayerDisplayProxy::OnGenderChanged);
    Job.Changed.Add(this, &EditPlayerDisplayProxy::OnJobChanged);
    // Files the hair under the present gender, so the gender has to be set before a hair that
    // belongs to it.
    Hair.Changed.Add(this, [this](const std::string& hair) { _hairs[GenderIndex()] = hair; });
    Beard.Changed.Add(this, [this](const std::string& beard) { _beard[GenderIndex()] = beard; });

    const auto showOnPreview = [this](auto&... values) {
        (values.Changed.Add(this, [this](const auto&) { SetDirty(); }), ...);
    };
    // The portrait and the voice are left out because the figure does not show them. A change of
    // gender needs no entry: it makes a new figure, which starts dirty.
    showOnPreview(BodyColor1, BodyColor2, BodyColor3, HeadColor1, HeadColor2, HeadColor3, SkinColor, HairColor,
                  EyeColor, LipColor, Head, Body, BodySize, Hair, Beard);
}

// Replaces the figure, then dresses it for the new gender. The portrait is matched last, because
// it goes by the hair and beard chosen just above it.
void EditPlayerDisplayProxy::OnGenderChanged(bool isMale) {
    using Category = PlayerCostumeTable::Category;
    MakePreview();
    // Torn or missing clothes go back to normal ones. Without a cloth state, as during Set, the
    // head and body are left for the caller to fill.
    if (_clothState) SetClothState(ClothState::Normal);

    const auto lastOrRandom = [&](const auto& chosen, Category category) {
        // An empty path counts as a choice: a man left without a beard has none when the player
        // switches back to him. The random pick is for a gender that has had no choice yet.
        const auto& last = chosen[GenderIndex()];
        return last ? *last : PlayerCostumeTable::Instance()->GetRandom(category, isMale).AssetBundlePathBase;
    };
    Hair = lastOrRandom(_hairs, Category::Hair);
    Beard = lastOrRandom(_beard, Category::Beard);
    // The portrait's number was of the other gender's faces: it shows a face of this one with the hair worn now.
    MatchPortraitToHair();
}

// Looks up the bodies of both genders, so a later switch of gender needs only the other entry.
// Clearing the job changes no clothes.
void EditPlayerDisplayProxy::OnJobChanged(const std::optional<Shared::Player::Job>& job) {
    if (!job) return;
    const auto bodies = [&](ClothState state) -> ByGender<std::string> {
        const PlayerCostumeTable& table = *PlayerCostumeTable::Instance();
        return {table.GetPlayerDefaultBodyModelAssetBundlePath(true, static_cast<int>(*job), state),
                table.GetPlayerDefaultBodyModelAssetBundlePath(false, static_cast<int>(*job), state)};
    };
    _defaultBody = bodies(ClothState::Normal);
    _tornBody = bodies(ClothState::Torn);
    _nudeBody = bodies(ClothState::Nothing);
    // Comes last, because it copies the body from the models just stored.
    SetClothState(ClothState::Normal);
}

// Copies the present gender's models into Head and Body. A head is worn with normal clothes only.
// Null ends the use of cloth states and leaves what is worn as it is.
void EditPlayerDisplayProxy::SetClothState(std::optional<ClothState> state) {
    _clothState = state;
    if (!state) return;
    Head = state == ClothState::Normal ? DefaultHead() : "";
    Body = state == ClothState::Normal ? DefaultBody() : state == ClothState::Torn ? TornBody() : NudeBody();
}

// Stores the paths without touching Head or Body, which keep their earlier values until
// SetClothState copies the new ones. The figure is marked dirty only if the models belong to the
// state being worn.
void EditPlayerDisplayProxy::SetModels(ByGender<std::string>& models, ByGender<std::string> paths, ClothState wornIn) {
    models = std::move(paths);
    if (_clothState == wornIn) SetDirty();
}

void EditPlayerDisplayProxy::SetDefaultHead(std::string male, std::string female) {
    SetModels(_defaultHead, {std::move(male), std::move(female)}, ClothState::Normal);
}

void EditPlayerDisplayProxy::SetDefaultBody(std::string male, std::string female) {
    SetModels(_defaultBody, {std::move(male), std::move(female)}, ClothState::Normal);
}

void EditPlayerDisplayProxy::SetTornBody(std::string male, std::string female) {
    SetModels(_tornBody, {std::move(male), std::move(female)}, ClothState::Torn);
}

void EditPlayerDisplayProxy::SetNudeBody(std::string male, std::string female) {
    SetModels(_nudeBody, {std::move(male), std::move(female)}, ClothState::Nothing);
}

// The order matters. The cloth state is cleared before the gender changes, or the change would
// dress the figure from the emptied models. The display comes last, because a change of gender
// picks a hair, a beard and a portrait that the display's own must replace.
void EditPlayerDisplayProxy::Set(bool isMale, const Messages::PlayerDisplay& display) {
    _defaultHead = _defaultBody = _tornBody = _nudeBody = {};
    _clothState.reset();
    // Or choosing the same job again would be no change, and would not bring its clothes back.
    Job = std::nullopt;
    Gender = isMale;
    SetDisplay(display);
}

// Leaves the gender and the job alone. An absent head or beard becomes an empty path, meaning
// none.
void EditPlayerDisplayProxy::SetDisplay(const Messages::PlayerDisplay& display) {
    Portrait = display.Portrait;
    PortraitBg = display.PortraitBg;
    PortraitBgColor = ParseColor(display.PortraitBgColor, Grey);
    VoiceType = display.VoiceType;
    BodySize = display.BodySize;
    SetDyes(display.BodyColor, BodyColor1, BodyColor2, BodyColor3);
    SetDyes(display.HeadColor, HeadColor1, HeadColor2, HeadColor3);
    HairColor = ParseColor(display.HairColor, Grey);
    SkinColor = ParseColor(display.SkinColor, Grey);
    LipColor = ParseColor(display.LipColor, Grey);
    EyeColor = ParseColor(display.EyeColor, Grey);
    Hair = display.Hair;
    Body = display.Body;
    Head = display.Head.value_or("");
    Beard = display.Beard.value_or("");
}

// Sets all colours, and three dyes even if fewer were loaded. Head and beard are present even when
// empty. The default body, inner wear, equipment and invisibility are not edited here and keep the
// message's defaults.
Messages::PlayerDisplay EditPlayerDisplayProxy::MakeDisplay() const {
    return {.Hair = Hair,
            .Body = Body,
            .Head = Head.Value(),
            .Beard = Beard.Value(),
            .BodyColor = ColorTexts{ToHex(BodyColor1), ToHex(BodyColor2), ToHex(BodyColor3)},
            .HeadColor = ColorTexts{ToHex(HeadColor1), ToHex(HeadColor2), ToHex(HeadColor3)},
            .SkinColor = ToHex(SkinColor),
            .HairColor = ToHex(HairColor),
            .EyeColor = ToHex(EyeColor),
            .LipColor = ToHex(LipColor),
            .Portrait = Portrait,
            .PortraitBg = PortraitBg,
            .PortraitBgColor = ToHex(PortraitBgColor),
            .VoiceType = VoiceType,
            .BodySize = BodySize};
}

// The optional colours can be dereferenced because MakeDisplay fills each of them; one dropped
// there would break this. The body and the head are not sent.
Messages::ChangePlayerDisplay EditPlayerDisplayProxy::MakeChangePlayerDisplay() const {
    const Messages::PlayerDisplay display = MakeDisplay();
    return {.Gender = Gender ? "male" : "female",
            .Hair = display.Hair,
            .BodyColor = *display.BodyColor,
            .HeadColor = *display.HeadColor,
            .SkinColor = *display.SkinColor,
            .HairColor = *display.HairColor,
            .LipColor = *display.LipColor,
            .EyeColor = *display.EyeColor,
            .Portrait = display.Portrait,
            .PortraitBg = display.PortraitBg,
            .PortraitBgColor = *display.PortraitBgColor,
            .Beard = display.Beard,
            .VoiceType = display.VoiceType,
            .BodySize = display.BodySize};
}

PortraitArgument EditPlayerDisplayProxy::GetPortraitArgument() const {
    PortraitArgument argument =
        PortraitBuilder::MakeArgument(Portrait, PortraitBg, PortraitBgColor, Gender, PortraitEmotion::Normal, SkinColor,
                                      HairColor, EyeColor, LipColor);
    // Without a mask the portrait stays square.
    argument.Mask = nullptr;
    return argument;
}

// Releases the old figure first, so there is one at a time. The new one gets its looks from the
// next UpdatePreview, not here.
void EditPlayerDisplayProxy::MakePreview() {
    ReleasePreview();
    // The game's own clips are not downloaded until the prologue is over.
    PlayerBehavior* player = PlayerManager::MakePreview(Gender, nullptr, PreviewYaw, !GameManager::IsPrologueMode);
    if (GameManager::IsPrologueMode) PrologueManager::Instance()->SetPrologueModelAnimation(*player, Gender);
    // With no equipment on it, the figure shows the clothes of the appearance being edited.
    player->ChangeEquipment({});
    player->PlayMotionForcely(PlayerBehavior::DefaultMotion, 1, true);
    Preview = player;
    // Nobody sees it undressed: it gets its size along with its clothes.
    player->GetNode()->SetLocalScale(Vector3(0));
    // Needed even if no value has changed: the new figure has had no appearance applied and would
    // stay at size zero.
    SetDirty();
}

// Listeners hear that the figure is gone before its node is destroyed, so a render can let go of
// it first. The local reference keeps hold of it in between.
void EditPlayerDisplayProxy::ReleasePreview() {
    const Ref<PlayerBehavior> player = Preview.Value();
    Preview = nullptr;
    if (player) player->GetNode()->Destroy();
}

// Clears the mark even when there is no figure. That loses nothing, because MakePreview sets it
// again for the next one.
void EditPlayerDisplayProxy::RefreshPreview() {
    _isDirty = false;
    if (PlayerBehavior* player = Preview.Value()) PlayerManager::SetDisplay(*player, MakeDisplay());
}

// However many values change between two calls, the figure is refreshed once.
void EditPlayerDisplayProxy::UpdatePreview() {
    if (_isDirty) RefreshPreview();
}

Color EditPlayerDisplayProxy::ParseColor(const std::optional<std::string>& text, Color defaultColor) {
    // "11223344" is read as "112233", while "fff" is too short and gives the default.
    return text && text->size() >= ColorDigits ? Strings::ToColor(text->substr(0, ColorDigits)) : defaultColor;
}

Color EditPlayerDisplayProxy::ParseColor(const std::optional<ColorTexts>& texts, int index, Color defaultColor) {
    // A missing list and a missing entry both end in the default.
    return texts ? ParseColor(Collections::Get(*texts, index), defaultColor) : defaultColor;
}

// Absent keys fall into two kinds: plain texts become empty, while optional ones stay absent, so a
// reader can still choose its own default for them.
Messages::PlayerDisplay EditPlayerDisplayProxy::ParseCostume(const OrderedMap<std::string, std::string>& costume) {
    const auto optional = [&](const std::string& key) {
        const std::string* value = Collections::TryGet(costume, key);
        return value ? std::optional(*value) : std::nullopt;
    };
    const auto text = [&](const std::string& key) { return optional(key).value_or(""); };
    const auto dyes = [&](const std::string& prefix) {
        ColorTexts colors;
        // There are three dyes whatever the costume holds. With body_color_0 "ff0000" alone the
        // result is "ff0000", "000000", "000000", so SetDyes finds all three present and does not
        // repeat the first.
        for (const char* channel : {"0", "1", "2"}) colors.push_back(optional(prefix + channel).value_or("000000"));
        return colors;
    };
    return {.DefaultBody = text("default_body"),
            .DefaultInner = text("default_inner"),
            .Hair = text("hair"),
            .Body = text("body"),
            .Head = optional("head"),
            .Equip = optional("equip"),
            .Beard = optional("beard"),
            .BodyColor = dyes("body_color_"),
            .HeadColor = dyes("head_color_"),
            .SkinColor = optional("skin_color"),
            .HairColor = optional("hair_color"),
            .EyeColor = optional("eye_color"),
            .LipColor = optional("lip_color"),
            .Portrait = Strings::ToInt(text("portrait")),
            .PortraitBg = Strings::ToInt(text("portrait_bg")),
            .PortraitBgColor = optional("portrait_bg_color"),
            .VoiceType = Strings::ToInt(text("voice_type")),
            .BodySize = Strings::ToFloat(text("body_size")),
            .Invisible = Strings::TryBool(text("invisible")).value_or(false)};
}

} // namespace Tarvish
