// A character's appearance while it is being made or changed: every choice as an observable value, and the preview
// figure that wears them. Its static functions make the game's random appearances.
#pragma once

#include "actors/player/PlayerCostumeTable.h"
#include "actors/portraits/PortraitArgument.h"
#include "core/shared/Player.h"
#include "core/values/Observable.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Messages {
struct ChangePlayerDisplay;
struct PlayerDisplay;
} // namespace Messages

class PlayerBehavior;

class EditPlayerDisplayProxy : public Owner {
public:
    using ClothState = PlayerCostumeTable::ClothState;
    using ColorTexts = std::vector<std::string>;

    /// Voices are numbered from 1. Men and women have as many, so a random voice suits either.
    static constexpr int MaleVoiceTypeCount = 7;
    static constexpr int FemaleVoiceTypeCount = 7;
    static_assert(MaleVoiceTypeCount == FemaleVoiceTypeCount);

    /// True for a man.
    Observable<bool> Gender;
    /// Only a new character has one.
    Observable<std::optional<Shared::Player::Job>> Job;
    Observable<int> Portrait, PortraitBg, VoiceType;
    Observable<float> BodySize;
    Observable<Color> PortraitBgColor{Colors::Clear};
    Observable<Color> BodyColor1{Colors::Clear}, BodyColor2{Colors::Clear}, BodyColor3{Colors::Clear};
    Observable<Color> HeadColor1{Colors::Clear}, HeadColor2{Colors::Clear}, HeadColor3{Colors::Clear};
    Observable<Color> SkinColor{Colors::Clear}, HairColor{Colors::Clear};
    Observable<Color> EyeColor{Colors::Clear}, LipColor{Colors::Clear};
    /// The paths of models; empty for none.
    Observable<std::string> Hair, Beard, Head, Body;
    /// Replaced with every change of gender.
    Observable<Ref<PlayerBehavior>> Preview;

    EditPlayerDisplayProxy();

    /// Starts over, without a job and without models for the cloth states.
    void Set(bool isMale, const Messages::PlayerDisplay& display);
    void SetDisplay(const Messages::PlayerDisplay& display);
    Messages::PlayerDisplay MakeDisplay() const;
    /// Without the ticket's id.
    Messages::ChangePlayerDisplay MakeChangePlayerDisplay() const;
    /// For a square portrait.
    PortraitArgument GetPortraitArgument() const;

    /// Everything but the gender, the job and the clothes' models.
    void RandomCostume();
    void RandomVoice();

    // What the present gender wears in each cloth state. New models are put on by the next SetClothState.
    const std::string& DefaultHead() const { return Own(_defaultHead); }
    const std::string& DefaultBody() const { return Own(_defaultBody); }
    const std::string& TornBody() const { return Own(_tornBody); }
    const std::string& NudeBody() const { return Own(_nudeBody); }
    void SetDefaultHead(std::string male, std::string female);
    void SetDefaultBody(std::string male, std::string female);
    void SetTornBody(std::string male, std::string female);
    void SetNudeBody(std::string male, std::string female);
    void SetClothState(std::optional<ClothState> state);

    void MakePreview();
    void ReleasePreview();
    /// Puts the whole appearance on the preview.
    void RefreshPreview();
    /// The same, if anything that shows on it has changed.
    void UpdatePreview();
    void SetDirty() { _isDirty = true; }

    /// Hair, beard, body size, and the colours of hair, skin, eyes and lips.
    static void FillRandomPlayerDisplayData(bool isMale, Messages::PlayerDisplay& display);
    /// The same, and colours for the job's clothes.
    static void FillRandomPlayerDisplayData(bool isMale, Shared::Player::Job job, Messages::PlayerDisplay& display);
    static void FillRandomPortrait(bool isMale, Messages::PlayerDisplay& display);
    /// Gives the display a portrait that wears its hair, and its beard where one does; one it has already that
    /// does is kept. Nothing changes when no face wears the hair.
    static void MatchPortraitToHair(bool isMale, Messages::PlayerDisplay& display);
    /// The same for the appearance being edited, after the player has chosen a hair or a beard.
    void MatchPortraitToHair();
    /// Three of the creator's cloth colours; none for a job whose clothes have no palettes.
    static std::optional<ColorTexts> GetSuitableClothColor(int jobIndex);
    static ColorTexts GetRandomClothColor(int count);

    /// Reads the costume of a scripted actor.
    static Messages::PlayerDisplay ParseCostume(const OrderedMap<std::string, std::string>& costume);
    /// The first six digits.
    static Color ParseColor(const std::optional<std::string>& text, Color defaultColor);
    static Color ParseColor(const std::optional<ColorTexts>& texts, int index, Color defaultColor);

private:
    /// A man's, then a woman's.
    template <class T>
    using ByGender = std::array<T, 2>;

    std::size_t GenderIndex() const { return Gender.Value() ? 0 : 1; }
    const std::string& Own(const ByGender<std::string>& models) const { return models[GenderIndex()]; }
    void SetModels(ByGender<std::string>& models, ByGender<std::string> paths, ClothState wornIn);
    void OnGenderChanged(bool isMale);
    void OnJobChanged(const std::optional<Shared::Player::Job>& job);

    ByGender<std::string> _defaultHead, _defaultBody, _tornBody, _nudeBody;
    /// The last ones chosen.
    ByGender<std::optional<std::string>> _hairs, _beard;
    std::optional<ClothState> _clothState;
    bool _isDirty = false;
};

} // namespace Tarvish
