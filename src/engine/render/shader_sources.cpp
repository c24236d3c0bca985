/*
 * Builds the GLSL text of the lit and quad programs by joining a header, a block of defines and
 * shared pieces of source. The defines choose the variant: where light is worked out, how many
 * point lights there are, and whether bones, highlights or a picture take part. With per_pixel the
 * light piece goes into the fragment source, otherwise into the vertex source, and never into
 * both. The order of the pieces matters, because the defines must stand before the code that tests
 * them and functions before the main that calls them. The two stages of a program must be asked
 * for with the same per_pixel.
 */
#include "engine/render/shader_sources.h"

#include <string_view>

namespace engine {
namespace {

// GLSL ES wants the version directive ahead of everything else, so each source starts with this
// and the defines follow. The fragment stage has no default precision for floats, so without the
// second line fragment sources would not compile.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// The light of the look. Works on the squared colour and returns to display terms at the end.
constexpr std::string_view kLight = R"(
uniform vec3 u_eye;
uniform vec3 u_fill_below, u_fill_above;
uniform vec3 u_key_direction, u_key_colour;
// Reciprocals come in as uniforms: a software rasteriser divides lane by lane, for every
// fragment, what the program would otherwise divide by.
uniform vec3 u_pool_centre, u_pool_scale;  // scale: 1 / radius per axis
uniform vec3 u_lamp_position, u_lamp_colour;
uniform vec3 u_rim_direction, u_rim_colour;
// A program is built for each number of point lights, POINT_LIGHTS: a software rasteriser works
// out every light a program names, there or not, for every pixel, so unused slots would cost as
// much as lit ones.
#if POINT_LIGHTS > 0
uniform vec4 u_point_position[POINT_LIGHTS];  // xyz, 1 / radius squared
uniform vec3 u_point_colour[POINT_LIGHTS];
#endif

#define POINT_LIGHT(i)                                                                             \
  {                                                                                                \
    vec3 to_point = u_point_position[i].xyz - p;                                                   \
    float falloff = dot(to_point, to_point) * u_point_position[i].w;                               \
    lamp += u_point_colour[i] * Wrapped(dot(n, normalize(to_point)), 0.5) / (1.0 + 3.0 * falloff); \
  }

// Light wrapped past the terminator, so round things stay soft: 0 at `wrap` behind, 1 facing.
float Wrapped(float n_dot_l, float wrap) { return clamp((n_dot_l + wrap) / (1.0 + wrap), 0.0, 1.0); }

// A tight highlight from a half-vector cosine, cheaper than a power.
float Highlight(float c) {
  float h = c / (70.0 - 69.0 * c);
  return h * h;
}

// colour in display terms; baked = occlusion, key share, lamp share; material = gloss, felt, emission.
vec3 LightSurface(vec3 p, vec3 n, vec3 colour, vec3 baked, vec3 material, out vec3 specular, out float grazing) {
  vec3 albedo = colour * colour;
  vec3 to_eye = normalize(u_eye - p);
  grazing = 1.0 - clamp(dot(n, to_eye), 0.0, 1.0);
  // Occlusion darkens toward a deeper shade of the surface's own colour, never toward grey.
  vec3 occlusion = baked.x + (1.0 - baked.x) * albedo * vec3(0.5, 0.33, 0.4);

  vec3 pool_offset = (p - u_pool_centre) * u_pool_scale;
  float pool = 1.0 / (1.0 + dot(pool_offset, pool_offset));
  pool *= pool;
  float key = Wrapped(dot(n, u_key_direction), 0.35);
  key = key * key * (3.0 - 2.0 * key);

  vec3 to_lamp = u_lamp_position - p;
  float lamp_distance2 = dot(to_lamp, to_lamp);
  to_lamp *= inversesqrt(max(lamp_distance2, 1e-6));
  vec3 lamp = u_lamp_colour * Wrapped(dot(n, to_lamp), 0.4) / (1.0 + 0.75 * lamp_distance2) *
              (0.15 + 0.85 * baked.z);
  // Constant indices let every lane read the arrays at once.
#if POINT_LIGHTS > 0
  POINT_LIGHT(0)
#endif
#if POINT_LIGHTS > 1
  POINT_LIGHT(1)
#endif
#if POINT_LIGHTS > 2
  POINT_LIGHT(2)
#endif
#if POINT_LIGHTS > 3
  POINT_LIGHT(3)
#endif

  vec3 fill = mix(u_fill_below, u_fill_above, n.y * 0.5 + 0.5) * occlusion;
  vec3 incoming = fill + (u_key_colour * key * baked.y * pool + lamp) * (0.3 + 0.7 * occlusion);
  vec3 rim = u_rim_colour * clamp(dot(n, u_rim_direction) + 0.25, 0.0, 1.0) * grazing * 2.0;
  vec3 felt = (albedo * 0.8 + 0.2) * grazing * grazing * material.y * baked.x *
              (rim + incoming * 0.35 + lamp * grazing * 1.2);
  vec3 lit = albedo * incoming + felt;

#ifdef GLOSSY
  float key_half = max(dot(n, normalize(u_key_direction + to_eye)), 0.0);
  float lamp_half = max(dot(n, normalize(to_lamp + to_eye)), 0.0);
  specular = material.x * baked.x *
             (vec3(1.0, 0.95, 0.88) * Highlight(key_half) * 0.5 * baked.y + lamp * Highlight(lamp_half) * 0.4);
#else
  // Without gloss the highlights are nothing: their two half-vectors are not worked out.
  specular = vec3(0.0);
#endif
  return sqrt(mix(lit, albedo * 1.5, material.z));
}
)";

// The finish of every lit fragment: a soft shoulder above 0.8 and a violet vignette. The
// vignette's place on screen comes from the clip coordinates interpolated to the fragment, exact
// even where a triangle's corners lie behind the camera (the divide is the fragment's own), and
// cheaper for a software rasteriser than reading the viewport from uniforms.
constexpr std::string_view kFinish = R"(
uniform vec3 u_vignette;
in vec3 v_clip;  // x, y, w
vec3 Finish(vec3 c) {
  vec2 ndc = v_clip.xy / v_clip.z;
  vec3 over = max(c - 0.8, 0.0);
  c = min(c, 0.8) + over / (1.0 + over * 3.6);
  float v = dot(ndc, ndc) * 0.5;
  return c * (1.0 - v * v * u_vignette);
}
)";

