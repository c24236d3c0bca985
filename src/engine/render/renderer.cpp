/*
 * Draws a frame through OpenGL ES 3.0: for each view, in order of depth, the lit meshes and then
 * sprites and lines, and at the end the 2D layer over the screen. Callers upload meshes and keep
 * ids; textures of images are made when drawing first meets them and dropped at the start of a
 * later frame once the image is gone. Render and Capture both go through DrawFrame and differ in
 * the framebuffer they hand it. The drawing methods rely on GL state that others leave behind,
 * such as the bound vertex array and the depth mask, so their order matters.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/render/gl_api.h"
#include "engine/render/shader_program.h"
#include "engine/render/shader_sources.h"

namespace engine {
namespace {

// The vertex as the GPU holds it: 52 bytes (60 skinned), with 0..1 values in bytes.
struct GpuVertex {
  float position[3];
  float normal[3];
  std::uint8_t colour[4];
  std::uint8_t baked[4];
  float uv[2];
  std::uint8_t material[4];
  std::uint8_t bones[4];
  std::uint8_t weights[4];
};

// Init describes these fields to GL as three, two and four floats; a changed type here needs its
// attribute pointer changed there too.
struct QuadVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 colour;
};

// Values outside 0..1 are clamped and the rest rounded to the nearest byte: 0.5 gives 127.5 and so
// 128, 1.2 gives 255. Upload tests weights and gloss after this step, so a weight of 0.001, which
// becomes 0, counts as no weight at all.
std::uint8_t Unorm(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The bone palette as the skinned programs read it: the top three rows of each bone's (affine)
// matrix.
using BoneRows = std::array<glm::vec4, size_t(MeshData::kMaxBones) * 3>;

// Quads per streamed batch: indices stay 16-bit.
constexpr int kMaxQuadsPerBatch = 16384;
// The number asked for; PrepareCapture takes fewer when the driver's limit is lower.
constexpr int kMsaaSamples = 4;

// A run of indices that one draw call covers with one program. Upload splits, reorders and joins
// the caller's parts, so these need not match the parts of the MeshData one for one.
struct GpuPart {
  MeshPart part;
  bool translucent = false;
  bool glossy = false;     // some corner has gloss; otherwise the program without highlights serves
  bool two_bones = false;  // skinned, and no corner weighs a third or fourth bone
};

// Holds bare GL names and has no destructor: a copy shares the buffers, and whoever drops the last
// one must call FreeMesh first or they leak.
struct GpuMesh {
  GLuint vao = 0;
  GLuint buffers[2] = {0, 0};
  std::vector<GpuPart> parts;
  // Centre in xyz and radius in w, in the mesh's own space; DrawMeshes carries both into the world
  // with the transform of the draw.
  glm::vec4 bounds{0};
  bool skinned = false;
};

// What was last uploaded for an image. The revision shows changed pixels, the liveness token shows
// another image at the same address, and the size shows whether the texture's storage can be kept.
struct CachedImage {
  GLuint texture = 0;
  std::uint64_t revision = 0;
  std::weak_ptr<const int> liveness;
  int width = 0;
  int height = 0;
  bool mipmaps = false;  // made once a draw that shrinks pictures used it
};

// Drawing into the framebuffer lands in the texture, which materials, sprites and the 2D layer can
// then sample. The depth buffer serves only while drawing.
struct RenderTarget {
  GLuint framebuffer = 0;
  GLuint texture = 0;
  GLuint depth = 0;
  int width = 0;
  int height = 0;
};

// An offscreen picture for captures: a multisampled or plain drawing buffer, resolved into `resolve`.
struct CaptureBuffer {
  GLuint framebuffer = 0;
  // The framebuffer that pixels are read from. Without samples it is the same name as
  // `framebuffer`, and no resolving copy is made.
  GLuint resolve = 0;
  // Colour, then depth with stencil, then the resolved colour; the third gets storage only when
  // there are samples to resolve.
  GLuint renderbuffers[3] = {0, 0, 0};
  int width = 0;
  int height = 0;
  bool multisample = false;
};

// Six planes of a view volume, each pointing inward.
struct Frustum {
  std::array<glm::vec4, 6> planes;
  explicit Frustum(const glm::mat4& m) {
    // After the projection a point is in view when x, y and z each lie between -w and w. Each
    // bound is therefore the last row plus or minus another one: r3 + r0 is x >= -w, the left
    // side, and r3 - r0 is x <= w, the right.
    const glm::vec4 r0 = glm::row(m, 0), r1 = glm::row(m, 1), r2 = glm::row(m, 2), r3 = glm::row(m, 3);
    planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // With a normal of unit length, a plane's value at a point is a distance in world units, which
    // Touches can compare with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  }
  // False only when the whole sphere lies behind one plane. With radius 2, a centre 3 behind a
  // plane gives -3 < -2 and is dropped, while one 1 behind it is kept. A sphere beyond a corner of
  // the volume may still pass, which costs a draw but loses nothing from the picture.
  bool Touches(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes) {
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    }
    return true;
  }
};

// The range test comes first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined. Mask 5 holds layers 0 and 2.
bool OnLayer(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer & 1u) != 0; }

}  // namespace

// Owns the GL objects and does the drawing. Its methods expect the context to be current; Create
// sees to that before Init, and the destructor does so for itself.
struct Renderer::Impl {
  platform::GraphicsContext& context;
  Gl gl;
  // Lit programs, indexed by two_bones * 16 + textured * 8 + glossy * 4 + per_pixel * 2 + skinned
  // (two bones only with skinned). Most meshes carry their colours in their vertices; sampling a
  // white picture for them would cost a software rasteriser a tenth of its work. Most surfaces
  // have no gloss either: their highlights would be worked out, square roots and divisions, only
  // to be multiplied by zero. Each comes in one version a number of point lights (see
  // LitProgram).
  std::array<std::array<ShaderProgram, Look::kMaxPointLights + 1>, 32> lit;
  // Remembers the builds that failed, so that LitProgram does not compile the same sources again
  // for each part in each frame.
  std::array<std::array<bool, Look::kMaxPointLights + 1>, 32> lit_failed{};
  ShaderProgram quad;
  ShaderProgram plain_quad;  // quads of the white picture: colour alone
  // One white texel that stands in where a draw has no picture. Comparing a texture with this name
  // is how meshes and quads pick a program that samples nothing.
  GLuint white = 0;
  // One palette shared by the skinned draws: SetDraw overwrites it before each of them.
  GLuint bones_buffer = 0;
  GLuint quad_vao = 0;
  GLuint quad_buffers[2] = {0, 0};
  GLuint triangle_vao = 0;
  GLuint triangle_buffers[2] = {0, 0};
  std::unordered_map<std::uint32_t, GpuMesh> meshes;
  // Ids count up and are not handed out again after a release, so an old id does not come to mean
  // a newer mesh unless the 32-bit counter wraps. They start at 1.
  std::uint32_t next_mesh = 1;
  std::unordered_map<std::uint32_t, RenderTarget> targets;
  // Starts at 1 because a view whose target is 0 draws to the screen.
  std::uint32_t next_target = 1;
  std::unordered_map<const Image*, CachedImage> images;
  CaptureBuffer capture;
  Stats stats;
  // Four corners a quad, waiting for FlushQuads. The batch fields below are the state they will be
  // drawn with, so a quad that needs another state has to flush these first.
  std::vector<QuadVertex> quads;
  GLuint batch_texture = 0;
  bool quads_mipmapped = true;  // whether the batch's pictures may be drawn shrunk
  Blend batch_blend = Blend::kAlpha;
  bool batch_depth_test = true;

  explicit Impl(platform::GraphicsContext& c) : context(c) {}

  ~Impl() {
    // Deletes act on the context that is current, which may be another one by now.
    context.MakeCurrent();
    for (auto& [id, mesh] : meshes) FreeMesh(mesh);
    for (auto& [id, target] : targets) FreeTarget(target);
    for (auto& [image, cached] : images) gl.DeleteTextures(1, &cached.texture);
    FreeCapture();
    // When Load has failed, the maps are empty and there is no capture buffer, so nothing above
    // has called a GL function. The deletes below run without such a condition and need this test.
    if (gl.DeleteTextures == nullptr) return;
    gl.DeleteTextures(1, &white);
    gl.DeleteBuffers(1, &bones_buffer);
    gl.DeleteBuffers(2, quad_buffers);
    gl.DeleteVertexArrays(1, &quad_vao);
    gl.DeleteBuffers(2, triangle_buffers);
    gl.DeleteVertexArrays(1, &triangle_vao);
  }

  bool Init() {
    const std::vector<std::string> missing = gl.Load(context);
    if (!missing.empty()) {
      Log::Error(fmt::format("renderer: the driver lacks {} GL ES 3.0 functions, first {}", missing.size(),
                             missing.front()));
      return false;
    }
    // The versions without point lights are built now, so that a driver that cannot build them
    // shows at once; the others on first need.
    for (int index = 0; index < int(lit.size()); ++index) {
      // Of the 32 indices this leaves out the eight even ones from 16 to 30, so 24 programs are
      // built here.
      if ((index & 16) && !(index & 1)) continue;  // two bones only skinned
      if (LitProgram(index, 0) == nullptr) return false;
    }
    if (!quad.Build(gl, "quad", ShaderSources::QuadVertex(), ShaderSources::QuadFragment()) ||
        !plain_quad.Build(gl, "plain quad", ShaderSources::QuadVertex(),
                          ShaderSources::QuadFragment(false))) {
      return false;
    }

    const std::uint8_t white_texel[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &white);
    gl.BindTexture(GL_TEXTURE_2D, white);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white_texel);
    // GL's default filter expects mipmaps. A texture with one level would be incomplete under it
    // and would not sample as white.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

    gl.GenBuffers(1, &bones_buffer);
    gl.BindBuffer(GL_UNIFORM_BUFFER, bones_buffer);
    // Storage for the largest palette is set aside once, so that SetDraw can refill it without
    // allocating.
    gl.BufferData(GL_UNIFORM_BUFFER, sizeof(BoneRows), nullptr, GL_DYNAMIC_DRAW);

    gl.GenVertexArrays(1, &quad_vao);
    // The vertex array has to be bound before the element buffer, because that binding is recorded
    // in it. FlushQuads later binds no index buffer and depends on this one.
    gl.BindVertexArray(quad_vao);
    gl.GenBuffers(2, quad_buffers);
    gl.BindBuffer(GL_ARRAY_BUFFER, quad_buffers[0]);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quad_buffers[1]);
    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuadsPerBatch * 6);
    // The indices are the same for any batch, so they are written once for the largest: quad 1
    // gets 4, 5, 6, 4, 6, 7. The last quad starts at 65532 and its last corner is 65535, the
    // highest a 16-bit index can reach.
    for (int q = 0; q < kMaxQuadsPerBatch; ++q) {
      const auto base = std::uint16_t(q * 4);
      for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(std::uint16_t(base + corner));
    }
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), nullptr);
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                           reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                           reinterpret_cast<void*>(offsetof(QuadVertex, colour)));

    // The 2D layer's triangles feed the quad program: a missing z reads as 0.
    gl.GenVertexArrays(1, &triangle_vao);
    // A vertex array of its own, since the layout differs: positions of two floats, colours in
    // bytes that GL scales to 0..1, and indices of 32 bits.
    gl.BindVertexArray(triangle_vao);
    gl.GenBuffers(2, triangle_buffers);
    gl.BindBuffer(GL_ARRAY_BUFFER, triangle_buffers[0]);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, triangle_buffers[1]);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), nullptr);
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                           reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(OverlayVertex),
                           reinterpret_cast<void*>(offsetof(OverlayVertex, colour)));
    // Unbound so that a later element buffer binding cannot replace the one recorded in the
    // triangles' vertex array.
    gl.BindVertexArray(0);
    // GL keeps an error until it is asked for, so this one call catches a failure in any of the
    // setup above.
    return gl.GetError() == GL_NO_ERROR;
  }

  // The lit program of an index (see `lit`) for a number of point lights, built the first time it
  // is asked for; null, logged once, when it does not build. A scene whose lights come and go
  // meets each number once.
  ShaderProgram* LitProgram(int index, int point_lights) {
    // The caller must pass an index below 32 and a count from 0 to kMaxPointLights; neither is
    // checked here. DrawMeshes clamps its count for this reason.
    ShaderProgram& program = lit[size_t(index)][size_t(point_lights)];
    if (lit_failed[size_t(index)][size_t(point_lights)]) return nullptr;
    if (program.Id() != 0) return &program;
    // Index 13, for example, is 8 + 4 + 1: textured, glossy and skinned, lit once a vertex.
    // DrawMeshes puts the same bits together, so the two must change as one.
    const bool two_bones = index & 16, textured = index & 8, glossy = index & 4, per_pixel = index & 2,
               skinned = index & 1;
    const std::string name = fmt::format("lit{}{}{}{}{} with {} point lights", per_pixel ? " per pixel" : "",
                                         skinned ? " skinned" : "", two_bones ? " on two bones" : "",
                                         textured ? " textured" : "", glossy ? " glossy" : "", point_lights);
    if (!program.Build(gl, name,
                       ShaderSources::LitVertex(point_lights, per_pixel, skinned, glossy, two_bones),
                       ShaderSources::LitFragment(point_lights, per_pixel, textured, glossy))) {
      lit_failed[size_t(index)][size_t(point_lights)] = true;
      return nullptr;
    }
    // Binding point 0 is where SetDraw attaches the bone buffer. The link belongs to the program
    // and is made once, after its build.
    if (skinned) gl.UniformBlockBinding(program.Id(), gl.GetUniformBlockIndex(program.Id(), "Bones"), 0);
    return &program;
  }

  // Leaves the entry in the map and its names unchanged; the caller erases it, or is being
  // destroyed.
  void FreeMesh(GpuMesh& mesh) {
    gl.DeleteBuffers(2, mesh.buffers);
    gl.DeleteVertexArrays(1, &mesh.vao);
  }

  void FreeTarget(RenderTarget& target) {
    gl.DeleteFramebuffers(1, &target.framebuffer);
    gl.DeleteTextures(1, &target.texture);
    gl.DeleteRenderbuffers(1, &target.depth);
  }

  void FreeCapture() {
    // Zero means that there is no buffer, which makes a second call do nothing. The reset at the
    // end restores that state.
    if (capture.framebuffer == 0) return;
    gl.DeleteFramebuffers(1, &capture.framebuffer);
    // A plain buffer resolves into itself, and its one name has been deleted just above.
    if (capture.resolve != capture.framebuffer) gl.DeleteFramebuffers(1, &capture.resolve);
    gl.DeleteRenderbuffers(3, capture.renderbuffers);
    capture = {};
  }

  // ---- textures

  // A picture's texture. Its smaller copies (mipmaps) are made only once a draw that may shrink
  // it asks for them: meshes and sprites in the scene do, the 2D layer, whose pictures and glyphs
  // are drawn at about their own size, does not, and making them is much of what a software
  // driver spends on loading a menu.
  GLuint ImageTexture(const Image& image, bool mipmapped) {
    // An image without pixels is drawn as plain white, and so through the programs that sample no
    // texture.
    if (image.Empty()) return white;
    CachedImage& cached = images[&image];
    // The cache is keyed by address, and a new image can be created where a dead one stood. The
    // live token tells them apart. The test for expiry is needed as well: two expired tokens would
    // both lock to null and compare equal. A new cache entry has an empty token and so counts as
    // another image.
    const bool same_image = !cached.liveness.expired() && cached.liveness.lock() == image.Liveness().lock();
    if (same_image && cached.revision == image.Revision()) {
      // The pixels are up to date but have so far been used only where no smaller copies were
      // needed, for instance in the 2D layer. They are added now, and later draws find them.
      if (mipmapped && !cached.mipmaps) {
        gl.BindTexture(GL_TEXTURE_2D, cached.texture);
        MakeMipmaps(cached, image);
      }
      return cached.texture;
    }
    // An entry taken over from a dead image keeps its texture name; the contents are replaced
    // below.
    if (cached.texture == 0) gl.GenTextures(1, &cached.texture);
    gl.BindTexture(GL_TEXTURE_2D, cached.texture);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // New pixels of the same size go into the storage that is already there. Smaller copies that
    // were made before would show the old picture, so they are made again.
    if (same_image && cached.width == image.Width() && cached.height == image.Height()) {
      gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                       image.Data());
      if (cached.mipmaps) MakeMipmaps(cached, image);
    } else {
      gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.Data());
      // GL_LINEAR reads the full-size level alone, which keeps the texture complete before it has
      // smaller copies.
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      // A reused texture may have had copies of its former picture. With this flag off and the
      // filter set back, they are neither used nor taken for new ones.
      cached.mipmaps = false;
      if (mipmapped) MakeMipmaps(cached, image);
    }
    cached.revision = image.Revision();
    cached.liveness = image.Liveness();
    cached.width = image.Width();
    cached.height = image.Height();
    return cached.texture;
  }

  // Every smaller copy down to one pixel, each pixel the mean of the four beneath it, made here
  // rather than by the driver: a software one first builds a program to make them, which costs
  // more than all the pictures of a scene. Expects the texture bound.
  void MakeMipmaps(CachedImage& cached, const Image& image) {
    int width = image.Width(), height = image.Height();
    // The first level is made from the image itself; each later one is made from the level before
    // it.
    const std::uint8_t* above = image.Data();
    std::vector<std::uint8_t> level_above, level;
    // Sides are halved and rounded down, but not below 1, as GL requires of a complete set: 5x3
    // gives 2x1 and then 1x1. An image of one pixel skips the loop.
    for (int index = 1; width > 1 || height > 1; ++index) {
      const int w = std::max(1, width / 2), h = std::max(1, height / 2);
      level.resize(std::size_t(w) * std::size_t(h) * 4);
      for (int y = 0; y < h; ++y) {
        // The limits on rows and columns matter once a side has shrunk to 1: both samples then
        // come from the same row or column, so a 4x1 level still averages four values.
        const std::uint8_t* row0 = above + std::size_t(std::min(2 * y, height - 1)) * std::size_t(width) * 4;
        const std::uint8_t* row1 =
            above + std::size_t(std::min(2 * y + 1, height - 1)) * std::size_t(width) * 4;
        std::uint8_t* out = level.data() + std::size_t(y) * std::size_t(w) * 4;
        for (int x = 0; x < w; ++x) {
          const std::size_t x0 = std::size_t(std::min(2 * x, width - 1)) * 4;
          const std::size_t x1 = std::size_t(std::min(2 * x + 1, width - 1)) * 4;
          // Adding 2 before dividing by 4 rounds to the nearest value: 10, 11, 11 and 11 add up to
          // 43, and 45 / 4 gives 11 where 43 / 4 would give 10. The sum is worked out in int, so
          // bytes do not overflow.
          for (int c = 0; c < 4; ++c)
            out[x * 4 + c] =
                std::uint8_t((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) / 4);
        }
      }
      gl.TexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
      // The swap keeps the new level alive as the source of the next one, while the older buffer
      // is free to be written over.
      std::swap(level_above, level);
      above = level_above.data();
      width = w;
      height = h;
    }
    // Set last, once every level exists; with a level missing, this filter would make the texture
    // incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    cached.mipmaps = true;
  }

  // Drops textures of images that no longer exist.
  void SweepImages() {
    // Runs at the start of DrawFrame. Erasing hands back the next entry, so the walk goes on
    // without using a dead iterator.
    for (auto it = images.begin(); it != images.end();) {
      if (it->second.liveness.expired()) {
        gl.DeleteTextures(1, &it->second.texture);
        it = images.erase(it);
      } else {
        ++it;
      }
    }
  }

  // The GL texture of a reference, and whether its rows run bottom-up (a render texture).
  std::pair<GLuint, bool> Texture(const TextureRef& ref, bool mipmapped = true) {
    // A null image, a released render target and an empty reference all fall through to the white
    // texture, so such a draw still shows its colours.
    if (const auto* image = std::get_if<const Image*>(&ref); image != nullptr && *image != nullptr) {
      return {ImageTexture(**image, mipmapped), false};
    }
    if (const auto* id = std::get_if<RenderTargetId>(&ref)) {
      const auto it = targets.find(id->value);
      if (it != targets.end()) return {it->second.texture, true};
    }
    return {white, false};
  }

  // ---- meshes

  MeshId Upload(const MeshData& data) {
    // Nothing to draw: the caller gets a default id and no GL objects are made.
    if (data.vertices.empty() || data.indices.empty()) return {};
    std::vector<GpuVertex> vertices(data.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
      const MeshVertex& v = data.vertices[i];
      GpuVertex& g = vertices[i];
      for (int k = 0; k < 3; ++k) {
        g.position[k] = v.position[k];
        g.normal[k] = v.normal[k];
        g.colour[k] = Unorm(v.colour[k]);
        g.baked[k] = Unorm(v.baked[k]);
      }
      // The fourth bytes of these two carry nothing from the source; the shaders read them as 1.0.
      g.colour[3] = 255;
      g.baked[3] = 255;
      g.uv[0] = v.uv.x;
      g.uv[1] = v.uv.y;
      for (int k = 0; k < 4; ++k) {
        g.material[k] = Unorm(v.material[k]);
        // An index beyond the palette would make the shader read outside the bone buffer, so it is
        // held to the last bone.
        g.bones[k] = std::min<std::uint8_t>(v.bones[k], MeshData::kMaxBones - 1);
        g.weights[k] = Unorm(v.weights[k]);
      }
    }
    GpuMesh mesh;
    mesh.bounds = data.Bounds();
    mesh.skinned = data.skinned;
    std::vector<MeshPart> parts = data.parts;
    // Data without parts is drawn whole, as one matte part.
    if (parts.empty()) parts.push_back({0, std::uint32_t(data.indices.size()), Shading::kMatte});
    // A skinned part's triangles whose corners all hang from at most two bones come first in its
    // run and are drawn apart, by a program that reads two bones a vertex: a software rasteriser
    // fetches a vertex's bones lane by lane, and most of a skin follows one or two.
    std::vector<std::uint32_t> source = data.indices;
    // Looks at the rounded bytes, not at the source floats, so a third weight too small for the
    // GPU to see does not force the program with four bones.
    const auto few_bones = [&](std::uint32_t corner) {
      return vertices[corner].weights[2] == 0 && vertices[corner].weights[3] == 0;  // as the GPU reads them
    };
    std::vector<GpuPart> runs;
    for (const MeshPart& part : parts) {
      bool translucent = false, glossy = false;
      // A part that runs past the index list is cut to it, and one that starts past it becomes
      // empty and is left out below.
      const std::uint32_t end = std::min<std::uint32_t>(part.first_index + part.index_count, source.size());
      const std::uint32_t first = std::min(part.first_index, end);
      // One corner is enough to mark the whole part, and the scan stops as soon as both answers
      // are yes.
      for (std::uint32_t i = first; i < end && !(translucent && glossy); ++i) {
        const std::uint32_t corner = source[i];
        translucent = translucent || data.vertices[corner].material.w < 1.0f;
        glossy = glossy || vertices[corner].material[0] > 0;  // as the GPU reads it
      }
      std::uint32_t split = first;
      // Translucent parts stay whole, because moving their triangles would change which of them
      // cover the others.
      if (data.skinned && !translucent) {
        std::vector<std::uint32_t> two, four;
        // Goes by whole triangles, since each must end up in one run. In a part of four triangles
        // of which the first and third qualify, the order becomes 1, 3, 2, 4 and the split falls
        // six indices in. Order within each half is kept.
        for (std::uint32_t i = first; i + 2 < end; i += 3) {
          const bool few = few_bones(source[i]) && few_bones(source[i + 1]) && few_bones(source[i + 2]);
          (few ? two : four).insert((few ? two : four).end(), source.begin() + i, source.begin() + i + 3);
        }
        std::copy(two.begin(), two.end(), source.begin() + first);
        std::copy(four.begin(), four.end(), source.begin() + first + std::uint32_t(two.size()));
        split = first + std::uint32_t(two.size());
        if (split > first) runs.push_back({{first, split - first, part.shading}, translucent, glossy, true});
      }
      // The rest of the part, or all of it when nothing was split off. It is empty when every
      // triangle went into the run with two bones; the loops below pass over such runs.
      runs.push_back({{split, end - split, part.shading}, translucent, glossy, false});
    }
    // The parts are drawn a program at a time: every opaque part lit one way goes in one run of
    // indices, one draw (a software rasteriser pays for each draw about as much as for a hundred
    // triangles). Translucent parts keep their order, in which they cover one another; only
    // neighbours of one kind join.
    const auto same_kind = [](const GpuPart& a, const GpuPart& b) {
      return a.part.shading == b.part.shading && a.glossy == b.glossy && a.two_bones == b.two_bones;
    };
    std::vector<std::uint32_t> indices;
    indices.reserve(source.size());
    // Copies a run to the end of the new index list and either lengthens the last part or starts
    // another. Because runs are laid end to end, two neighbours of one kind become one range: 30
    // indices after 60 make a single draw of 90.
    const auto append = [&](const GpuPart& run) {
      const std::uint32_t first = std::uint32_t(indices.size());
      indices.insert(indices.end(), source.begin() + run.part.first_index,
                     source.begin() + run.part.first_index + run.part.index_count);
      GpuPart* last = mesh.parts.empty() ? nullptr : &mesh.parts.back();
      if (last != nullptr && last->translucent == run.translucent && same_kind(*last, run) &&
          last->part.first_index + last->part.index_count == first) {
        last->part.index_count += run.part.index_count;
      } else {
        mesh.parts.push_back(
            {{first, run.part.index_count, run.part.shading}, run.translucent, run.glossy, run.two_bones});
      }
    };
    for (size_t i = 0; i < runs.size(); ++i) {
      if (runs[i].translucent || runs[i].part.index_count == 0) continue;
      // A kind is gathered when its first run is met, and later runs of it are skipped here since
      // they have already been taken. Runs of kinds A, B, A come out as A, A, B, which makes two
      // parts.
      bool first_of_kind = true;
      for (size_t j = 0; j < i && first_of_kind; ++j)
        first_of_kind = runs[j].translucent || runs[j].part.index_count == 0 || !same_kind(runs[j], runs[i]);
      if (!first_of_kind) continue;
      for (size_t j = i; j < runs.size(); ++j)
        if (!runs[j].translucent && runs[j].part.index_count > 0 && same_kind(runs[j], runs[i]))
          append(runs[j]);
    }
    // Translucent runs follow in their original order; append joins two only where they already
    // stand side by side.
    for (const GpuPart& run : runs)
      if (run.translucent && run.part.index_count > 0) append(run);
    gl.GenVertexArrays(1, &mesh.vao);
    // The attribute pointers and the element buffer set below are recorded in this vertex array,
    // so that SetDraw needs to bind nothing else of the mesh.
    gl.BindVertexArray(mesh.vao);
    gl.GenBuffers(2, mesh.buffers);
    gl.BindBuffer(GL_ARRAY_BUFFER, mesh.buffers[0]);
    gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                  GL_STATIC_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1]);
    // Four bytes an index, matching the GL_UNSIGNED_INT of DrawMeshes.
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    // Locations are an agreement with the inputs of the lit vertex shader. Normalized bytes arrive
    // there as 0..1 floats.
    const auto attribute = [&](GLuint location, GLint size, GLenum type, bool normalized, size_t offset) {
      gl.EnableVertexAttribArray(location);
      gl.VertexAttribPointer(location, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(GpuVertex),
                             reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, false, offsetof(GpuVertex, position));
    attribute(1, 3, GL_FLOAT, false, offsetof(GpuVertex, normal));
    attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, colour));
    attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, baked));
    attribute(4, 2, GL_FLOAT, false, offsetof(GpuVertex, uv));
    attribute(5, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, material));
    // The stride is the whole GpuVertex for either sort of mesh; one without a skin leaves these
    // two attributes off.
    if (mesh.skinned) {
      gl.EnableVertexAttribArray(6);
      // The variant for integers: bone numbers must reach the shader as whole numbers, where the
      // ordinary call would turn them into floats.
      gl.VertexAttribIPointer(6, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, bones)));
      attribute(7, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, weights));
    }
    gl.BindVertexArray(0);
    const std::uint32_t id = next_mesh++;
    meshes.emplace(id, mesh);
    return {id};
  }

  // ---- drawing

  void SetLook(ShaderProgram& program, const Look& look, const glm::vec3& eye, const glm::mat4& view_proj) {
    // Uniforms go to the program in use, so this comes before any of them. They stay with the
    // program afterwards, which is why one call a view is enough for each program.
    gl.UseProgram(program.Id());
    const auto vec3 = [&](const char* name, const glm::vec3& v) {
      gl.Uniform3fv(program.Location(name), 1, glm::value_ptr(v));
    };
    gl.UniformMatrix4fv(program.Location("u_view_proj"), 1, GL_FALSE, glm::value_ptr(view_proj));
    vec3("u_eye", eye);
    vec3("u_fill_below", look.fill_below);
    vec3("u_fill_above", look.fill_above);
    vec3("u_key_direction", glm::normalize(look.key_direction));
    vec3("u_key_colour", look.key_colour);
    vec3("u_pool_centre", look.pool_centre);
    // Handed over as a reciprocal so the shader can multiply: a radius of 4 becomes 0.25. The
    // lower bound keeps a radius of zero from dividing by zero.
    vec3("u_pool_scale", 1.0f / glm::max(look.pool_radius, glm::vec3(1e-3f)));
    vec3("u_lamp_position", look.lamp_position);
    // A negative intensity would take light away; it counts as off.
    vec3("u_lamp_colour", look.lamp_colour * std::max(look.lamp_intensity, 0.0f));
    vec3("u_rim_direction", glm::normalize(look.rim_direction));
    vec3("u_rim_colour", look.rim_colour);
    vec3("u_vignette", look.vignette);
    // The same clamp as in DrawMeshes, so the number of lights sent equals the number that the
    // program was built for.
    const int points = std::clamp(look.point_count, 0, Look::kMaxPointLights);
    std::array<glm::vec4, Look::kMaxPointLights> positions{};
    std::array<glm::vec3, Look::kMaxPointLights> colours{};
    for (int i = 0; i < points; ++i) {
      const float radius = std::max(look.points[i].radius, 1e-3f);
      // The fourth component is one over the squared radius, 0.04 for a radius of 5. It can be
      // multiplied by a squared distance, with no square root.
      positions[i] = glm::vec4(look.points[i].position, 1.0f / (radius * radius));
      colours[i] = look.points[i].colour;
    }
    // The program without point lights is given no light arrays at all.
    if (points > 0) {
      gl.Uniform4fv(program.Location("u_point_position[0]"), points, glm::value_ptr(positions[0]));
      gl.Uniform3fv(program.Location("u_point_colour[0]"), points, glm::value_ptr(colours[0]));
    }
    // Texture unit 0, where SetDraw binds the picture.
    gl.Uniform1i(program.Location("u_albedo"), 0);
  }

  // One part waiting to be drawn. It points into the frame and into the mesh map, so it must not
  // outlive the DrawMeshes call that made it, and no mesh may be released meanwhile.
  struct PartDraw {
    const MeshDraw* draw;
    const GpuMesh* mesh;
    const GpuPart* part;
    int program;
    float depth;  // of the centre
    float back;   // of the far side of the bounds
  };

  // Collects the parts that this view can see, sorts them, and draws the opaque ones before the
  // translucent ones. It expects the framebuffer and viewport to be set already, and leaves depth
  // writes on and culling off for what follows.
  void DrawMeshes(const Frame& frame, const View& camera, const glm::mat4& view_proj) {
    const Frustum frustum(view_proj);
    std::vector<PartDraw> opaque;
    std::vector<PartDraw> translucent;
    for (const MeshDraw& draw : frame.meshes) {
      if (!OnLayer(camera.layer_mask, draw.layer)) continue;
      const auto it = meshes.find(draw.mesh.value);
      // A draw whose mesh has been released is skipped without a message.
      if (it == meshes.end()) continue;
      const GpuMesh& mesh = it->second;
      const glm::vec3 centre = glm::vec3(draw.transform * glm::vec4(glm::vec3(mesh.bounds), 1));
      // The longest axis of the transform gives a sphere that still encloses the mesh when it is
      // stretched unevenly: scales of 1, 3 and 2 turn a radius of 0.5 into 1.5.
      const float scale =
          std::max({glm::length(glm::vec3(draw.transform[0])), glm::length(glm::vec3(draw.transform[1])),
                    glm::length(glm::vec3(draw.transform[2]))});
      // Skinned meshes can reach past their bind pose; they are never culled here.
      if (!mesh.skinned && !frustum.Touches(centre, mesh.bounds.w * scale)) continue;
      // Distance along the view direction, not from the eye, so objects in a plane facing the
      // camera compare as equal.
      const float depth = glm::dot(centre - camera.position, camera.Forward());
      // A draw that is see-through as a whole sends its opaque parts to the translucent list too,
      // since they now have to blend with what is behind them.
      const bool faded =
          draw.material.Colour("tint", glm::vec4(1)).a < 1.0f || draw.material.Float("albedo_alpha", 0) > 0;
      // Asking for the texture here also uploads it when needed. A missing or empty picture gives
      // white and selects the cheaper program.
      const bool textured = Texture(draw.material.Texture("albedo")).first != white;
      for (const GpuPart& part : mesh.parts) {
        if (part.part.index_count == 0) continue;
        // The bits must match the order described at `lit`. A skinned, textured part without gloss
        // that is lit a pixel at a time gives 8 + 2 + 1 = 11.
        const int program = (part.two_bones ? 16 : 0) + (textured ? 8 : 0) + (part.glossy ? 4 : 0) +
                            (part.part.shading == Shading::kPerPixel ? 2 : 0) + (mesh.skinned ? 1 : 0);
        (part.translucent || faded ? translucent : opaque)
            .push_back({&draw, &mesh, &part, program, depth, depth + mesh.bounds.w * scale});
      }
    }
    // What is lit once a vertex comes first, then what is lit a pixel at a time, each nearest
    // first by the far side of its bounds: floors and walls, however near their middles, go last,
    // so that the depth test spares their costly fragments wherever something stands before them.
    std::stable_sort(opaque.begin(), opaque.end(), [](const PartDraw& a, const PartDraw& b) {
      // Bit 2 is the one for lighting a pixel at a time, so these are 0 or 2 and the cheaper kind
      // sorts first. A crate at depth 5 with radius 1 ends at 6 and is drawn before a floor at
      // depth 4 with radius 20, which ends at 24.
      const int a_kind = a.program & 2, b_kind = b.program & 2;
      return a_kind != b_kind ? a_kind < b_kind : a.back < b.back;
    });
    // Farthest first, as blending needs what lies behind to be there already. The sort is stable,
    // so parts of one mesh, which share a depth, keep the order that Upload gave them.
    std::stable_sort(translucent.begin(), translucent.end(),
                     [](const PartDraw& a, const PartDraw& b) { return a.depth > b.depth; });

    // Programs that already have this view's look. It serves both passes, so the translucent one
    // does not send the same uniforms again.
    std::array<bool, 32> ready{};
    const int point_lights = std::clamp(frame.look.point_count, 0, Look::kMaxPointLights);
    const auto draw_parts = [&](const std::vector<PartDraw>& parts) {
      int current = -1;
      const MeshDraw* current_draw = nullptr;
      for (const PartDraw& p : parts) {
        ShaderProgram* built = LitProgram(p.program, point_lights);
        // LitProgram has logged the failure; the part stays undrawn and the rest of the frame goes
        // on.
        if (built == nullptr) continue;
        ShaderProgram& program = *built;
        if (!ready[p.program]) {
          SetLook(program, frame.look, camera.position, view_proj);
          ready[p.program] = true;
          current = p.program;
          // The transform, tint and other values of a draw are uniforms of a single program. After
          // a change of program they must be sent again, even when the mesh stays the same.
          current_draw = nullptr;
        } else if (current != p.program) {
          gl.UseProgram(program.Id());
          current = p.program;
          current_draw = nullptr;
        }
        // Neighbouring parts of one draw under one program share their uniforms and vertex array,
        // so those are set once.
        if (current_draw != p.draw) {
          SetDraw(program, *p.draw, *p.mesh);
          current_draw = p.draw;
        }
        // The last argument is a byte offset into the element buffer: first index 30 starts at
        // byte 120.
        gl.DrawElements(GL_TRIANGLES, GLsizei(p.part->part.index_count), GL_UNSIGNED_INT,
                        reinterpret_cast<void*>(size_t(p.part->part.first_index) * 4));
        stats.draw_calls++;
        stats.triangles += p.part->part.index_count / 3;
      }
    };
    gl.Enable(GL_DEPTH_TEST);
    // Surfaces at an equal depth pass, so a later draw at the same place replaces the earlier one.
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.FrontFace(GL_CCW);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    draw_parts(opaque);
    gl.Enable(GL_BLEND);
    // Colours come premultiplied by their alpha, so the source is added as it is and only the
    // background is scaled.
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent parts are still tested against opaque ones but write no depth, so one does not
    // cut away another that is drawn after it.
    gl.DepthMask(GL_FALSE);
    draw_parts(translucent);
    // Switched on again because clearing the depth buffer obeys this mask as well.
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_CULL_FACE);
    gl.BindVertexArray(0);
  }

  // Expects `program` to be in use already. It ends with the mesh's vertex array bound, which the
  // draw call that follows needs.
  void SetDraw(ShaderProgram& program, const MeshDraw& draw, const GpuMesh& mesh) {
    // Normals need the inverse transpose to stay at right angles to a surface that is stretched
    // unevenly: a stretch by 2 along x scales a normal's x by 0.5. The shader is left to normalise
    // the length. A transform that flattens the mesh has no inverse.
    const glm::mat4 normal_matrix = glm::mat4(glm::transpose(glm::inverse(glm::mat3(draw.transform))));
    gl.UniformMatrix4fv(program.Location("u_model"), 1, GL_FALSE, glm::value_ptr(draw.transform));
    gl.UniformMatrix4fv(program.Location("u_normal_matrix"), 1, GL_FALSE, glm::value_ptr(normal_matrix));
    const glm::vec4 tint = draw.material.Colour("tint", glm::vec4(1));
    gl.Uniform4fv(program.Location("u_tint"), 1, glm::value_ptr(tint));
    gl.Uniform1f(program.Location("u_emission"), draw.material.Float("emission", 0));
    gl.Uniform1f(program.Location("u_gloss"), draw.material.Float("gloss", 1));
    gl.Uniform1f(program.Location("u_albedo_alpha"), draw.material.Float("albedo_alpha", 0));
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, Texture(draw.material.Texture("albedo")).first);
    if (mesh.skinned) {
      BoneRows rows;
      for (size_t bone = 0; bone < size_t(MeshData::kMaxBones); ++bone) {
        // A skeleton shorter than the palette is filled up with identity matrices, so bones
        // without a pose stay where they were bound and no earlier mesh's bones show through.
        const glm::mat4 m = bone < draw.bones.size() ? draw.bones[bone] : glm::mat4(1);
        // The bottom row of an affine matrix is 0, 0, 0, 1 and need not be sent: three rows of 16
        // bytes make 48 bytes a bone instead of 64.
        for (int row = 0; row < 3; ++row) rows[bone * 3 + size_t(row)] = glm::row(m, row);
      }
      gl.BindBuffer(GL_UNIFORM_BUFFER, bones_buffer);
      gl.BufferSubData(GL_UNIFORM_BUFFER, 0, sizeof rows, rows.data());
      gl.BindBufferBase(GL_UNIFORM_BUFFER, 0, bones_buffer);
    }
    gl.BindVertexArray(mesh.vao);
  }

  // ---- quads: sprites, lines and the 2D layer, streamed in batches of one texture and blend

  void BeginQuads(const glm::mat4& view_proj, bool mipmapped) {
    // Starts a pass of quads under one projection. Both programs get the matrix, since FlushQuads
    // picks between them batch by batch. The quad program is left in use with its projection set,
    // and DrawTriangles builds on that. Depth writes go off here, and the caller turns them on
    // again.
    quads.clear();
    quads_mipmapped = mipmapped;
    gl.UseProgram(plain_quad.Id());
    gl.UniformMatrix4fv(plain_quad.Location("u_view_proj"), 1, GL_FALSE, glm::value_ptr(view_proj));
    gl.UseProgram(quad.Id());
    gl.UniformMatrix4fv(quad.Location("u_view_proj"), 1, GL_FALSE, glm::value_ptr(view_proj));
    gl.Uniform1i(quad.Location("u_texture"), 0);
    gl.BindVertexArray(quad_vao);
    gl.Enable(GL_BLEND);
    gl.DepthMask(GL_FALSE);
  }

  // Draws the waiting quads with the batch state and empties the list. It needs the vertex array
  // that BeginQuads bound. With nothing waiting it changes no GL state, so callers may flush
  // freely.
  void FlushQuads() {
    if (quads.empty()) return;
    switch (batch_blend) {
      case Blend::kAlpha:
        // Half-covering red arrives as (0.5, 0, 0, 0.5); over white it gives (1, 0.5, 0.5).
        gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case Blend::kAdditive:
        gl.BlendFunc(GL_ONE, GL_ONE);
        break;
      case Blend::kScreen:
        // Brightens without passing 1: 0.5 over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
        gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
      // Shadows darken colour only; the picture stays opaque.
      case Blend::kDarken:
        // The colour behind is multiplied by one minus the source colour, so 0.25 leaves three
        // quarters of it. Its alpha is kept.
        gl.BlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
        break;
    }
    if (batch_depth_test) {
      gl.Enable(GL_DEPTH_TEST);
    } else {
      gl.Disable(GL_DEPTH_TEST);
    }
    gl.UseProgram((batch_texture == white ? plain_quad : quad).Id());
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, batch_texture);
    gl.BindBuffer(GL_ARRAY_BUFFER, quad_buffers[0]);
    gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(QuadVertex)), quads.data(),
                  GL_STREAM_DRAW);
    // Four corners make two triangles: 12 waiting vertices are three quads and 18 indices, read
    // from the start of the fixed index buffer.
    gl.DrawElements(GL_TRIANGLES, GLsizei(quads.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    stats.draw_calls++;
    quads.clear();
  }

  // Corners counter-clockwise from the bottom left; uv_rect's v0 is the picture's top.
  void AddQuad(const std::array<glm::vec3, 4>& corners, glm::vec4 uv_rect, const glm::vec4& colour,
               const TextureRef& texture, Blend blend, bool depth_test) {
    // The lookup may upload or bind a texture. That does not disturb the batch, since FlushQuads
    // binds its own.
    const auto [gl_texture, bottom_up] = Texture(texture, quads_mipmapped);
    // Quads are gathered while the state stays the same and the indices suffice. After a flush the
    // new state is taken over, and the quad below becomes the first of the next batch.
    if (gl_texture != batch_texture || blend != batch_blend || depth_test != batch_depth_test ||
        quads.size() >= size_t(kMaxQuadsPerBatch) * 4) {
      FlushQuads();
      batch_texture = gl_texture;
      batch_blend = blend;
      batch_depth_test = depth_test;
    }
    // A render texture has its bottom row first, so v runs the other way: the full rectangle 0, 0,
    // 1, 1 becomes 0, 1, 1, 0 and the picture stands upright.
    if (bottom_up) uv_rect = {uv_rect.x, 1 - uv_rect.y, uv_rect.z, 1 - uv_rect.w};
    quads.push_back({corners[0], {uv_rect.x, uv_rect.w}, colour});
    quads.push_back({corners[1], {uv_rect.z, uv_rect.w}, colour});
    quads.push_back({corners[2], {uv_rect.z, uv_rect.y}, colour});
    quads.push_back({corners[3], {uv_rect.x, uv_rect.y}, colour});
  }

  void DrawSprites(const Frame& frame, const View& camera, const glm::mat4& view_proj) {
    const glm::vec3 right = camera.orientation * glm::vec3(1, 0, 0);
    const glm::vec3 up = camera.orientation * glm::vec3(0, 1, 0);
    const glm::vec3 forward = camera.Forward();
    // Leads from clip space back to the world; only full-view sprites use it.
    const glm::mat4 to_world = glm::inverse(view_proj);
    BeginQuads(view_proj, true);
    for (const Sprite& s : frame.sprites) {
      // A clear sprite changes nothing in any blend (the quad's colour is premultiplied), but a
      // full-view one, such as the darkness by day, would still be shaded over every pixel.
      if (!OnLayer(camera.layer_mask, s.layer) || s.colour.a <= 0) continue;
      glm::vec3 u = s.axis_u;
      glm::vec3 v = s.axis_v;
      glm::vec3 centre = s.position;
      // The other facings supply half-axes of their own in u and v. One that faces the camera gets
      // them from the camera's right and up, turned by its rotation: a quarter turn points u
      // upward and v to the left.
      if (s.facing == Sprite::Facing::kCamera) {
        const float c = std::cos(s.rotation);
        const float n = std::sin(s.rotation);
        u = (right * c + up * n) * (s.size.x * 0.5f);
        v = (up * c - right * n) * (s.size.y * 0.5f);
      } else if (s.facing == Sprite::Facing::kFullView) {
        // Corners of the near plane, taken back into the world through the view.
        const auto corner = [&](float x, float y) {
          // Just inside the near plane at -1, so rounding cannot clip it away. The division by w
          // undoes the perspective. Depth testing is off for this quad, or anything close to the
          // eye might hide it.
          const glm::vec4 p = to_world * glm::vec4(x, y, -0.999f, 1);
          return glm::vec3(p) / p.w;
        };
        AddQuad({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, s.uv_rect, s.colour, s.texture,
                s.blend, false);
        continue;
      }
      AddQuad({centre - u - v, centre + u - v, centre + u + v, centre - u + v}, s.uv_rect, s.colour,
              s.texture, s.blend, s.depth_test);
    }
    for (const Line& line : frame.lines) {
      if (!OnLayer(camera.layer_mask, line.layer) || line.colour.a <= 0) continue;
      const glm::vec3 along = line.to - line.from;
      // An orthographic camera looks the same way everywhere; a perspective one looks at a line
      // along the ray to its middle.
      const glm::vec3 toward = camera.projection == View::Projection::kOrthographic
                                   ? forward
                                   : (line.from + line.to) * 0.5f - camera.position;
      // The side vector is at right angles to both the line and the view, so the strip turns its
      // flat face to the camera.
      glm::vec3 side = glm::cross(along, toward);
      const float length = glm::length(side);
      // The cross product vanishes for a line without length or one seen end on; dividing by it
      // below would give no usable corners.
      if (length < 1e-9f) continue;
      // Scaled to half the width, since it is applied on both sides: a width of 0.1 moves each
      // edge by 0.05.
      side *= line.width * 0.5f / length;
      AddQuad({line.from - side, line.to - side, line.to + side, line.from + side}, {0, 0, 1, 1}, line.colour,
              TextureRef{}, line.blend, true);
    }
    // Whatever is still waiting must go out before the view's matrix and target change.
    FlushQuads();
    gl.DepthMask(GL_TRUE);
  }

  void DrawOverlay(const Overlay& overlay, glm::ivec2 target_size) {
    const glm::vec2 screen(context.Width(), context.Height());
    // The 2D layer is laid out in units of the context's size, while a capture may have another. A
    // 1920x1080 capture from a 960x540 context has a scale of 2. The projection covers this for
    // corners; scissor rectangles, which count target pixels, need it applied by hand.
    const glm::vec2 scale = glm::vec2(target_size) / screen;
    gl.Viewport(0, 0, target_size.x, target_size.y);
    gl.Disable(GL_DEPTH_TEST);
    // The origin is the bottom left, with y upward. No smaller copies are asked for here.
    BeginQuads(glm::orthoLH_NO(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f), false);
    const auto rect_corners = [](glm::vec4 r) {
      return std::array<glm::vec3, 4>{glm::vec3(r.x, r.y, 0), glm::vec3(r.x + r.z, r.y, 0),
                                      glm::vec3(r.x + r.z, r.y + r.w, 0), glm::vec3(r.x, r.y + r.w, 0)};
    };
    // A turned quad keeps its batch: only its corners move.
    const auto quad_corners = [&rect_corners](const OverlayQuad& q) {
      std::array<glm::vec3, 4> corners = rect_corners(q.rect);
      if (q.turn == 0) return corners;
      const float radians = glm::radians(q.turn);
      const float c = std::cos(radians), s = std::sin(radians);
      for (glm::vec3& corner : corners) {
        // Turns counter-clockwise about the pivot: at 90 degrees, a corner 10 to the right of it
        // moves to 10 above it.
        const glm::vec2 d = glm::vec2(corner) - q.pivot;
        corner = glm::vec3(q.pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y), 0);
      }
      return corners;
    };
    if (!std::holds_alternative<std::monostate>(overlay.full_screen)) {
      // Clearing obeys the scissor rectangle, so it must be off for the black to reach the whole
      // target.
      gl.Disable(GL_SCISSOR_TEST);
      gl.ClearColor(0, 0, 0, 1);
      gl.Clear(GL_COLOR_BUFFER_BIT);
      // The film covers the whole screen: it is scaled until both sides fill it, and the overflow
      // of the longer side is cropped evenly from both edges, so no aspect shows bars.
      const float aspect = std::max(overlay.full_screen_aspect, 1e-3f);
      const float screen_aspect = screen.x / std::max(screen.y, 1.0f);
      glm::vec4 uv(0, 0, 1, 1);
      // A 2:1 film on a 16:9 screen shows 1.778 / 2 = 0.889 of its width, u from 0.056 to 0.944. A
      // 4:3 film there takes the other branch and shows 0.75 of its height, v from 0.125 to 0.875.
      if (aspect > screen_aspect) {
        const float shown = screen_aspect / aspect;
        uv = {(1 - shown) * 0.5f, 0, (1 + shown) * 0.5f, 1};
      } else {
        const float shown = aspect / screen_aspect;
        uv = {0, (1 - shown) * 0.5f, 1, (1 + shown) * 0.5f};
      }
      AddQuad(rect_corners({0, 0, screen.x, screen.y}), uv, glm::vec4(1), overlay.full_screen, Blend::kAlpha,
              false);
      FlushQuads();
    }
    for (const OverlayQuad& q : overlay.quads) {
      if (q.clip) {
        // The scissor is GL state and not part of the batch, so quads that came before must be
        // drawn without it, and this one before it is switched off. Each clipped quad thus costs a
        // draw of its own.
        FlushQuads();
        gl.Enable(GL_SCISSOR_TEST);
        const glm::vec4 clip = glm::vec4(*q.clip) * glm::vec4(scale, scale);
        gl.Scissor(GLint(std::floor(clip.x)), GLint(std::floor(clip.y)), GLsizei(std::ceil(clip.z)),
                   GLsizei(std::ceil(clip.w)));
        AddQuad(quad_corners(q), q.uv_rect, q.colour, q.texture, Blend::kAlpha, false);
        FlushQuads();
        gl.Disable(GL_SCISSOR_TEST);
        continue;
      }
      AddQuad(quad_corners(q), q.uv_rect, q.colour, q.texture, Blend::kAlpha, false);
    }
    FlushQuads();
    // While a film is shown the triangles are left out; the quads above are still drawn over it.
    if (std::holds_alternative<std::monostate>(overlay.full_screen)) DrawTriangles(overlay.triangles, scale);
    gl.DepthMask(GL_TRUE);
  }

  // Expects the quad program set up with the 2D layer's projection.
  void DrawTriangles(const OverlayTriangles& triangles, glm::vec2 scale) {
    if (triangles.Empty()) return;
    gl.UseProgram(quad.Id());
    // This vertex array brings its own element buffer, so the second BufferData below fills
    // triangle_buffers[1] and leaves the fixed indices of the quads alone.
    gl.BindVertexArray(triangle_vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, triangle_buffers[0]);
    gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles.vertices.size() * sizeof(OverlayVertex)),
                  triangles.vertices.data(), GL_STREAM_DRAW);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(triangles.indices.size() * sizeof(std::uint32_t)),
                  triangles.indices.data(), GL_STREAM_DRAW);
    // Set again here, because without quads FlushQuads has not run and an earlier blend would
    // still be in force. Blending itself was enabled by BeginQuads.
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.ActiveTexture(GL_TEXTURE0);
    for (const OverlayTriangleRun& run : triangles.runs) {
      const std::size_t end = std::size_t(run.first_index) + run.index_count;
      // A run that reaches beyond the index list is skipped, since GL would read outside the
      // buffer. The sum is made in size_t so that two large 32-bit values do not wrap where that
      // type is wider.
      if (run.index_count == 0 || end > triangles.indices.size()) continue;
      if (run.clip) {
        const glm::vec4 clip = glm::vec4(*run.clip) * glm::vec4(scale, scale);
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(GLint(std::floor(clip.x)), GLint(std::floor(clip.y)), GLsizei(std::ceil(clip.z)),
                   GLsizei(std::ceil(clip.w)));
      } else {
        gl.Disable(GL_SCISSOR_TEST);
      }
      gl.BindTexture(GL_TEXTURE_2D, run.texture ? ImageTexture(*run.texture, false) : white);
      gl.DrawElements(GL_TRIANGLES, GLsizei(run.index_count), GL_UNSIGNED_INT,
                      reinterpret_cast<void*>(std::size_t(run.first_index) * sizeof(std::uint32_t)));
      stats.draw_calls++;
    }
    // The last run may have left its clip on, which would limit later clears and copies.
    gl.Disable(GL_SCISSOR_TEST);
    gl.BindVertexArray(0);
  }

  // ---- frames

  void DrawFrame(const Frame& frame, GLuint screen_framebuffer, glm::ivec2 screen_size) {
    // Counts begin anew with each frame, whether it goes to the screen or into a capture.
    // Triangles are counted for meshes alone.
    stats = {};
    SweepImages();
    std::vector<const View*> cameras;
    for (const View& camera : frame.views) cameras.push_back(&camera);
    // Views of equal depth keep their order in the frame. One that fills a render texture must
    // come before a view that shows it, or that view shows the texture's earlier content.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const View* a, const View* b) { return a->depth < b->depth; });
    for (const View* camera : cameras) {
      GLuint framebuffer = screen_framebuffer;
      glm::ivec2 size = screen_size;
      if (camera->target.value != 0) {
        const auto it = targets.find(camera->target.value);
        // A view whose target has been released is skipped; drawing it to the screen instead would
        // cover the picture.
        if (it == targets.end()) continue;
        framebuffer = it->second.framebuffer;
        size = {it->second.width, it->second.height};
      }
      gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      const glm::ivec4 rect = camera->PixelViewport(size);
      gl.Viewport(rect.x, rect.y, rect.z, rect.w);
      if (camera->clear != View::Clear::kNothing) {
        // Clearing ignores the viewport. Without the scissor, a view that covers a corner of the
        // screen would wipe the others.
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(rect.x, rect.y, rect.z, rect.w);
        // The masks apply to clearing too, so both are opened first.
        gl.DepthMask(GL_TRUE);
        gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        GLbitfield bits = GL_DEPTH_BUFFER_BIT;
        if (camera->clear == View::Clear::kColourAndDepth) {
          const glm::vec4& c = camera->clear_colour;
          gl.ClearColor(c.r, c.g, c.b, c.a);
          bits |= GL_COLOR_BUFFER_BIT;
        }
        gl.Clear(bits);
        gl.Disable(GL_SCISSOR_TEST);
      }
      // The aspect comes from the view's own rectangle, so a view over the left half of a 1600x900
      // screen is projected for 800 by 900.
      const glm::mat4 view_proj =
          camera->ProjectionMatrix(float(rect.z) / float(rect.w)) * camera->ViewMatrix();
      DrawMeshes(frame, *camera, view_proj);
      DrawSprites(frame, *camera, view_proj);
    }
    // The last view may have drawn into a render texture; the 2D layer belongs to the screen or
    // capture.
    gl.BindFramebuffer(GL_FRAMEBUFFER, screen_framebuffer);
    if (!frame.overlay.quads.empty() || !frame.overlay.triangles.Empty() ||
        !std::holds_alternative<std::monostate>(frame.overlay.full_screen)) {
      DrawOverlay(frame.overlay, screen_size);
    }
  }

  // Makes the capture buffer fit the request, reusing the one at hand when size and sampling
  // agree. On failure nothing is kept and the caller must not draw. On success the binding is left
  // open, as DrawFrame binds what it needs.
  bool PrepareCapture(int width, int height, bool multisample) {
    if (capture.framebuffer != 0 && capture.width == width && capture.height == height &&
        capture.multisample == multisample) {
      return true;
    }
    FreeCapture();
    GLint max_samples = 0;
    gl.GetIntegerv(GL_MAX_SAMPLES, &max_samples);
    // A driver that offers 2 samples gives 2 instead of 4. Zero makes the storage calls below
    // allocate plain buffers.
    const GLsizei samples = multisample ? std::min<GLint>(kMsaaSamples, max_samples) : 0;
    capture.width = width;
    capture.height = height;
    capture.multisample = multisample;
    gl.GenRenderbuffers(3, capture.renderbuffers);
    gl.GenFramebuffers(1, &capture.framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, capture.framebuffer);
    gl.BindRenderbuffer(GL_RENDERBUFFER, capture.renderbuffers[0]);
    gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                               capture.renderbuffers[0]);
    gl.BindRenderbuffer(GL_RENDERBUFFER, capture.renderbuffers[1]);
    gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                               capture.renderbuffers[1]);
    bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    capture.resolve = capture.framebuffer;
    // The pixels of a multisampled framebuffer cannot be read directly, so a second one with a
    // single sample is made to receive them.
    if (samples > 0) {
      gl.GenFramebuffers(1, &capture.resolve);
      gl.BindFramebuffer(GL_FRAMEBUFFER, capture.resolve);
      gl.BindRenderbuffer(GL_RENDERBUFFER, capture.renderbuffers[2]);
      gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
      gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                 capture.renderbuffers[2]);
      complete = complete && gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!complete) {
      Log::Error(fmt::format("renderer: no {}x{} capture buffer", width, height));
      // Takes down the half-made buffer, so the next request does not find its size recorded and
      // use it.
      FreeCapture();
    }
    return complete;
  }

  // Reads the bound read framebuffer into an image, top row first.
  Image ReadPixels(GLuint framebuffer, int width, int height) {
    Image image(width, height);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    // Read bottom-up straight into the picture, then turned upright in place.
    std::uint8_t* out = image.MutableData();
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    const size_t stride = size_t(width) * 4;
    std::vector<std::uint8_t> row(stride);
    // GL delivers the bottom row first. Rows are swapped in pairs from the outside in: with five
    // rows, 0 and 4 then 1 and 3 change places, and the middle one stays.
    for (int y = 0; y < height / 2; ++y) {
      std::uint8_t* top = out + size_t(y) * stride;
      std::uint8_t* bottom = out + size_t(height - 1 - y) * stride;
      std::memcpy(row.data(), top, stride);
      std::memcpy(top, bottom, stride);
      std::memcpy(bottom, row.data(), stride);
    }
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
  }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(platform::GraphicsContext& context) {
  // Loading functions and building programs both need the context to be current.
  context.MakeCurrent();
  auto impl = std::make_unique<Impl>(context);
  if (!impl->Init()) {
    Log::Error("renderer: cannot start on this graphics context");
    // Dropping `impl` here also deletes whatever Init had made before it failed.
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

MeshId Renderer::Upload(const MeshData& mesh) { return impl_->Upload(mesh); }

void Renderer::Release(MeshId mesh) {
  const auto it = impl_->meshes.find(mesh.value);
  // An unknown id, or one released before, is ignored.
  if (it == impl_->meshes.end()) return;
  impl_->FreeMesh(it->second);
  impl_->meshes.erase(it);
}

RenderTargetId Renderer::CreateRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Gl& gl = impl_->gl;
  RenderTarget target;
  target.width = width;
  target.height = height;
  gl.GenTextures(1, &target.texture);
  gl.BindTexture(GL_TEXTURE_2D, target.texture);
  // No pixels are supplied: the content is undefined until a view has drawn into it.
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl.GenRenderbuffers(1, &target.depth);
  gl.BindRenderbuffer(GL_RENDERBUFFER, target.depth);
  gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  gl.GenFramebuffers(1, &target.framebuffer);
  gl.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
  gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // The new framebuffer was bound to attach its parts; later work expects the screen's again, on
  // failure too.
  gl.BindFramebuffer(GL_FRAMEBUFFER, impl_->context.ScreenFramebuffer());
  if (!complete) {
    Log::Error(fmt::format("renderer: no {}x{} render texture", width, height));
    impl_->FreeTarget(target);
    return {};
  }
  const std::uint32_t id = impl_->next_target++;
  impl_->targets.emplace(id, target);
  return {id};
}

void Renderer::Release(RenderTargetId target) {
  const auto it = impl_->targets.find(target.value);
  if (it == impl_->targets.end()) return;
  impl_->FreeTarget(it->second);
  impl_->targets.erase(it);
}

// Gives the picture as last drawn, or an empty image for an unknown id.
Image Renderer::ReadBack(RenderTargetId target) {
  const auto it = impl_->targets.find(target.value);
  if (it == impl_->targets.end()) return {};
  return impl_->ReadPixels(it->second.framebuffer, it->second.width, it->second.height);
}

void Renderer::Render(const Frame& frame) {
  Impl& r = *impl_;
  // The screen starts black: what no camera covers (all of it in a scene without one, such as
  // the boot scene) never shows the buffer's old or undefined content.
  r.gl.BindFramebuffer(GL_FRAMEBUFFER, r.context.ScreenFramebuffer());
  r.gl.Viewport(0, 0, r.context.Width(), r.context.Height());
  // Clearing obeys the scissor and the masks, whatever state they were left in.
  r.gl.Disable(GL_SCISSOR_TEST);
  r.gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  r.gl.DepthMask(GL_TRUE);
  r.gl.ClearColor(0, 0, 0, 1);
  r.gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  r.DrawFrame(frame, r.context.ScreenFramebuffer(), {r.context.Width(), r.context.Height()});
}

Image Renderer::Capture(const Frame& frame, int width, int height, bool multisample) {
  Impl& r = *impl_;
  // A plain picture of the context's own size is drawn in the context's framebuffer: a second
  // one of that size would cost a colour and a depth buffer more.
  if (!multisample && width == r.context.Width() && height == r.context.Height()) {
    // A buffer kept from an earlier capture is not needed for this one, so its memory is given
    // back.
    r.FreeCapture();
    r.DrawFrame(frame, r.context.ScreenFramebuffer(), {width, height});
    // The pixels are read straight after drawing, while the framebuffer still holds this frame.
    Image image = r.ReadPixels(r.context.ScreenFramebuffer(), width, height);
    r.gl.BindFramebuffer(GL_FRAMEBUFFER, r.context.ScreenFramebuffer());
    return image;
  }
  if (width <= 0 || height <= 0 || !r.PrepareCapture(width, height, multisample)) return {};
  r.DrawFrame(frame, r.capture.framebuffer, {width, height});
  if (r.capture.resolve != r.capture.framebuffer) {
    r.gl.BindFramebuffer(GL_READ_FRAMEBUFFER, r.capture.framebuffer);
    r.gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, r.capture.resolve);
    // Averages the samples into the plain framebuffer. When the source is multisampled both
    // rectangles must have the same size. Only colour is copied, since depth is not read back.
    r.gl.BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  Image image = r.ReadPixels(r.capture.resolve, width, height);
  r.gl.BindFramebuffer(GL_FRAMEBUFFER, r.context.ScreenFramebuffer());
  return image;
}

// A reference to the live counters: the next Render or Capture overwrites what it shows.
const Renderer::Stats& Renderer::LastStats() const { return impl_->stats; }

}  // namespace engine
