/*
 * Links shader variants into GL programs and feeds their uniforms for each draw. Prepare composes
 * the text, finds or makes the Linked entry for that code, and links it when the current context
 * has no program yet; Use then sends the values and binds the textures, so it may run only after
 * Prepare has returned true. Variants whose code is the same after cleaning share one Linked, and
 * with it the uniform list and the values last sent. The default textures stay with each
 * ShaderProgram, since they come from its own source's properties.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/DriverCensus.h"
#include "engine/render/gl/ShaderPrelude.h"
#include "engine/render/shading/PropertyValues.h"

#include <epoxy/gl.h>
#include <xxhash.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <unordered_map>

namespace Tarvish {

// Where a uniform's value comes from. A name missing from the table in FindUniforms is looked up
// as a property, so a new built-in uniform needs an entry here, one in that table and a case in
// Use.
enum class ShaderProgram::Feed : uint8_t {
    Property,
    Model,
    BoneRows,
    View,
    Projection,
    ViewProjection,
    CameraRight,
    CameraUp,
    CameraForward,
    CameraPosition,
    ScreenSize,
    Time,
};

namespace {

/// The compiler numbers the lines of the composed text, so the first line it complains of is quoted.
std::string QuoteFaultyLine(const std::string& text, const std::string& complaint) {
    // A complaint such as "0:12(5): error" gives 12, and the twelfth line is quoted. Without a
    // "0:" the number stays 0, no line is read and nothing is quoted.
    const size_t colon = complaint.find("0:");
    int number = colon == std::string::npos ? 0 : std::atoi(complaint.c_str() + colon + 2);
    std::istringstream lines(text);
    std::string line;
    while (number-- > 0) std::getline(lines, line);
    return line.empty() ? "" : "at: " + line;
}

/// Returns the compiler's complaint, if any.
std::string AttachStage(GLuint program, GLenum kind, const std::string& text) {
    const GLuint stage = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(stage, 1, &characters, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char complaint[2048] = "";
    if (!compiled) glGetShaderInfoLog(stage, sizeof complaint, nullptr, complaint);
    // Attached even when it did not compile: the link then fails too, and Link reports both kinds
    // of failure in one place.
    glAttachShader(program, stage);
    // GL only marks an attached shader for deletion; it goes once Link detaches it.
    glDeleteShader(stage);
    return compiled ? "" : complaint + QuoteFaultyLine(text, complaint);
}

/// The text as the compiler reads it: without its comments, with each run of spaces one space and without empty lines,
/// which tell apart shaders that are otherwise the same code.
std::string CodeOf(std::string_view text) {
    // For example, "a  b // c" followed by two line breaks becomes "a b" and one line break. Line
    // breaks are kept because they end preprocessor directives.
    std::string code;
    code.reserve(text.size());
    // Adds nothing at the start of the text or of a line, so indentation vanishes as well.
    const auto space = [&] {
        if (!code.empty() && code.back() != ' ' && code.back() != '\n') code += ' ';
    };
    size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, 2, "//") == 0) {
            // Stops at the line break rather than past it, so that the line still ends.
            at = text.find('\n', at);
            if (at == std::string_view::npos) break;
        } else if (text.compare(at, 2, "/*") == 0) {
            const size_t end = text.find("*/", at + 2);
            if (end == std::string_view::npos) break;
            space();
            at = end + 2;
        } else if (text[at] == ' ' || text[at] == '\t' || text[at] == '\r') {
            space();
            ++at;
        } else if (text[at] == '\n') {
            if (!code.empty() && code.back() == ' ') code.pop_back();
            if (!code.empty() && code.back() != '\n') code += '\n';
            ++at;
        } else {
            code += text[at++];
        }
    }
    return code;
}

// Stands for the code of both stages. Only the hash is kept, so equal hashes mean a shared
// program.
struct CodeKey {
    XXH128_hash_t Hash;

    bool operator==(const CodeKey& other) const { return XXH128_isEqual(Hash, other.Hash); }
};

struct CodeKeyHash {
    // The bits of the hash are already well spread, so half of them will do to pick a bucket.
    size_t operator()(const CodeKey& key) const { return key.Hash.low64; }
};

