/*
 * Reads the text of a shader line by line into a ShaderSource. Lines that begin with '@' are
 * directives, which fill in settings or switch the section; other lines are code and are appended
 * to the current section. Included files run through the same Parser, so the passes, state and
 * stage that they leave behind carry on in the file that includes them. Parse starts the reading
 * and then checks that the whole has a name and complete passes.
 */
#include "engine/render/shading/ShaderSource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

namespace Tarvish {
namespace {

using Words = std::vector<std::string>;
using Names = std::initializer_list<std::string_view>;

// The main file has depth 0, so eight nested includes are allowed and a ninth throws. This also
// ends a file that includes itself.
constexpr int MaxIncludeDepth = 8;

// Each list is in the order of its enum.
const Names BlendNames = {"Zero",
                          "One",
                          "DstColor",
                          "SrcColor",
                          "OneMinusDstColor",
                          "SrcAlpha",
                          "OneMinusSrcColor",
                          "DstAlpha",
                          "OneMinusDstAlpha",
                          "SrcAlphaSaturate",
                          "OneMinusSrcAlpha"};
// "off" stands first, because Comparison::Disabled is 0.
const Names ComparisonNames = {"off",     "Never",    "Less",         "Equal", "LessEqual",
                               "Greater", "NotEqual", "GreaterEqual", "Always"};
const Names StencilNames = {"Keep", "Zero", "Replace", "Increment", "Decrement", "Invert"};
const Names CullNames = {"off", "front", "back"};
const Names SwitchNames = {"off", "on"};
const Names KindNames = {"float", "vector", "color", "texture"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The position in the list is the result, and serves directly as the enum's number: "srcalpha" in
// BlendNames gives 5, which is BlendFactor::SrcAlpha. A list and its enum must therefore change
// together.
int IndexOf(const std::string& word, Names names) {
    const auto* found = std::ranges::find_if(names, [&](auto name) { return SameIgnoringCase(name, word); });
    if (found == names.end()) throw std::invalid_argument("unknown word '" + word + "'");
    return static_cast<int>(found - names.begin());
}

float Number(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must use up the whole word, so "2x" throws instead of being read as 2.
    if (error != std::errc() || end != word.data() + word.size())
        throw std::invalid_argument("'" + word + "' is not a number");
    return value;
}

// A word in brackets names a property that supplies the value later: "[_Cull]" gives the property
// "_Cull" and the constant 0. Other words are looked up in the names, or read as a number, cut to
// an integer, when the list is empty.
StateValue State(const std::string& word, Names names) {
    if (word.starts_with('[') && word.ends_with(']')) {
        StateValue value = 0;
        value.Property = word.substr(1, word.size() - 2);
        return value;
    }
    return names.size() == 0 ? static_cast<int>(Number(word)) : IndexOf(word, names);
}

// Cuts off a trailing // comment and splits the rest at white space. As the line begins with '@',
// there is at least one word, which the callers rely on when they read words[0].
Words SplitDirective(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find("//")));
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

const std::string& Argument(const Words& words, size_t index) {
    if (index >= words.size()) throw std::invalid_argument(words[0] + " needs more arguments");
    return words[index];
}

// Collects everything in Result. Whether a pass has begun, together with _stage, decides where
// code and state go.
class Parser {
public:
    explicit Parser(const ShaderSource::IncludeReader& readInclude) : _readInclude(readInclude) {}

    void Read(std::string_view text, const std::string& file, int depth) {
        std::istringstream stream{std::string(text)};
        int number = 0;
        for (std::string line; std::getline(stream, line);) {
            ++number;
            // The '@' must be the very first character; an indented one is passed on as code.
            if (!line.starts_with('@')) {
                Section() += line + '\n';
                continue;
            }
            try {
                ReadDirective(SplitDirective(line), depth);
            } catch (const std::invalid_argument& error) {
                throw std::runtime_error(file + ":" + std::to_string(number) + ": " + error.what());
            }
        }
    }

    ShaderSource Result;

private:
    enum class Stage { Common, Vertex, Fragment };

    // Before the first pass, code belongs to all passes; after that, to the last pass and its
    // current stage. The reference points into Passes, so it must not be kept beyond the start of
    // another pass.
    std::string& Section() {
        if (Result.Passes.empty()) return Result.Common;
        ShaderPass& pass = Result.Passes.back();
        return _stage == Stage::Common ? pass.Common : _stage == Stage::Vertex ? pass.Vertex : pass.Fragment;
    }

    // The pass starts from a copy of the shared state, so state directives above the first pass
    // act as defaults for all passes, and those below change just the pass they stand in. Code
    // that follows goes to both stages until @vertex or @fragment.
    void BeginPass() {
        Result.Passes.emplace_back().State = _sharedState;
        _stage = Stage::Common;
    }

