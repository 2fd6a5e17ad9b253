/*
 * Reads shader sources from the package, pastes in their includes, then compiles and links them
 * into one program, whose uniforms are set by name. Errors do not stop the constructor: they are
 * logged and leave `linked_` false, and `Use` then returns false. `Set` works on whichever program
 * GL has in use, so a successful `Use` has to come before it.
 */
#include "platform/render/gl/program.h"

#include <GLES3/gl3.h>

#include "platform/base/log.h"
#include "platform/base/package.h"

namespace scoopwell {
namespace {

// On the software rasteriser full precision is nearly twice as fast as `mediump`.
constexpr std::string_view kPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

// Includes are expanded recursively, so files must not include each other in a circle. A missing
// file turns into an #error line, which brings its name into the compile log.
std::string ReadSource(std::string_view file) {
  std::string source = package::Read(fmt::format("shaders/{}", file))
                           .value_or(fmt::format("#error there is no {}\n", file));
  constexpr std::string_view kInclude = "\n#include \"";
  // The added newline lets an include on the very first line match, and shifts the result so that
  // `at` is the place of the # in `source`: for such a line `at` is 0 and the file name starts at
  // 10.
  for (std::size_t at; (at = ('\n' + source).find(kInclude)) != source.npos;) {
    const std::size_t start = at + kInclude.size() - 1;
    const std::size_t end = source.find('"', start);
    source.replace(at, end + 1 - at, ReadSource(source.substr(start, end - start)));
  }
  return source;
}

void Attach(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
  // The preamble goes first because #version has to be on the first line.
  const std::string source = fmt::format("{}{}{}", kPreamble, defines, ReadSource(file));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char errors[1024] = "";
    glGetShaderInfoLog(shader, sizeof errors, nullptr, errors);
    LogError("The shader {} does not compile: {}", file, errors);
    package::ReportMissing("shader", file);
  }
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

Program::Program(GpuObject object, std::string_view vertexFile, std::string_view fragmentFile,
                 std::string_view defines)
    : object_(std::move(object)) {
  Attach(object_.name(), GL_VERTEX_SHADER, vertexFile, defines);
  Attach(object_.name(), GL_FRAGMENT_SHADER, fragmentFile, defines);
  glLinkProgram(object_.name());
  GLint linked = 0;
  glGetProgramiv(object_.name(), GL_LINK_STATUS, &linked);
  linked_ = linked;
  if (!linked_) {
    char errors[1024] = "";
    glGetProgramInfoLog(object_.name(), sizeof errors, nullptr, errors);
    LogError("The shader {} does not link: {}", fragmentFile, errors);
  }
}

bool Program::Use() const {
  if (linked_) glUseProgram(object_.name());
  return linked_;
}

int Program::Locate(std::string_view name) {
  auto entry = locations_.find(name);
  if (entry == locations_.end()) {
    // The map's own key is used below, as it ends in a null, which a `string_view` need not. A
    // name that the program lacks is stored as -1, which GL ignores.
    entry = locations_.emplace(name, 0).first;
    entry->second = glGetUniformLocation(object_.name(), entry->first.c_str());
  }
  return entry->second;
}

void Program::Set(std::string_view name, int value) { glUniform1i(Locate(name), value); }
void Program::Set(std::string_view name, float value) { glUniform1f(Locate(name), value); }
void Program::Set(std::string_view name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
void Program::Set(std::string_view name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
void Program::Set(std::string_view name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }

void Program::Set(std::string_view name, const Mat4& value) {
  glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace scoopwell
