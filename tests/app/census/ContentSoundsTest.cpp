// Every sound and effect that the code or the content names is in a bank or has a template, and every sound or effect
// field of a placed component is filled by some template or has a default.
#include "Census.h"

#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "audio/SoundTypes.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/Component.h"
#include "render/particles/ParticleType.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Tarvish::Testing {

namespace {

/// What a field of one of the two types names, wherever a component holds one.
struct Named {
    std::string Name;
    std::string Where;
};

template <class T>
const Reflect::Type& TypeOfField() {
    return Reflect::TypeOf<T>();
}

/// Each field of a field type that a concrete class describes directly, by "Class.field", with its default.
template <class T>
std::map<std::string, std::string> DefaultsOfFields() {
    std::map<std::string, std::string> defaults;
    for (const ComponentType* type : ComponentType::All()) {
        if (type->IsAbstract()) continue;
        const std::unique_ptr<Component> fresh = type->Create();
        for (const Reflect::Field& field : fresh->Fields())
            if (&field.GetType() == &TypeOfField<T>())
                defaults[Concat(type->Name(), ".", field.Name)] = static_cast<const T*>(field.In(fresh.get()))->Path;
    }
    return defaults;
}

/// Every value of the type that the templates write, anywhere in a component, and the "Class.field"s that some
/// template fills.
template <class T>
std::vector<Named> NamedInTemplates(std::set<std::string>& filled) {
    std::vector<Named> named;
    Census::ForEachTemplateComponent([&](const std::string& name, const Component& component) {
        for (const Reflect::Field& field : component.Fields()) {
            Census::ForEachValueOf(TypeOfField<T>(), field.GetType(), field.In(&component), [&](const void* value) {
                const std::string& path = static_cast<const T*>(value)->Path;
                if (path.empty()) return;
                named.push_back({path, Concat(name, " ", component.GetType().Name(), ".", field.Name)});
                if (&field.GetType() == &TypeOfField<T>())
                    filled.insert(Concat(component.GetType().Name(), ".", field.Name));
            });
        }
    });
    return named;
}

/// The classes that some template places.
std::set<std::string> PlacedClasses() {
    std::set<std::string> placed;
    Census::ForEachTemplateComponent(
        [&](const std::string&, const Component& component) { placed.emplace(component.GetType().Name()); });
    return placed;
}

/// The fields of placed classes that no template fills and whose default is empty, less those allowed.
template <class T>
std::set<std::string> SilentFields(const std::set<std::string>& allowed) {
    std::set<std::string> filled;
    NamedInTemplates<T>(filled);
    const std::set<std::string> placed = PlacedClasses();
    std::set<std::string> silent;
    for (const auto& [field, byDefault] : DefaultsOfFields<T>()) {
        const std::string owner = field.substr(0, field.find('.'));
        if (placed.contains(owner) && byDefault.empty() && !filled.contains(field) && !allowed.contains(field))
            silent.insert(field);
    }
    return silent;
}

void LoadBanks() {
    AssetBundleManager::Instance()->Initialize();
    SoundManager::Instance()->Initialize();
    ASSERT_TRUE(RunUntil([] { return SoundManager::Instance()->BankLoadState() == SoundBanksLoader::State::Loaded; }));
}

// Fields that stay empty on purpose: the component is silent where the template says nothing.
const std::set<std::string> QuietSoundFields = {};
const std::set<std::string> QuietEffectFields = {
    // Read only where the launcher may stand in a river, which no template lets it.
    "WaterRippleLauncher._riverParticleType",
};

} // namespace

TEST(ContentSounds, EverySoundFieldOfAPlacedComponentIsFilledOrHasADefault) {
    EXPECT_EQ(SilentFields<SoundEventType>(QuietSoundFields), std::set<std::string>{});
}

TEST(ContentSounds, EveryEffectFieldOfAPlacedComponentIsFilledOrHasADefault) {
    EXPECT_EQ(SilentFields<ParticleType>(QuietEffectFields), std::set<std::string>{});
}

TEST(ContentSounds, EverySoundThatTheCodeOrTheTemplatesNameIsInABank) {
    LoadBanks();
    std::set<std::string> filled;
    std::vector<Named> named = NamedInTemplates<SoundEventType>(filled);
    for (const auto& [field, byDefault] : DefaultsOfFields<SoundEventType>())
        if (!byDefault.empty()) named.push_back({byDefault, field + " by default"});
    // At the calls, and in the constants that name a sound to be played.
    for (auto& [name, where] :
         Census::InSources("\"", R"re((?:(?:PlayEvent|PostEvent|PrepareEvent)\(|\w*Sound = )"([^"]+)")re"))
        named.push_back({std::move(name), std::move(where)});
    ASSERT_GT(named.size(), 50u);

    std::set<std::string> missing;
    for (const auto& [name, where] : named)
        if (!SoundManager::HasEvent(name)) missing.insert(Concat(name, " (", where, ")"));
    EXPECT_EQ(missing, std::set<std::string>{});
}

TEST(ContentSounds, EveryEffectThatTheCodeOrTheTemplatesNameHasATemplate) {
    AssetBundleManager::Instance()->Initialize();
    std::set<std::string> filled;
    std::vector<Named> named = NamedInTemplates<ParticleType>(filled);
    for (const auto& [field, byDefault] : DefaultsOfFields<ParticleType>())
        if (!byDefault.empty()) named.push_back({byDefault, field + " by default"});
    for (auto& [name, where] : Census::InSources("Emit", R"(Emit(?:Follow)?\((?:[^"()]*, *)?"([^"]+)\")"))
        named.push_back({std::move(name), std::move(where)});
    ASSERT_GT(named.size(), 20u);

    std::set<std::string> missing;
    for (const auto& [name, where] : named)
        if (!AssetBundleManager::Instance()->Contains(name)) missing.insert(Concat(name, " (", where, ")"));
    EXPECT_EQ(missing, std::set<std::string>{});
}

} // namespace Tarvish::Testing