CodeKey KeyOf(const std::string& vertex, const std::string& fragment) {
    // The zero byte marks where the vertex code ends; without it, text moved from one stage to the
    // other could give the same key.
    const std::string code = CodeOf(vertex) + '\0' + CodeOf(fragment);
    return {XXH3_128bits(code.data(), code.size())};
}

} // namespace

/// One linked program, shared by every variant whose code it is.
struct ShaderProgram::Linked : std::enable_shared_from_this<Linked> {
    CodeKey Key;
    GpuHandle Program{GpuHandle::Kind::Program};
    // Stays false after a failed link, so Prepare does not try the same code again until a new
    // context calls for a new program.
    bool Compiled = false;
    /// Counts its linkings, a new context's among them, after each of which the uniforms are found anew.
    int Linkings = 0;
    // The values last sent are kept here because GL keeps them with the program: a sharer with its
    // own record could skip a send after another had changed the value.
    std::vector<Uniform> Uniforms;

    explicit Linked(const CodeKey& key) : Key(key) {}
    ~Linked();
    Linked(const Linked&) = delete;
    Linked& operator=(const Linked&) = delete;

    /// Kept past the end of the program, as the shaders that hold its entries may outlive it.
    static std::unordered_map<CodeKey, Linked*, CodeKeyHash>& ByCode() {
        static auto* const linked = new std::unordered_map<CodeKey, Linked*, CodeKeyHash>;
        return *linked;
    }

    // The table's plain pointers keep nothing alive. The last owner's release runs the destructor,
    // which removes the entry, so a pointer found here still has an owner; a new key starts out
    // null and is filled in below.
    static std::shared_ptr<Linked> Share(const std::string& vertex, const std::string& fragment) {
        const CodeKey key = KeyOf(vertex, fragment);
        Linked*& found = ByCode()[key];
        if (found) return found->shared_from_this();
        auto linked = std::make_shared<Linked>(key);
        found = linked.get();
        return linked;
    }

    void Link(const std::string& name, const std::string& vertex, const std::string& fragment);
    void FindUniforms();
};

ShaderProgram::Linked::~Linked() {
    // The handle is a member and is released only after this body, so its name can still be read.
    if (Program.Name() != 0) DriverCensus::Note("unlink program " + std::to_string(Program.Name()));
    ByCode().erase(Key);
}

ShaderProgram::ShaderProgram() = default;
ShaderProgram::~ShaderProgram() = default;

size_t ShaderProgram::LinkedCount() {
    // Counts distinct code, not variants, and includes programs that failed to compile.
    return Linked::ByCode().size();
}

bool ShaderProgram::Prepare(const ShaderSource& source, int pass, uint32_t variant) {
    std::string vertex, fragment;
    // Composes at most once a call, and only when the text is needed; once the program is linked
    // in this context, a call builds no strings.
    const auto compose = [&] {
        if (!vertex.empty()) return;
        vertex = ComposeShaderStage(source, pass, variant, ShaderStage::Vertex);
        fragment = ComposeShaderStage(source, pass, variant, ShaderStage::Fragment);
    };
    // Chosen once and then kept: later calls must pass the same source, pass and variant, as
    // others would still get the first program.
    if (!_linked) {
        compose();
        _linked = Linked::Share(vertex, fragment);
    }
    // Among the sharers, only the first to come by in a context gets true here and links; the rest
    // find the work done.
    if (_linked->Program.Ensure()) {
        compose();
        _linked->Link(source.Name, vertex, fragment);
    }
    if (!_linked->Compiled) return false;
    // Another sharer may have linked anew since. With defaults found at linking 1 and the count
    // now at 2, they are looked up again to match the new uniform list.
    if (_defaultsFound != _linked->Linkings) FindDefaultTextures(source);
    return true;
}

