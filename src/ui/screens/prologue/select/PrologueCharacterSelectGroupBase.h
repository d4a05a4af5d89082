// Who the touched passenger of the prologue's train was: the former job, its description, a word on the passenger and
// the skills the job brings. From here the player takes the passenger, asks for another look, or goes on choosing.
// The screen holds no choice of its own: the passenger's trigger fills it, and the prologue manager acts on it.
#pragma once

#include "audio/SoundTypes.h"
#include "core/shared/Player.h"
#include "engine/base/Callback.h"
#include "engine/math/Vector.h"
#include "ui/framework/screens/UIBase.h"

#include <array>

namespace Tarvish {

namespace Yaml {
struct Job;
}
class InteractionObject;
class SelectableButton;
class SelectableWidget;
class SimpleContainer;
class UILabel;
class UIRect;
class UIScrollView;

class PrologueCharacterSelectGroupBase : public UIBase {
    COMPONENT(PrologueCharacterSelectGroupBase, UIBase)
public:
    /// Set by the prologue manager.
    Callback<> OnSubmit;
    Callback<> OnChangeCostume;

    void SetSelectCharactInfo(Shared::Player::Job job, bool male);
    /// The text key of the word on a passenger of that job and gender.
    static std::string CommentKey(Shared::Player::Job job, bool male);
    /// The skills a job brings on one line: each as its icon markup, if given, then its level and name.
    static std::string SkillLine(const Yaml::Job& job, std::string_view iconFormat);
    /// Where the touched passenger should stand while the card shows, in the interface's root from the screen's
    /// centre: the middle of the room that the card leaves, beside it on a wide screen and above it on an upright one.
    Vector2 PassengerSpot() const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnChangeCharacterCostume();
    virtual void OnCancelSelectCharacter();
    virtual void OnSetSelectCharacterInfo(const Yaml::Job* record) = 0;

    bool submitted = false;

private:
    void OnSelectCharacter();
    /// Back puts the card away, once whatever lies over it has gone.
    void OnBack();

    Link<UIRect> _card;
    Link<UILabel> _nameLabel;
    Link<UIScrollView> _scrollView;
    Link<UILabel> _descriptionLabel;
    Link<UILabel> _commentLabel;
    Link<SelectableButton> _selectBtn;
    SoundEventType _zoomInSound;
    SoundEventType _zoomOutSound;
};

/// On a touch screen: a button for another look, and under it one to choose another passenger.
class PrologueCharacterSelectGroup : public PrologueCharacterSelectGroupBase {
    COMPONENT(PrologueCharacterSelectGroup, PrologueCharacterSelectGroupBase)
public:
    /// Its three sprites take the pressed colour, or the released one. A node without a container is let be.
    static void OnTouchButtons(Node* button, bool pressed);

private:
    void OnAwake() override;
    void OnSetSelectCharacterInfo(const Yaml::Job* record) override;
    void SetUpButton(SimpleContainer& button, const std::string& text, const std::string& icon);

    Link<UILabel> _categoryTitleLabel;
    Link<SimpleContainer> _changeCostumeBtn;
    Ref<SimpleContainer> _cancelBtn;
};

/// On the PC: arrows and shortcuts visit the passengers in the order of their seats, a button floats over the
/// chosen one's head, and a click beside the panel goes back to choosing.
class PrologueCharacterSelectGroup_PC : public PrologueCharacterSelectGroupBase {
    COMPONENT(PrologueCharacterSelectGroup_PC, PrologueCharacterSelectGroupBase)
public:
    /// Columns of seats are this far apart along the train.
    static constexpr int SeatColumnWidth = 148;
    /// How far around the player passengers are looked for.
    static constexpr float SearchRadius = 800;

    void OnClickArrow(bool isNext);
    void OnClickClose();
    void InitCharacterList();
    void UpdateInteractionButton();

    /// Column by column along the train; within a column up the seats in even columns, down them in odd ones.
    static bool SeatsBefore(Vector3 a, Vector3 b);
    /// From `current` one step on or back, wrapping round; the first without a current one.
    static int NextIndex(std::optional<int> current, int count, bool isNext);

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    void OnSetSelectCharacterInfo(const Yaml::Job* record) override;
    bool CanVisit() const;

    Link<UILabel> _categoryTitleLabel;
    Link<UILabel> _categoryTitleIcon;
    Link<UILabel> _backButton;
    Link<SelectableWidget> _leftArrow;
    Link<SelectableWidget> _rightArrow;
    Link<SelectableWidget> _interactionIcon;
    Link<SelectableWidget> _interactionButton;
    Link<Node> _bgCollider;
    float _interactionButtonOffsetY = 40;
    std::vector<Ref<Node>> _characters;
};

} // namespace Tarvish
