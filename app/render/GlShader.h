#pragma once
// One linked GL shader program with its uniform locations looked up by name
// once. A program that fails to compile or link logs the GL message and
// stays invalid; drawing with it does nothing.
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace app {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // `name` labels the log lines.
    bool build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    bool valid() const { return program_ != 0; }
    void use() const { glUseProgram(program_); }
    GLuint id() const { return program_; }

    // -1 when the program has no such uniform (setting it does nothing).
    GLint location(const char* name);
    void set(const char* name, int v) { glUniform1i(location(name), v); }
    void set(const char* name, float v) { glUniform1f(location(name), v); }
    void set(const char* name, const glm::vec2& v) { glUniform2fv(location(name), 1, &v.x); }
    void set(const char* name, const glm::vec3& v) { glUniform3fv(location(name), 1, &v.x); }
    void set(const char* name, const glm::vec4& v) { glUniform4fv(location(name), 1, &v.x); }
    void set(const char* name, const glm::mat3& m) { glUniformMatrix3fv(location(name), 1, GL_FALSE, &m[0][0]); }
    void set(const char* name, const glm::mat4& m) { glUniformMatrix4fv(location(name), 1, GL_FALSE, &m[0][0]); }

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace app