// Each bone takes three rows, so bone 5 reads rows 15, 16 and 17, and the 192 rows hold bones 0 to
// 63. The rows are blended by weight first and applied once; their fourth component carries the
// translation, so the weights must sum to 1 or the vertex drifts toward the origin. Emission is
// capped at 1 because LightSurface uses it as a mix factor: 0.7 in the vertex plus 0.5 from the
// uniform gives 1. The centroid outputs are sampled inside the triangle under multisampling, which
// keeps light from being extrapolated past its edges.
constexpr std::string_view kLitVertexMain = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec4 a_baked;
layout(location = 4) in vec2 a_uv;
layout(location = 5) in vec4 a_material;
#ifdef SKINNED
layout(location = 6) in uvec4 a_bones;
layout(location = 7) in vec4 a_weights;
// A bone is affine: its matrix's top three rows, three vec4s. A software rasteriser fetches a
// bone lane by lane, so the row it would only ever read as (0, 0, 0, 1) is left out.
layout(std140) uniform Bones { vec4 u_bone_rows[192]; };
#endif
uniform mat4 u_view_proj;
uniform mat4 u_model;
uniform mat4 u_normal_matrix;
uniform vec4 u_tint;
uniform float u_emission;
uniform float u_gloss;

out vec2 v_uv;
out vec3 v_clip;
#ifdef PER_PIXEL
centroid out vec3 v_position;
centroid out vec3 v_normal;
centroid out vec3 v_colour;
centroid out vec3 v_baked;
flat out vec4 v_material;
#else
centroid out vec3 v_lit;
centroid out float v_alpha;
#endif