void ShaderProgram::Linked::Link(const std::string& name, const std::string& vertex, const std::string& fragment) {
    ++Linkings;
    const GLuint program = Program.Name();
    if (DriverCensus::IsTaken()) DriverCensus::Note(Concat("linking program ", program, " ", name));
    std::string complaint =
        AttachStage(program, GL_VERTEX_SHADER, vertex) + AttachStage(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    // The linked program is all that draws; its stages, deleted once attached, keep their source and compiled forms in
    // the driver until they are let go of.
    GLuint stages[2] = {};
    GLsizei stageCount = 0;
    glGetAttachedShaders(program, 2, &stageCount, stages);
    for (GLsizei stage = 0; stage < stageCount; ++stage) glDetachShader(program, stages[stage]);
    if (DriverCensus::IsTaken()) DriverCensus::Note(Concat("linked program ", program, " ", name));
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    Compiled = linked != 0;
    if (Compiled) {
        FindUniforms();
        return;
    }
    // The linker is asked only when both stages compiled; otherwise its failure merely follows
    // from the complaint already held.
    if (char linkerWords[2048] = ""; complaint.empty()) {
        glGetProgramInfoLog(program, sizeof linkerWords, nullptr, linkerWords);
        complaint = linkerWords;
    }
    Log::Error("The shader '" + name + "' does not compile: " + complaint);
}

// Lists the uniforms the driver kept as active, so one that the code declares but does not use
// costs nothing at each draw. GL reports an array under its first element, hence the "[0]" in the
// table.
void ShaderProgram::Linked::FindUniforms() {
    static const std::map<std::string, Feed, std::less<>> given{
        {"uModel", Feed::Model},
        {"uBoneRows[0]", Feed::BoneRows},
        {"uView", Feed::View},
        {"uProjection", Feed::Projection},
        {"uViewProjection", Feed::ViewProjection},
        {"uCameraRight", Feed::CameraRight},
        {"uCameraUp", Feed::CameraUp},
        {"uCameraForward", Feed::CameraForward},
        {"uCameraPosition", Feed::CameraPosition},
        {"uScreenSize", Feed::ScreenSize},
        {"uTime", Feed::Time},
    };
    const GLuint program = Program.Name();
    // glUniform1i below writes to the program in use, so this one must be current first.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // Also forgets the values last sent, since linking sets a program's uniforms back to zero.
    Uniforms.assign(count, {});
    int textureUnits = 0;
    for (int i = 0; i < count; ++i) {
        Uniform& uniform = Uniforms[i];
        char name[128];
        GLint size = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &uniform.Type, name);
        uniform.Id = name;
        uniform.Location = glGetUniformLocation(program, name);
        if (const auto found = given.find(name); found != given.end()) uniform.From = found->second;
        if (uniform.Type != GL_SAMPLER_2D) continue;
        // The first sampler gets unit 1, the second unit 2. The number is stored in the program
        // once, and later draws only bind textures to that unit.
        uniform.TextureUnit = ++textureUnits; // Unit 0 is left for uploads.
        glUniform1i(uniform.Location, uniform.TextureUnit);
    }
}

void ShaderProgram::FindDefaultTextures(const ShaderSource& source) {
    _defaultsFound = _linked->Linkings;
    _defaultTextures.clear();
    for (const Uniform& uniform : _linked->Uniforms) {
        if (uniform.Type != GL_SAMPLER_2D) {
            // An empty place keeps this list in step with the uniforms, as Use reads both by one
            // index.
            _defaultTextures.emplace_back();
            continue;
        }
        const auto declared = std::ranges::find(source.Properties, uniform.Id, &ShaderProperty::Id);
        _defaultTextures.push_back(
            Texture::Plain(declared == source.Properties.end() ? "white" : declared->DefaultTexture));
    }
}

bool ShaderProgram::ReadsTime() const {
    // Before there is a program the answer is yes, as nothing is known of its uniforms yet.
    return !_linked ||
           std::ranges::any_of(_linked->Uniforms, [](const Uniform& uniform) { return uniform.From == Feed::Time; });
}

// Adds the global values this program would really read, in the same order of precedence as
// SendProperty: a material's own value hides the global one, which then must not alter the
// signature.
void ShaderProgram::AddGlobalsTo(const PropertyValues& material, DrawSignature& signature) const {
    if (!_linked) return;
    for (const Uniform& uniform : _linked->Uniforms) {
        if (uniform.From != Feed::Property || material.Find(uniform.Id)) continue;
        const PropertyValues::Value* value = ShaderGlobals().Find(uniform.Id);
        if (!value) continue;
        signature.Add(uniform.Id);
        if (const auto* vector = std::get_if<Vector4>(value)) signature.Add(*vector);
        if (const auto* matrix = std::get_if<Matrix4>(value)) signature.Add(*matrix);
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(value)) {
            signature.Add(texture->get());
            signature.Add(*texture ? (*texture)->Revision() : 0);
        }
    }
}

