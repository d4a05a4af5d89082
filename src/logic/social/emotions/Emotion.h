// An emoticon or a motion that the player may own: whether it is usable, whether it is a favourite and where, and
// its new-badge, which stays on until the player has looked at it.
#pragma once

#include "core/shared/Purchaser.h"
#include "logic/notification/ToggleNotification.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {
struct Emoticon;
struct Motion;
} // namespace Tarvish::Yaml

namespace Tarvish::Logic::Social {

class EmotionBase : public INotificationable {
public:
    EmotionBase(std::string key, bool free, bool purchaseable, std::string_view className);
    virtual ~EmotionBase() = default;
    EmotionBase(const EmotionBase&) = delete;
    EmotionBase& operator=(const EmotionBase&) = delete;

    const std::string Key;
    const bool Free;

    bool Available() const { return _available; }
    void SetAvailable(bool available);
    /// Owned, or to be bought.
    bool Visible() const { return _available || _purchaseable; }

    bool Favorite() const { return _favorite; }
    /// The stored index counts only while the emotion is a favourite and usable.
    std::optional<int> FavoriteIndex() const;
    void SetFavorite(bool favorite, std::optional<int> index);

    Notification* GetNotification() override { return &_notification; }
    Notification::Toggle& Badge() { return _notification; }
    void ClearNotification() { _notification.SetOn(false); }

    /// Shown on the quick slots.
    virtual bool IsSubscribe() { return _favorite; }
    void MarkAsChanged() { OnDirty(); }

protected:
    virtual void OnDirty() {}

private:
    bool _purchaseable;
    bool _available;
    bool _favorite = true;
    std::optional<int> _favoriteIndex;
    Notification::Toggle _notification;
};

class Emoticon : public EmotionBase {
public:
    explicit Emoticon(const Yaml::Emoticon& row);

    /// Names the emoticon in chat, "[icon=...]".
    std::string Icon;
    /// The sprite of its cell and bubble.
    std::string UIIcon;

    static bool Less(const Emoticon& a, const Emoticon& b);
};

class Motion : public EmotionBase {
public:
    Motion(std::string key, const Yaml::Motion& row);

    static constexpr auto Icon = "icon_emotionbook";
    std::vector<std::string> MotionNames;
    std::string Name;
    Shared::Purchaser::EmotionTier Tier{};
    int PaybackMileage = 0;

    bool IsRare() const { return Tier == Shared::Purchaser::EmotionTier::A; }
    /// The current equipment, or else the avatar's, comes with this motion.
    bool IsEquipmentsMotion();
    bool IsSubscribe() override { return Favorite() || IsEquipmentsMotion(); }

    static bool Less(Motion& a, Motion& b);

protected:
    void OnDirty() override { _byEquipments.reset(); }

private:
    std::optional<bool> _byEquipments;
};

} // namespace Tarvish::Logic::Social
