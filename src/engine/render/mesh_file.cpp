/*
 * Packs a mesh into a compact little-endian byte format and reads it back with checks. A file
 * holds a header, the position box, vertex attributes in separate runs, indices, parts, bones and
 * a closing checksum. Encode and Decode must keep the same order and sizes, as nothing in the
 * bytes marks where a section starts. Save and Load wrap them with file access and logging.
 */
#include "engine/render/mesh_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr char kMagic[6] = {'L', 'L', 'M', 'E', 'S', 'H'};
// Magic, version, the flags with a spare byte, and three counts: 22 bytes.
constexpr size_t kHeaderSize = 6 + 2 + 2 + 4 * 3;
constexpr size_t kPartSize = 4 + 4 + 4;
// A bone without its name: length byte, parent and matrix, 67 bytes.
constexpr size_t kBoneFixedSize = 1 + 2 + 16 * 4;
// Far beyond any one model of ours; keeps a corrupt count from asking for gigabytes.
constexpr std::uint32_t kMaxElements = 1u << 24;

// The 32-bit FNV-1a hash; the multiplication is meant to wrap.
std::uint32_t Fnv1a(const std::uint8_t* data, size_t size) {
  std::uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

// Appends to a vector it only refers to, which must outlive it. Values are split by shifts, so the
// bytes are the same whatever the machine's byte order.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void U8(std::uint8_t v) { out_.push_back(v); }
  void U16(std::uint16_t v) { Bytes(v, 2); }
  void U32(std::uint32_t v) { Bytes(v, 4); }
  void F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
  }
  template <typename Vec>
  void Floats(const Vec& v) {
    for (int i = 0; i < Vec::length(); ++i) F32(v[i]);
  }

 private:
  void Bytes(std::uint32_t v, int count) {
    // Lowest byte first: 0x0102 in two bytes is written as 02, 01.
    for (int i = 0; i < count; ++i) out_.push_back(std::uint8_t(v >> (8 * i)));
  }
  std::vector<std::uint8_t>& out_;
};