void ShaderProgram::Use(const PropertyValues& material, const ViewUniforms& view, const ObjectUniforms& object) {
    glUseProgram(_linked->Program.Name());
    for (size_t index = 0; index < _linked->Uniforms.size(); ++index) {
        Uniform& uniform = _linked->Uniforms[index];
        switch (uniform.From) {
        case Feed::Property: SendProperty(uniform, _defaultTextures[index].get(), material, object); break;
        case Feed::Model: Send(uniform, object.Model); break;
        case Feed::View: Send(uniform, view.View); break;
        case Feed::Projection: Send(uniform, view.Projection); break;
        case Feed::ViewProjection: Send(uniform, view.ViewProjection); break;
        // The columns of the camera's matrix are right, up, forward and position; the uniforms
        // declared as vec3 take the first three components.
        case Feed::CameraRight: Send(uniform, view.CameraToWorld[0]); break;
        case Feed::CameraUp: Send(uniform, view.CameraToWorld[1]); break;
        case Feed::CameraForward: Send(uniform, view.CameraToWorld[2]); break;
        case Feed::CameraPosition: Send(uniform, view.CameraToWorld[3]); break;
        case Feed::ScreenSize: Send(uniform, Vector4(view.TargetSize, 0, 0)); break;
        case Feed::Time: Send(uniform, Vector4(view.Time)); break;
        case Feed::BoneRows:
            // Sent at every use without comparing. A program that reads bones needs an object with
            // at least one row, as the address of the first is taken.
            glUniform4fv(uniform.Location, static_cast<GLsizei>(object.BoneRows.size()), &object.BoneRows[0].x);
            break;
        }
    }
    // Leaves unit 0 active, so that a later upload does not replace a texture bound for drawing.
    glActiveTexture(GL_TEXTURE0);
}

// Looks in the material first, then in the globals, then falls back to a default: the default
// texture, the identity matrix or zero. A value of the wrong kind counts as missing, because
// get_if gives null for it, as it does for a null value.
void ShaderProgram::SendProperty(Uniform& uniform, Texture* defaultTexture, const PropertyValues& material,
                                 const ObjectUniforms& object) {
    static const PropertyId mainTexture = "_MainTex";
    const PropertyValues::Value* value = material.Find(uniform.Id);
    if (!value) value = ShaderGlobals().Find(uniform.Id);

    if (uniform.Type == GL_SAMPLER_2D) {
        const auto* held = std::get_if<std::shared_ptr<Texture>>(value);
        Texture* texture = held && *held ? held->get() : defaultTexture;
        // The object's own texture wins over the material's, but only for this one property.
        if (object.MainTexture && uniform.Id == mainTexture) texture = object.MainTexture;
        glActiveTexture(GL_TEXTURE0 + uniform.TextureUnit);
        // Bound every time, unlike the other values: texture units belong to the context, and
        // another program may have used this one since.
        texture->Bind();
    } else if (uniform.Type == GL_FLOAT_MAT4) {
        const auto* held = std::get_if<Matrix4>(value);
        Send(uniform, held ? *held : Matrix4(1));
    } else {
        const auto* held = std::get_if<Vector4>(value);
        Send(uniform, held ? *held : Vector4(0));
    }
}

// Skips a value the program already holds; the vector is remembered in the first column of the
// stored matrix. The program must be in use. The call has to fit the declared type, and integers
// and booleans take x cut to a whole number, 2.7 becoming 2.
void ShaderProgram::Send(Uniform& uniform, const Vector4& value) {
    if (uniform.Sent && (*uniform.Sent)[0] == value) return;
    uniform.Sent.emplace(0)[0] = value;
    switch (uniform.Type) {
    case GL_FLOAT: glUniform1f(uniform.Location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, &value.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, 1, &value.x); break;
    default: glUniform1i(uniform.Location, static_cast<GLint>(value.x)); break;
    }
}

void ShaderProgram::Send(Uniform& uniform, const Matrix4& value) {
    // Nothing sent yet compares as different, so the first value goes through even if it is all
    // zeros.
    if (uniform.Sent == value) return;
    uniform.Sent = value;
    glUniformMatrix4fv(uniform.Location, 1, false, &value[0].x);
}

} // namespace Tarvish