    void ReadDirective(const Words& words, int depth) {
        const std::string& name = words[0];
        if (name == "@shader") {
            Result.Name = Argument(words, 1);
            // The line was split at white space, so a name of several words is joined again, with
            // single spaces.
            for (size_t i = 2; i < words.size(); ++i) Result.Name += " " + words[i];
        } else if (name == "@queue") {
            Result.Queue = static_cast<int>(Number(Argument(words, 1)));
        } else if (name == "@batching") {
            Result.Batching = IndexOf(Argument(words, 1), SwitchNames) != 0;
        } else if (name == "@plain") {
            Result.PlainWhenClear = Argument(words, 1);
            Result.PlainShader = Argument(words, 2);
            for (size_t i = 3; i < words.size(); ++i) Result.PlainShader += " " + words[i];
        } else if (name == "@alpha") {
            Result.AlphaOf = Argument(words, 1);
        } else if (name == "@property") {
            ReadProperty(words);
        } else if (name == "@keywords") {
            Result.Keywords.insert(Result.Keywords.end(), words.begin() + 1, words.end());
            // Keywords add up over several lines and includes; 30 are accepted, and one more
            // throws.
            if (Result.Keywords.size() > ShaderSource::MaxKeywords) throw std::invalid_argument("too many keywords");
        } else if (name == "@include") {
            if (depth >= MaxIncludeDepth) throw std::invalid_argument("includes nest too deeply");
            Read(_readInclude(Argument(words, 1)), words[1], depth + 1);
        } else if (name == "@pass") {
            BeginPass();
        } else if (name == "@vertex" || name == "@fragment") {
            // A shader with a single pass can leave out @pass.
            if (Result.Passes.empty()) BeginPass();
            _stage = name == "@vertex" ? Stage::Vertex : Stage::Fragment;
        } else {
            // Whatever is left must be a state directive; ReadState throws for a name that it does
            // not know either.
            ReadState(words, Result.Passes.empty() ? _sharedState : Result.Passes.back().State);
        }
    }

    // "@property float _Cutoff = 0.5" is five words and sets Default[0] to 0.5. With three words
    // the property keeps its defaults, which are zeros and the texture "white". Default has four
    // places, so more than eight words throw.
    void ReadProperty(const Words& words) {
        constexpr size_t FirstValue = 4; // @property kind name = value...
        ShaderProperty& property = Result.Properties.emplace_back();
        property.Type = static_cast<ShaderProperty::Kind>(IndexOf(Argument(words, 1), KindNames));
        property.Id = Argument(words, 2);
        if (words.size() < FirstValue) return;
        if (words[3] != "=" || words.size() > FirstValue + property.Default.size())
            throw std::invalid_argument("expected '@property kind name = default'");
        if (property.Type == ShaderProperty::Kind::Texture) {
            // Called just for its check: any word outside the list throws, and the index is not
            // needed.
            IndexOf(Argument(words, FirstValue), {"white", "black", "gray", "clear"});
            property.DefaultTexture = words[FirstValue];
            return;
        }
        // Set before the values are read, so a colour of three numbers is opaque: "1 0 0" becomes
        // (1, 0, 0, 1), while a fourth number overwrites the alpha.
        if (property.Type == ShaderProperty::Kind::Color) property.Default[3] = 1;
        for (size_t i = FirstValue; i < words.size(); ++i) property.Default[i - FirstValue] = Number(words[i]);
    }

    static void ReadState(const Words& words, RenderState& state) {
        const std::string& name = words[0];
        if (name == "@blend") {
            const bool off = Argument(words, 1) == "off";
            // With two factors, alpha blends as the colours do. A third factor asks for separate
            // alpha, and then the fourth is required.
            const bool separateAlpha = words.size() > 3;
            state.Source = off ? BlendFactor::One : State(words[1], BlendNames);
            state.Destination = off ? BlendFactor::Zero : State(Argument(words, 2), BlendNames);
            state.SourceAlpha = separateAlpha ? State(words[3], BlendNames) : state.Source;
            state.DestinationAlpha = separateAlpha ? State(Argument(words, 4), BlendNames) : state.Destination;
        } else if (name == "@depth") {
            state.DepthTest = State(Argument(words, 1), ComparisonNames);
            // When the second word is left out, the first decides: "@depth LessEqual" also writes
            // depth, "@depth off" does not.
            state.DepthWrite = words.size() > 2 ? State(words[2], SwitchNames) : StateValue(words[1] != "off");
        } else if (name == "@cull") {
            state.Cull = State(Argument(words, 1), CullNames);
        } else if (name == "@colormask") {
            constexpr int Masks[] = {0, RenderState::RgbChannels, RenderState::AlphaChannel,
                                     RenderState::RgbChannels | RenderState::AlphaChannel};
            // The masks are in the order of these words: "a" has index 2, which gives
            // AlphaChannel. The index itself would not be a valid mask.
            state.ColorMask = Masks[IndexOf(Argument(words, 1), {"none", "rgb", "a", "rgba"})];
        } else if (name == "@offset") {
            state.OffsetFactor = Number(Argument(words, 1));
            state.OffsetUnits = Number(Argument(words, 2));
        } else if (name == "@stencil") {
            // The empty list makes State read a plain number, as a reference value has no names.
            state.StencilReference = State(Argument(words, 1), {});
            state.StencilTest = State(Argument(words, 2), ComparisonNames);
            state.StencilPass = words.size() > 3 ? State(words[3], StencilNames) : StencilOperation::Keep;
        } else {
            throw std::invalid_argument("unknown directive " + name);
        }
    }

    // Held by reference, so the caller's reader must outlive the parser; Parse keeps the parser as
    // a local for that reason.
    const ShaderSource::IncludeReader& _readInclude;
    RenderState _sharedState;
    Stage _stage = Stage::Common;
};

} // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const std::string& file, const IncludeReader& readInclude) {
    Parser parser(readInclude);
    parser.Read(text, file, 0);
    // These checks wait until everything is read, since the name, a pass or a stage may come from
    // an include or from the last lines.
    const ShaderSource& source = parser.Result;
    if (source.Name.empty()) throw std::runtime_error(file + ": the @shader line is missing");
    const auto incomplete = [](const ShaderPass& pass) { return pass.Vertex.empty() || pass.Fragment.empty(); };
    if (source.Passes.empty() || std::ranges::any_of(source.Passes, incomplete))
        throw std::runtime_error(file + ": every pass needs a @vertex and a @fragment stage");
    // Result is a member, not a local variable, so without the move it would be copied.
    return std::move(parser.Result);
}

} // namespace Tarvish
