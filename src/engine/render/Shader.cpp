/*
 * Keeps the parsed shaders of the content in one library, by name, and hands out their linked
 * programs. A lookup that misses the library reads the files not yet tried, then looks again.
 * Program makes a variant when it is first asked for and stamps it with the frame;
 * LetGoOfIdlePrograms, run in the frame's Present phase, judges by those stamps what to drop. The
 * library holds its shaders strongly, so a use count of one means that nobody else does.
 */
#include "engine/render/Shader.h"

#include "engine/base/Guarded.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Content.h"
#include "engine/render/AssetLoading.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/shading/PropertyValues.h"
#include "engine/scene/Frame.h"

#include <algorithm>
#include <map>
#include <set>

namespace Tarvish {
namespace {

constexpr std::string_view Folder = "shaders/";

// Here for its side effect: initialising it registers Require as the way to get a Shader asset.
const bool registered = RegisterAssetParser<Shader>(Shader::Require);

// Handed to ShaderSource::Parse for includes, whose paths are taken from the shader folder. A
// missing one throws, which ends the parse of the file that asked for it.
std::string ReadInclude(const std::string& path) {
    std::optional<std::string> text = Content::Read(Concat(Folder, path));
    if (!text) throw std::invalid_argument(Concat("there is no file \"", Folder, path, "\""));
    return std::move(*text);
}

struct Library {
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> ByName;
    std::set<std::string> FilesRead;