// The reading twin of Writer. It checks no bounds itself, so callers compare Left() with what they
// need before they read.
class Reader {
 public:
  Reader(const std::uint8_t* data, size_t size) : data_(data), size_(size) {}
  std::uint8_t U8() { return data_[at_++]; }
  std::uint16_t U16() { return std::uint16_t(Bytes(2)); }
  std::uint32_t U32() { return Bytes(4); }
  float F32() {
    const std::uint32_t bits = U32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  template <typename Vec>
  void Floats(Vec& v) {
    for (int i = 0; i < Vec::length(); ++i) v[i] = F32();
  }
  // Counts the four checksum bytes too, which is why the checks in Decode add 4.
  size_t Left() const { return size_ - at_; }

 private:
  std::uint32_t Bytes(int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v |= std::uint32_t(data_[at_++]) << (8 * i);
    return v;
  }
  const std::uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

namespace {

// Flags of the header.
constexpr std::uint8_t kSkinned = 1;
constexpr std::uint8_t kHasUv = 2;
constexpr std::uint8_t kShortIndices = 4;
// A bit outside this set could mean a layout this reader does not know, so Decode refuses it. A
// new flag must be added here.
constexpr std::uint8_t kKnownFlags = kSkinned | kHasUv | kShortIndices;

// Values are clamped first, then rounded to the nearest step: 0.5 becomes 127.5, stored as 128,
// and reads back as about 0.502.
std::uint8_t Byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
std::uint16_t Short(float v) { return std::uint16_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }
// Scaling by 32767 on both sides keeps -1, 0 and 1 exact; -32768 is not produced.
std::int16_t SignedShort(float v) { return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// Where positions lie: each axis is stored as a 16-bit step across the mesh's own box.
struct Box {
  glm::vec3 low{0};
  glm::vec3 size{0};
  static Box Of(const std::vector<MeshVertex>& vertices) {
    if (vertices.empty()) return {};
    glm::vec3 low = vertices.front().position, high = low;
    for (const MeshVertex& v : vertices) low = glm::min(low, v.position), high = glm::max(high, v.position);
    return {low, high - low};
  }
  std::uint16_t Step(const MeshVertex& v, int axis) const {
    // A flat axis has size 0 and would divide by zero; step 0 makes At return low, the exact
    // position. Otherwise, with low -1 and size 2, position 0 gives step 32768 and comes back as
    // about 0.000015.
    return size[axis] > 0 ? Short((v.position[axis] - low[axis]) / size[axis]) : 0;
  }
  float At(std::uint16_t step, int axis) const { return low[axis] + size[axis] * (float(step) / 65535.0f); }
};

void EncodeBones(Writer& w, const MeshData& mesh) {
  w.U32(std::uint32_t(mesh.bones.size()));
  for (const MeshBone& bone : mesh.bones) {
    // The length is stored in one byte, so a longer name is cut to its first 255 bytes.
    const size_t length = std::min<size_t>(bone.name.size(), 255);
    w.U8(std::uint8_t(length));
    for (size_t i = 0; i < length; ++i) w.U8(std::uint8_t(bone.name[i]));
    // A root's -1 is stored as 65535 and becomes -1 again through the int16 cast in Decode.
    w.U16(std::uint16_t(std::int16_t(bone.parent)));
    for (int c = 0; c < 4; ++c) w.Floats(bone.rest[c]);
  }
}

void EncodeParts(Writer& w, const MeshData& mesh) {
  for (const MeshPart& p : mesh.parts) {
    w.U32(p.first_index);
    w.U32(p.index_count);
    w.U8(std::uint8_t(p.shading));
    // Pads the shading byte to four, making up kPartSize.
    for (int i = 0; i < 3; ++i) w.U8(0);
  }
}

// The vertex bytes of a compact file with these flags.
size_t CompactVertexSize(std::uint8_t flags) {
  // 22 bytes at the least, 30 with uv, 34 when skinned and 42 with both. Encode reserves by this
  // and Decode checks the file's length by it, so it must match the runs they write and read.
  size_t size = 3 * 2 + 3 * 2 + 3 + 3 + 4;  // position, normal, colour, baked, material
  if (flags & kHasUv) size += 2 * 4;
  if (flags & kSkinned) size += 4 + 4 * 2;  // bones, weights
  return size;
}

}  // namespace

std::vector<std::uint8_t> MeshFile::Encode(const MeshData& mesh) {
  std::uint8_t flags = mesh.skinned ? kSkinned : 0;
  // One uv other than zero is enough to store them all. Without the flag nothing is lost, since a
  // decoded vertex starts with uv 0.
  for (const MeshVertex& v : mesh.vertices)
    if (v.uv != glm::vec2(0)) {
      flags |= kHasUv;
      break;
    }
  // With 65536 vertices the highest index is 65535, which still fits 16 bits.
  if (mesh.vertices.size() <= 65536) flags |= kShortIndices;
  std::vector<std::uint8_t> out;
  // The 24 is the box and the 8 the bone count and checksum. Bones are not counted, so they may
  // make the vector grow.
  out.reserve(kHeaderSize + 24 + mesh.vertices.size() * CompactVertexSize(flags) +
              mesh.indices.size() * ((flags & kShortIndices) ? 2 : 4) + mesh.parts.size() * kPartSize + 8);
  Writer w(out);
  for (char c : kMagic) w.U8(std::uint8_t(c));
  w.U16(kVersion);
  w.U8(flags);
  // The spare header byte, which Decode skips.
  w.U8(0);
  w.U32(std::uint32_t(mesh.vertices.size()));
  w.U32(std::uint32_t(mesh.indices.size()));
  w.U32(std::uint32_t(mesh.parts.size()));
  const Box box = Box::Of(mesh.vertices);
  w.Floats(box.low);
  w.Floats(box.size);
  // Each attribute in its own run: alike bytes side by side.
  for (int axis = 0; axis < 3; ++axis)
    for (const MeshVertex& v : mesh.vertices) w.U16(box.Step(v, axis));
  for (int axis = 0; axis < 3; ++axis)
    for (const MeshVertex& v : mesh.vertices) w.U16(std::uint16_t(SignedShort(v.normal[axis])));
  for (int k = 0; k < 3; ++k)
    for (const MeshVertex& v : mesh.vertices) w.U8(Byte(v.colour[k]));
  for (int k = 0; k < 3; ++k)
    for (const MeshVertex& v : mesh.vertices) w.U8(Byte(v.baked[k]));
  for (int k = 0; k < 4; ++k)
    for (const MeshVertex& v : mesh.vertices) w.U8(Byte(v.material[k]));
  if (flags & kHasUv)
    for (const MeshVertex& v : mesh.vertices) w.Floats(v.uv);
  if (flags & kSkinned) {
    for (const MeshVertex& v : mesh.vertices)
      for (std::uint8_t b : v.bones) w.U8(b);
    for (const MeshVertex& v : mesh.vertices)
      for (int k = 0; k < 4; ++k) w.U16(Short(v.weights[k]));
  }
  for (std::uint32_t i : mesh.indices) (flags & kShortIndices) ? w.U16(std::uint16_t(i)) : w.U32(i);
  EncodeParts(w, mesh);
  EncodeBones(w, mesh);
  // The hash is worked out before U32 appends it, so it covers every byte ahead of itself.
  w.U32(Fnv1a(out.data(), out.size()));
  return out;
}

namespace {

// Expects out's vertices and indices already resized and the byte count already checked by Decode.
// The loops must follow Encode's order run for run. It fails only on a bone number of 64 or more.
bool DecodeVertices(Reader& r, std::uint8_t flags, MeshData& out, std::string& error) {
  Box box;
  r.Floats(box.low);
  r.Floats(box.size);
  std::vector<MeshVertex>& vertices = out.vertices;
  for (int axis = 0; axis < 3; ++axis)
    for (MeshVertex& v : vertices) v.position[axis] = box.At(r.U16(), axis);
  // The int16 cast brings the sign back before scaling.
  for (int axis = 0; axis < 3; ++axis)
    for (MeshVertex& v : vertices) v.normal[axis] = float(std::int16_t(r.U16())) / 32767.0f;
  for (int k = 0; k < 3; ++k)
    for (MeshVertex& v : vertices) v.colour[k] = float(r.U8()) / 255.0f;
  for (int k = 0; k < 3; ++k)
    for (MeshVertex& v : vertices) v.baked[k] = float(r.U8()) / 255.0f;
  for (int k = 0; k < 4; ++k)
    for (MeshVertex& v : vertices) v.material[k] = float(r.U8()) / 255.0f;
  if (flags & kHasUv)
    for (MeshVertex& v : vertices) r.Floats(v.uv);
  if (flags & kSkinned) {
    for (MeshVertex& v : vertices)
      for (std::uint8_t& b : v.bones) {
        b = r.U8();
        if (b >= MeshData::kMaxBones) {
          error = fmt::format("bone {} is past the limit of {}", b, MeshData::kMaxBones);
          return false;
        }
      }
    for (MeshVertex& v : vertices)
      for (int k = 0; k < 4; ++k) v.weights[k] = float(r.U16()) / 65535.0f;
  }
  for (std::uint32_t& i : out.indices) i = (flags & kShortIndices) ? r.U16() : r.U32();
  return true;
}

}  // namespace

// Everything is built in a local mesh and moved out at the end, so a failure leaves the caller's
// mesh as it was and only sets error.
bool MeshFile::Decode(const std::vector<std::uint8_t>& bytes, MeshData& mesh, std::string& error) {
  // The smallest length covers header and checksum, so the header reads below stay inside the
  // bytes.
  if (bytes.size() < kHeaderSize + 4 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    error = "not a mesh file";
    return false;
  }
  Reader r(bytes.data() + sizeof kMagic, bytes.size() - sizeof kMagic);
  const std::uint16_t version = r.U16();
  if (version != kVersion) {
    error = fmt::format("mesh file version {} is not {}", version, kVersion);
    return false;
  }
  const std::uint8_t flags = r.U8();
  r.U8();
  if ((flags & ~kKnownFlags) != 0) {
    error = "mesh file has unknown flags";
    return false;
  }
  const std::uint32_t vertex_count = r.U32();
  const std::uint32_t index_count = r.U32();
  const std::uint32_t part_count = r.U32();
  // Worked out in 64 bits, so large counts cannot wrap round to a small size that passes. The 6 *
  // 4 is the box.
  const std::uint64_t vertex_bytes = 6 * 4 + std::uint64_t(vertex_count) * CompactVertexSize(flags);
  const std::uint64_t index_size = (flags & kShortIndices) ? 2 : 4;
  // Must come before the resizes, so that memory is taken only for counts the file can back. Three
  // plain vertices with three short indices and no parts need 24 + 66 + 6 + 0 + 4 = 100 bytes
  // left.
  if (vertex_count > kMaxElements || index_count > kMaxElements || part_count > kMaxElements ||
      r.Left() < vertex_bytes + index_count * index_size + part_count * kPartSize + 4) {
    error = "mesh file is cut short or has a wrong size";
    return false;
  }
  const std::uint8_t* tail = bytes.data() + bytes.size() - 4;
  const std::uint32_t stored = std::uint32_t(tail[0]) | std::uint32_t(tail[1]) << 8 |
                               std::uint32_t(tail[2]) << 16 | std::uint32_t(tail[3]) << 24;
  // Compared before the contents are decoded, so ordinary damage is reported as such and not as
  // some odd value further on.
  if (stored != Fnv1a(bytes.data(), bytes.size() - 4)) {
    error = "mesh file is damaged (checksum)";
    return false;
  }
  MeshData out;
  out.skinned = (flags & kSkinned) != 0;
  out.vertices.resize(vertex_count);
  out.indices.resize(index_count);
  if (!DecodeVertices(r, flags, out, error)) return false;
  // Indices are checked here, so a decoded mesh does not point past its own vertices.
  for (std::uint32_t i : out.indices) {
    if (i >= vertex_count) {
      error = fmt::format("index {} is past the {} vertices", i, vertex_count);
      return false;
    }
  }
  if (index_count % 3 != 0) {
    error = "index count is not whole triangles";
    return false;
  }
  out.parts.resize(part_count);
  for (MeshPart& p : out.parts) {
    p.first_index = r.U32();
    p.index_count = r.U32();
    const std::uint8_t shading = r.U8();
    for (int i = 0; i < 3; ++i) r.U8();
    // The sum is taken in 64 bits: a first index of 4294967295 with a count of 2 would wrap to 1
    // in 32 bits and pass.
    if (shading > std::uint8_t(Shading::kPerPixel) ||
        std::uint64_t(p.first_index) + p.index_count > index_count) {
      error = "mesh part is out of range";
      return false;
    }
    p.shading = Shading(shading);
  }
  // Room for the bone count and the checksum; the size check above did not include the bone count.
  if (r.Left() < 4 + 4) {
    error = "mesh file is cut short or has a wrong size";
    return false;
  }
  const std::uint32_t bone_count = r.U32();
  if (bone_count > std::uint32_t(MeshData::kMaxBones)) {
    error = fmt::format("{} bones are past the limit of {}", bone_count, MeshData::kMaxBones);
    return false;
  }
  out.bones.resize(bone_count);
  for (std::uint32_t b = 0; b < bone_count; ++b) {
    MeshBone& bone = out.bones[b];
    if (r.Left() < 4 + 1) {
      error = "mesh file is cut short in its bones";
      return false;
    }
    const std::uint8_t length = r.U8();
    // The length byte is already read, hence the - 1. A four-letter name needs 4 + 66 + 4 = 74
    // bytes left.
    if (r.Left() < length + kBoneFixedSize - 1 + 4) {
      error = "mesh file is cut short in its bones";
      return false;
    }
    for (std::uint8_t i = 0; i < length; ++i) bone.name.push_back(char(r.U8()));
    bone.parent = std::int16_t(r.U16());
    for (int c = 0; c < 4; ++c) r.Floats(bone.rest[c]);
    // Parents come first, so the bones can be worked through in one pass and cannot form a loop.
    // The first bone can only be a root.
    if (bone.parent < -1 || bone.parent >= int(b)) {
      error = fmt::format("bone '{}' has a parent that is not an earlier bone", bone.name);
      return false;
    }
  }
  // Exactly the checksum must remain; extra bytes are refused as well.
  if (r.Left() != 4) {
    error = "mesh file is cut short or has a wrong size";
    return false;
  }
  // Only bones with weight count, so unused slots may hold any number below the limit. A mesh that
  // carries no bones skips this check.
  if (!out.bones.empty())
    for (const MeshVertex& v : out.vertices)
      for (int k = 0; k < 4; ++k)
        if (v.weights[k] > 0 && v.bones[size_t(k)] >= out.bones.size()) {
          error = fmt::format("a vertex names bone {} of {}", v.bones[size_t(k)], out.bones.size());
          return false;
        }
  mesh = std::move(out);
  return true;
}

bool MeshFile::Save(const MeshData& mesh, const std::string& path) {
  const std::vector<std::uint8_t> bytes = Encode(mesh);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Also catches a file that could not be opened, as writing to a failed stream leaves it failed.
  if (!file) {
    Log::Error(fmt::format("cannot write mesh {}", path));
    return false;
  }
  return true;
}

bool MeshFile::Load(const std::string& path, MeshData& mesh) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error(fmt::format("cannot open mesh {}", path));
    return false;
  }
  // The extra parentheses keep this from being parsed as a function declaration. The stream-buffer
  // iterators take raw bytes and do not skip white space.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  std::string error;
  // Decode only fills in the reason; the path is added here, where it is known.
  if (!Decode(bytes, mesh, error)) {
    Log::Error(fmt::format("mesh {}: {}", path, error));
    return false;
  }
  return true;
}

}  // namespace engine
