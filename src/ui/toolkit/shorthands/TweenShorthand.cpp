// The `tween` attribute of a template's <Node>: "alpha 0 1 0.2; scale 0.9 1 0.2 overshoot group=1".
#include "engine/base/Strings.h"
#include "engine/reflect/FieldText.h"
#include "engine/templates/TemplateBuilder.h"
#include "ui/toolkit/tweens/Tween.h"

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>

namespace Tarvish {
namespace {

constexpr int AfterPlacement = 100;

struct TweenKind {
    std::string_view Class;
    // The fields that the words before the duration fill.
    std::vector<std::string_view> Values;
    // How a single number is made a whole value.
    std::string_view Prefix = {};
};

const TweenKind& KindNamed(std::string_view name) {
    static const std::map<std::string_view, TweenKind> kinds{
        {"alpha", {"TweenAlpha", {"from", "to"}}},       {"color", {"TweenColor", {"from", "to"}}},
        {"position", {"TweenPosition", {"from", "to"}}}, {"rotation", {"TweenRotation", {"from", "to"}, "0,0,"}},
        {"scale", {"TweenScale", {"from", "to"}}},       {"size", {"TweenSize", {"from", "to"}}},
        {"offset", {"TweenOffset", {"offset"}}},
    };
    const auto found = kinds.find(name);
    if (found == kinds.end()) throw std::invalid_argument(Concat("there is no tween \"", name, "\""));
    return found->second;
}

std::string ValueText(const TweenKind& kind, std::string_view word) {
    const auto commas = std::ranges::count(word, ',');
    if (kind.Class == "TweenScale" && commas == 1) return Concat(word, ",1");
    return Concat(commas == 0 ? kind.Prefix : "", word);
}

void ApplyOption(TemplateBuilder& builder, Tween& tween, std::string_view word) {
    if (const std::size_t equals = word.find('='); equals != word.npos) {
        builder.Set(tween, word.substr(0, equals), word.substr(equals + 1));
    } else if (word == "auto" || word == "loop" || Reflect::NamesMatch(word, "ping-pong")) {
        if (word != "auto") builder.Set(tween, "style", word);
        tween.SampleOnAwake = true;
        tween.SetEnabled(true);
    } else {
        builder.Set(tween, "method", word);
    }
}

void AddTween(TemplateBuilder& builder, Node& node, std::string_view text) {
    const auto words = Words(text);
    const TweenKind& kind = KindNamed(words.front());
    const std::size_t durationAt = kind.Values.size() + 1;
    if (words.size() <= durationAt)
        throw std::invalid_argument(Concat("the tween \"", text, "\" lacks a value or its duration"));

    auto& tween = dynamic_cast<Tween&>(*node.Add(ComponentType::Named(kind.Class)->Create()));
    tween.SetEnabled(false);
    tween.Method = TweenMethod::EaseOut;
    for (std::size_t index = 0; index < kind.Values.size(); ++index)
        builder.Set(tween, kind.Values[index], ValueText(kind, words[index + 1]));
    builder.Set(tween, "duration", words[durationAt]);
    const auto options = std::span(words).subspan(durationAt + 1);
    // What repeats should not jolt where it starts over or turns.
    for (const std::string_view option : options) {
        if (option == "loop") tween.Method = TweenMethod::Linear;
        if (Reflect::NamesMatch(option, "ping-pong")) tween.Method = TweenMethod::EaseInOut;
    }
    for (const std::string_view option : options) ApplyOption(builder, tween, option);
}

const bool registered = TemplateBuilder::AddAttribute("tween", AfterPlacement,
                                                      [](TemplateBuilder& builder, Node& node, std::string_view text) {
                                                          for (const std::string_view tween : Words(text, ";"))
                                                              AddTween(builder, node, tween);
                                                      });

} // namespace
} // namespace Tarvish