    void ReadNewFiles() {
        for (const std::string& file : Content::List(Folder, ".shader")) {
            // Noted before parsing, so a file that fails is not tried again at each later lookup.
            if (!FilesRead.insert(AssetCacheKey(file)).second) continue;
            Guarded([&] {
                const auto shader =
                    std::make_shared<Shader>(ShaderSource::Parse(Content::Read(file).value(), file, ReadInclude));
                // Of two files declaring the same name, the one read later takes the entry; those
                // who hold the earlier shader keep it.
                ByName[shader->Name()] = shader;
            });
        }
    }
};

Library& Shaders() {
    static Library library;
    return library;
}

const bool sweeps = [] {
    Frame::On(Frame::Phase::Present).Add(Forever(), &Shader::LetGoOfIdlePrograms);
    return true;
}();

} // namespace

std::shared_ptr<Shader> Shader::TryFind(std::string_view name) {
    Library& library = Shaders();
    // The folder is listed only on a miss, but then on every one, so asking repeatedly for an
    // absent name costs a listing each time.
    if (!library.ByName.contains(name)) library.ReadNewFiles();
    const auto found = library.ByName.find(name);
    return found == library.ByName.end() ? nullptr : found->second;
}

std::shared_ptr<Shader> Shader::Require(std::string_view name) {
    std::shared_ptr<Shader> shader = TryFind(name);
    if (!shader) throw MissingAsset("shader", name);
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return LoadOrLog(Require, name);
}

std::vector<std::shared_ptr<Shader>> Shader::All() {
    Shaders().ReadNewFiles();
    std::vector<std::shared_ptr<Shader>> shaders;
    for (const auto& [name, shader] : Shaders().ByName) shaders.push_back(shader);
    return shaders;
}

Shader::Shader(ShaderSource source) : _source(std::move(source)) {
    constexpr std::string_view Clock = "uTime";
    // A plain text search: a longer name that contains the word, or a mention in a comment left in
    // the source, counts as well.
    _readsTime = _source.Common.find(Clock) != std::string::npos ||
                 std::ranges::any_of(_source.Passes, [&](const ShaderPass& pass) {
                     return (pass.Common + pass.Vertex + pass.Fragment).find(Clock) != std::string::npos;
                 });
}

// Defined here, where ShaderProgram is complete, as the unique_ptr in _programs needs it to be for
// deletion.
Shader::~Shader() = default;

const ShaderProperty* Shader::FindProperty(PropertyId id) const {
    // The pointer returned leads into _source, so it is good only as long as the shader.
    const auto found = std::ranges::find(_source.Properties, id, &ShaderProperty::Id);
    return found == _source.Properties.end() ? nullptr : &*found;
}

Shader& Shader::DrawnWith(const PropertyValues& values) {
    if (!_source.PlainWhenClear) return *this;
    const std::shared_ptr<Texture> texture = values.GetTexture(_source.PlainWhenClear);
    const ShaderProperty* property = FindProperty(_source.PlainWhenClear);
    // Without a texture in the values, the property's declared default decides. A set texture
    // counts as clear only when it is the shared plain one; another picture that happens to be
    // transparent does not.
    const bool clear = texture ? texture == Texture::Plain("clear") : property && property->DefaultTexture == "clear";
    if (!clear) return *this;
    std::shared_ptr<Shader> plainer = _plainer.lock();
    if (!plainer) {
        plainer = Find(_source.PlainShader);
        if (!plainer) {
            // Logged once: it draws as it is from then on.
            _source.PlainWhenClear = {};
            return *this;
        }
        _plainer = plainer;
    }
    // The local pointer ends here; the library's hold keeps the shader alive for the caller. The
    // plainer shader is not asked in turn for one plainer still.
    return *plainer;
}

void Shader::LetGoOfIdlePrograms() {
    for (const auto& [name, shader] : Shaders().ByName) {
        // The library's is the only hold left on it.
        if (shader.use_count() == 1 && Time::FrameCount() - shader->_lastDrawnFrame > IdleFrames) {
            shader->_programs.clear();
            continue;
        }
        // Measured against the shader's own last draw, not the present frame, so a held shader
        // that stops drawing loses no variants while it rests.
        std::erase_if(shader->_programs, [last = shader->_lastDrawnFrame](const auto& linked) {
            return last - linked.second.LastUsedFrame > IdleVariantFrames;
        });
    }
}

std::vector<std::string> Shader::LinkedPrograms() {
    std::vector<std::string> lines;
    for (const auto& [name, shader] : Shaders().ByName) {
        for (const auto& [key, linked] : shader->_programs) {
            // The cast keeps the low half of the key, the variant's bits; the pass is in the high
            // half, read below.
            const auto variant = static_cast<uint32_t>(key);
            std::string line = name;
            for (size_t bit = 0; bit < shader->_source.Keywords.size(); ++bit) {
                if (variant & (1u << bit)) line += Concat(" ", shader->_source.Keywords[bit].Name());
            }
            if (variant & ShaderProgram::SkinnedVariant) line += " (skinned)";
            if (variant & ShaderProgram::BatchedVariant) line += " (batched)";
            if (shader->PassCount() > 1) line += Concat(" (pass ", std::to_string(key >> 32), ")");
            // A variant grows stale only in frames in which its shader draws, which one held by a closed screen no
            // longer does: so both are told.
            line += Concat(", its shader drew ", std::to_string(Time::FrameCount() - shader->_lastDrawnFrame),
                           " frames ago and had drawn ", std::to_string(shader->_lastDrawnFrame - linked.LastUsedFrame),
                           " frames without it");
            lines.push_back(std::move(line));
        }
    }
    std::ranges::sort(lines);
    return lines;
}

ShaderProgram* Shader::Program(int pass, uint32_t variant) {
    // A variant grows stale only in frames in which its shader draws: one that stopped drawing for a while, as the
    // world's do behind a full screen, finds its variants as it left them.
    const int frame = Time::FrameCount();
    // A shader last drawn in frame 100 and drawn again in 111 missed 10 frames. A variant last
    // used in 95 is moved to 105, so the gap does not age it. Further calls in the same frame give
    // -1 and change nothing.
    if (const int undrawn = frame - _lastDrawnFrame - 1; undrawn > 0) {
        for (auto& [key, linked] : _programs) linked.LastUsedFrame += undrawn;
    }
    // Only now, as the gap above is counted from the old value.
    _lastDrawnFrame = frame;
    // Widened before the shift, which would otherwise lose the pass: pass 1 with variant 5 gives
    // 0x100000005.
    Linked& linked = _programs[static_cast<uint64_t>(pass) << 32 | variant];
    linked.LastUsedFrame = _lastDrawnFrame;
    std::unique_ptr<ShaderProgram>& program = linked.Program;
    if (!program) program = std::make_unique<ShaderProgram>();
    // Asked at every call, not just the first. The program stays owned by this shader, and the
    // pointer is good only until a sweep drops it.
    return program->Prepare(_source, pass, variant) ? program.get() : nullptr;
}

} // namespace Tarvish