void main() {
  vec4 local = vec4(a_position, 1.0);
  vec3 normal = a_normal;
#ifdef SKINNED
  uvec4 row = a_bones * 3u;
  vec4 x = u_bone_rows[row.x] * a_weights.x + u_bone_rows[row.y] * a_weights.y;
  vec4 y = u_bone_rows[row.x + 1u] * a_weights.x + u_bone_rows[row.y + 1u] * a_weights.y;
  vec4 z = u_bone_rows[row.x + 2u] * a_weights.x + u_bone_rows[row.y + 2u] * a_weights.y;
#ifndef TWO_BONES
  x += u_bone_rows[row.z] * a_weights.z + u_bone_rows[row.w] * a_weights.w;
  y += u_bone_rows[row.z + 1u] * a_weights.z + u_bone_rows[row.w + 1u] * a_weights.w;
  z += u_bone_rows[row.z + 2u] * a_weights.z + u_bone_rows[row.w + 2u] * a_weights.w;
#endif
  local = vec4(dot(x, local), dot(y, local), dot(z, local), 1.0);
  normal = vec3(dot(x.xyz, normal), dot(y.xyz, normal), dot(z.xyz, normal));
#endif
  vec3 world = (u_model * local).xyz;
  vec3 n = normalize(mat3(u_normal_matrix) * normal);
  gl_Position = u_view_proj * vec4(world, 1.0);
  v_clip = gl_Position.xyw;
  v_uv = a_uv;
  vec3 colour = a_colour.rgb * u_tint.rgb;
  vec4 material = vec4(a_material.x * u_gloss, a_material.y, min(a_material.z + u_emission, 1.0), a_material.w * u_tint.a);
#ifdef PER_PIXEL
  v_position = world;
  v_normal = n;
  v_colour = colour;
  v_baked = a_baked.xyz;
  v_material = material;
#else
  vec3 specular;
  float grazing;
  v_lit = LightSurface(world, n, colour, a_baked.xyz, material.xyz, specular, grazing) + specular;
  v_alpha = material.w;
#endif
}
)";

// The outputs of the vertex stage are repeated here under the same PER_PIXEL test and must match
// it, or the program does not link. The normal is normalised again because interpolation shortens
// it. Per pixel, the highlight is added after the texel and keeps its own colour; per vertex it is
// already part of v_lit and is tinted by the texel. A material alpha of 0.4 at grazing 0.5 becomes
// 0.4 + 0.25 * 0.9 = 0.625. With u_albedo_alpha at 0 the picture's alpha is ignored, at 1 it
// counts in full. Colour is multiplied by alpha last, after Finish.
constexpr std::string_view kLitFragmentMain = R"(
uniform sampler2D u_albedo;
uniform float u_albedo_alpha;
in vec2 v_uv;
#ifdef PER_PIXEL
centroid in vec3 v_position;
centroid in vec3 v_normal;
centroid in vec3 v_colour;
centroid in vec3 v_baked;
flat in vec4 v_material;
#else
centroid in vec3 v_lit;
centroid in float v_alpha;
#endif
out vec4 o_colour;

void main() {
#ifdef TEXTURED
  vec4 albedo = texture(u_albedo, v_uv);
#else
  vec4 albedo = vec4(1.0);  // as the white picture would give, without sampling it
#endif
  vec3 texel = albedo.rgb;
#ifdef PER_PIXEL
  vec3 specular;
  float grazing;
  vec3 c = texel * LightSurface(v_position, normalize(v_normal), v_colour, v_baked, v_material.xyz, specular,
                                grazing) + specular;
  // Glassy things grow solid toward their edges.
  float alpha = v_material.w < 1.0 ? min(v_material.w + grazing * grazing * 0.9, 1.0) : 1.0;
#else
  vec3 c = texel * v_lit;
  float alpha = v_alpha;
#endif
#ifdef TEXTURED
  alpha *= mix(1.0, albedo.a, u_albedo_alpha);
#endif
  o_colour = vec4(Finish(c) * alpha, alpha);
}
)";

