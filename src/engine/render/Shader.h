// A shader of the content: its declared properties, and a program for each pass and set of keywords in use.
#pragma once

#include "engine/render/shading/ShaderSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarvish {

class PropertyValues;
class ShaderProgram;

class Shader {
public:
    /// By the name on its @shader line. Logs an error and returns null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// As Find, but a missing shader is no error.
    static std::shared_ptr<Shader> TryFind(std::string_view name);
    /// As Find, but throws.
    static std::shared_ptr<Shader> Require(std::string_view name);
    static std::vector<std::shared_ptr<Shader>> All();

    explicit Shader(ShaderSource source);
    ~Shader();

    const std::string& Name() const { return _source.Name; }
    int Queue() const { return _source.Queue; }
    int PassCount() const { return static_cast<int>(_source.Passes.size()); }
    const ShaderSource& Source() const { return _source; }
    const ShaderProperty* FindProperty(PropertyId id) const;
    /// The shader that draws with those values: this one, or the plainer one that its source names while the values
    /// leave the texture it names clear.
    Shader& DrawnWith(const PropertyValues& values);
    /// Whether what it draws moves with the clock by itself, with nothing else changed.
    bool ReadsTime() const { return _readsTime; }

    /// For the GL layer: compiled on first use; null, with the compiler's words logged once, when that fails.
    /// The variant has a bit for each declared keyword, and those of ShaderProgram.
    ShaderProgram* Program(int pass, uint32_t variant);
    /// The variants linked now, each of which the driver holds with its compiled forms.
    size_t ProgramCount() const { return _programs.size(); }
    /// Every program linked now, as "Name KEYWORD ... (pass N), its shader drew N frames ago and had drawn M frames
    /// without it", for whoever counts what the driver holds.
    static std::vector<std::string> LinkedPrograms();

    /// Frames that a shader which no material holds keeps its programs after its last draw: a material made afresh
    /// every frame keeps its shader's.
    static constexpr int IdleFrames = 10;
    /// Frames in which a shader draws that it keeps a variant which it no longer draws with, such as the grading's of
    /// the night by day, or one of a look that has gone: should it come back, it is linked again, a hitch of a few
    /// milliseconds to a few tens, once.
    static constexpr int IdleVariantFrames = 300;
    /// Lets go of the programs of every shader that no material holds and that has not drawn for that long, such as
    /// the title's film once the island is up, and of the variants that a drawing shader has left for
    /// IdleVariantFrames: about a megabyte each in the driver. Should one draw again it is linked again. The frame does
    /// this as it ends.
    static void LetGoOfIdlePrograms();

private:
    ShaderSource _source;
    /// Not held, so that it lets go of its programs as any other shader.
    std::weak_ptr<Shader> _plainer;
    bool _readsTime = false;
    int _lastDrawnFrame = 0;
    struct Linked {
        std::unique_ptr<ShaderProgram> Program;
        int LastUsedFrame = 0;
    };
    std::unordered_map<uint64_t, Linked> _programs;
};

} // namespace Tarvish
