/*
 * Fills the table of GL function pointers by asking the graphics context for each name. Load runs
 * through the whole table and gathers the names that came back null, so a caller learns of every
 * gap at once instead of only the first. Nothing is thrown or logged here: the returned list is
 * the only sign of failure, and the caller must look at it before drawing.
 */
#include "engine/render/gl_api.h"

namespace engine {
namespace {

// F is deduced from the field passed in, so the address takes that field's type. The cast accepts
// any pairing, which means the compiler cannot notice a name that belongs to another function: the
// call would then go through the wrong signature. Field and string must be kept in step by hand.
template <typename F>
void Resolve(platform::GraphicsContext& context, F& f, const char* name, std::vector<std::string>& missing) {
  f = reinterpret_cast<F>(context.GetProcAddress(name));
  // The field stays null as well as being listed, and calling through it is undefined.
  if (f == nullptr) missing.emplace_back(name);
}

}  // namespace

// One row for each field of Gl, in the order the fields are declared, which makes a forgotten row
// easy to spot. If the driver lacks glFinish and glScissor, the result is those two names in that
// order and the other fields are ready to use. Loading again overwrites every pointer and starts a
// new list.
std::vector<std::string> Gl::Load(platform::GraphicsContext& context) {
  std::vector<std::string> missing;
  Resolve(context, ActiveTexture, "glActiveTexture", missing);
  Resolve(context, AttachShader, "glAttachShader", missing);
  Resolve(context, BindBuffer, "glBindBuffer", missing);
  Resolve(context, BindBufferBase, "glBindBufferBase", missing);
  Resolve(context, BindFramebuffer, "glBindFramebuffer", missing);
  Resolve(context, BindRenderbuffer, "glBindRenderbuffer", missing);
  Resolve(context, BindTexture, "glBindTexture", missing);
  Resolve(context, BindVertexArray, "glBindVertexArray", missing);
  Resolve(context, BlendFunc, "glBlendFunc", missing);
  Resolve(context, BlendFuncSeparate, "glBlendFuncSeparate", missing);
  // In ES 3.0 a multisampled renderbuffer cannot be sampled as a texture; its pixels are resolved
  // by a blit into a single-sampled framebuffer.
  Resolve(context, BlitFramebuffer, "glBlitFramebuffer", missing);
  Resolve(context, BufferData, "glBufferData", missing);
  Resolve(context, BufferSubData, "glBufferSubData", missing);
  Resolve(context, CheckFramebufferStatus, "glCheckFramebufferStatus", missing);
  Resolve(context, Clear, "glClear", missing);
  Resolve(context, ClearColor, "glClearColor", missing);
  // ES takes the clear depth as a float, hence the f; desktop glClearDepth takes a double and
  // would not fit this field's type.
  Resolve(context, ClearDepthf, "glClearDepthf", missing);
  Resolve(context, ColorMask, "glColorMask", missing);
  Resolve(context, CompileShader, "glCompileShader", missing);
  Resolve(context, CreateProgram, "glCreateProgram", missing);
  Resolve(context, CreateShader, "glCreateShader", missing);
  Resolve(context, CullFace, "glCullFace", missing);
  Resolve(context, DeleteBuffers, "glDeleteBuffers", missing);
  Resolve(context, DeleteFramebuffers, "glDeleteFramebuffers", missing);
  Resolve(context, DeleteProgram, "glDeleteProgram", missing);
  Resolve(context, DeleteRenderbuffers, "glDeleteRenderbuffers", missing);
  Resolve(context, DeleteShader, "glDeleteShader", missing);
  Resolve(context, DeleteTextures, "glDeleteTextures", missing);
  Resolve(context, DeleteVertexArrays, "glDeleteVertexArrays", missing);
  Resolve(context, DepthFunc, "glDepthFunc", missing);
  Resolve(context, DepthMask, "glDepthMask", missing);
  Resolve(context, Disable, "glDisable", missing);
  Resolve(context, DisableVertexAttribArray, "glDisableVertexAttribArray", missing);
  Resolve(context, DrawArrays, "glDrawArrays", missing);
  Resolve(context, DrawElements, "glDrawElements", missing);
  Resolve(context, Enable, "glEnable", missing);
  Resolve(context, EnableVertexAttribArray, "glEnableVertexAttribArray", missing);
  Resolve(context, Finish, "glFinish", missing);
  Resolve(context, FramebufferRenderbuffer, "glFramebufferRenderbuffer", missing);
  Resolve(context, FramebufferTexture2D, "glFramebufferTexture2D", missing);
  Resolve(context, FrontFace, "glFrontFace", missing);
  Resolve(context, GenBuffers, "glGenBuffers", missing);
  Resolve(context, GenFramebuffers, "glGenFramebuffers", missing);
  Resolve(context, GenRenderbuffers, "glGenRenderbuffers", missing);
  Resolve(context, GenTextures, "glGenTextures", missing);
  Resolve(context, GenVertexArrays, "glGenVertexArrays", missing);
  Resolve(context, GenerateMipmap, "glGenerateMipmap", missing);
  Resolve(context, GetError, "glGetError", missing);
  Resolve(context, GetIntegerv, "glGetIntegerv", missing);
  Resolve(context, GetProgramInfoLog, "glGetProgramInfoLog", missing);
  Resolve(context, GetProgramiv, "glGetProgramiv", missing);
  Resolve(context, GetShaderInfoLog, "glGetShaderInfoLog", missing);
  Resolve(context, GetShaderiv, "glGetShaderiv", missing);
  // Blocks are found by index and plain uniforms by location; the two numberings are separate and
  // cannot stand in for each other.
  Resolve(context, GetUniformBlockIndex, "glGetUniformBlockIndex", missing);
  Resolve(context, GetUniformLocation, "glGetUniformLocation", missing);
  Resolve(context, LinkProgram, "glLinkProgram", missing);
  Resolve(context, PixelStorei, "glPixelStorei", missing);
  Resolve(context, ReadPixels, "glReadPixels", missing);
  Resolve(context, RenderbufferStorage, "glRenderbufferStorage", missing);
  Resolve(context, RenderbufferStorageMultisample, "glRenderbufferStorageMultisample", missing);
  Resolve(context, Scissor, "glScissor", missing);
  Resolve(context, ShaderSource, "glShaderSource", missing);
  Resolve(context, TexImage2D, "glTexImage2D", missing);
  Resolve(context, TexParameteri, "glTexParameteri", missing);
  Resolve(context, TexSubImage2D, "glTexSubImage2D", missing);
  Resolve(context, Uniform1f, "glUniform1f", missing);
  Resolve(context, Uniform1i, "glUniform1i", missing);
  Resolve(context, Uniform2f, "glUniform2f", missing);
  Resolve(context, Uniform3fv, "glUniform3fv", missing);
  Resolve(context, Uniform4fv, "glUniform4fv", missing);
  Resolve(context, UniformBlockBinding, "glUniformBlockBinding", missing);
  Resolve(context, UniformMatrix4fv, "glUniformMatrix4fv", missing);
  Resolve(context, UseProgram, "glUseProgram", missing);
  Resolve(context, VertexAttrib4f, "glVertexAttrib4f", missing);
  // Names that differ by one letter have different signatures: this one has no normalized
  // parameter, glVertexAttribPointer does.
  Resolve(context, VertexAttribIPointer, "glVertexAttribIPointer", missing);
  Resolve(context, VertexAttribPointer, "glVertexAttribPointer", missing);
  Resolve(context, Viewport, "glViewport", missing);
  // Empty only when every row above found an address.
  return missing;
}

}  // namespace engine