// There is no model matrix: corners must arrive already placed in the space u_view_proj starts
// from. Attribute 1 is the texture coordinate here but the normal in the lit program, so the two
// need different vertex layouts.
constexpr std::string_view kQuadVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_view_proj;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  gl_Position = u_view_proj * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_colour = a_colour;
}
)";

// Premultiplied out, so one output serves every blend mode. A quad without a picture (a veil of
// darkness over the whole view) takes its colour alone.
constexpr std::string_view kQuadFragment = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
#ifdef TEXTURED
  vec4 c = texture(u_texture, v_uv) * v_colour;
#else
  vec4 c = v_colour;
#endif
  o_colour = vec4(c.rgb * c.a, c.a);
}
)";

// POINT_LIGHTS is written even when it is 0, because the light code tests its value with #if, and
// GLSL ES does not take an undefined name there as 0. The other names are tested with #ifdef, so
// being present is enough. Each define needs its own line end, or the next would become part of
// its value.
std::string Defines(bool per_pixel, bool skinned, bool glossy, int point_lights) {
  std::string defines = "#define POINT_LIGHTS " + std::to_string(point_lights) + "\n";
  if (per_pixel) defines += "#define PER_PIXEL\n";
  if (skinned) defines += "#define SKINNED\n";
  if (glossy) defines += "#define GLOSSY\n";
  return defines;
}

}  // namespace

// The light code has blocks for slots 0 to 3, so a count above 4 would lengthen the uniform arrays
// without adding light.
std::string ShaderSources::LitVertex(int point_lights, bool per_pixel, bool skinned, bool glossy,
                                     bool two_bones) {
  std::string source(kHeader);
  source += Defines(per_pixel, skinned, glossy, point_lights);
  // Only read inside the SKINNED section, so it changes nothing for a rigid mesh. With weights
  // 0.6, 0.3 and 0.1 it would drop the last 0.1 and pull the vertex toward the origin, so it suits
  // only meshes whose third and fourth weights are zero.
  if (two_bones) source += "#define TWO_BONES\n";
  // Its falloffs in numbers: a point light at a distance equal to its radius gives 1 / (1 + 3), a
  // quarter of its strength, and the key light's pool one radius from the centre gives (1 / 2)
  // squared, also a quarter.
  if (!per_pixel) source += kLight;
  source += kLitVertexMain;
  return source;
}

std::string ShaderSources::LitFragment(int point_lights, bool per_pixel, bool textured, bool glossy) {
  std::string source(kHeader);
  // Skinning is passed as false because nothing in the fragment pieces tests it.
  source += Defines(per_pixel, false, glossy, point_lights);
  if (textured) source += "#define TEXTURED\n";
  // Without per_pixel the light arrives finished in v_lit, and the point light count and GLOSSY
  // then have no effect on this stage.
  if (per_pixel) source += kLight;
  // The shoulder takes a channel of 1.0 to 0.8 + 0.2 / 1.72, about 0.92, and stays below about
  // 1.08 however bright the input. The vignette acts in full at the corners, where v is 1, and at
  // a quarter in the middle of an edge, where v is 0.5.
  source += kFinish;
  source += kLitFragmentMain;
  return source;
}

std::string ShaderSources::QuadVertex() { return std::string(kHeader) + std::string(kQuadVertex); }
// The define goes between header and body, as the version directive must stay first. Colour (1,
// 0.5, 0) at alpha 0.5 comes out as (0.5, 0.25, 0) with alpha 0.5.
std::string ShaderSources::QuadFragment(bool textured) {
  return std::string(kHeader) + (textured ? "#define TEXTURED\n" : "") + std::string(kQuadFragment);
}

}  // namespace engine
