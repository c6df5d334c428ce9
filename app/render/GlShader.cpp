/*
 * Compiles a vertex and a fragment stage, links them into one program and remembers uniform
 * locations by name. A rebuild replaces the held program only after the new one has linked, so a
 * failed rebuild leaves the earlier program in use. The remembered locations belong to the held
 * program and are emptied with each replacement. The setters write to whichever program is bound,
 * so use() has to come before them.
 */
#include "app/render/GlShader.h"

#include <vector>

#include "engine/platform/Log.h"

namespace app {

namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero and is 0 when there is no log; one zeroed char
    // at least keeps the result a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(std::string_view name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        engine::Log::errorf("shader '{}': the {} stage does not compile: {}", name,
                            kind == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

bool GlShader::build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The linked program no longer needs the stage objects; while still attached they are only
    // marked, and GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        engine::Log::errorf("shader '{}' does not link: {}", name, infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = program;
    locations_.clear();
    return true;
}

GLint GlShader::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const GLint loc = program_ ? glGetUniformLocation(program_, name) : -1;
    // A missing name is remembered as -1 too, so GL is asked once per name until the next
    // successful build.
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace app
