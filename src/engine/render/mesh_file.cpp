#include "engine/render/mesh_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr char kMagic[6] = {'L', 'L', 'M', 'E', 'S', 'H'};
constexpr size_t kHeaderSize = 6 + 2 + 2 + 4 * 3;
constexpr size_t kVertexSize = 4 * (3 * 4 + 2 + 4 + 4) + 4;
constexpr size_t kPartSize = 4 + 4 + 4;
constexpr size_t kBoneFixedSize = 1 + 2 + 16 * 4;
constexpr std::uint16_t kFirstVersionWithBones = 2;
// Far beyond any one model of ours; keeps a corrupt count from asking for gigabytes.
constexpr std::uint32_t kMaxElements = 1u << 24;

std::uint32_t Fnv1a(const std::uint8_t* data, size_t size) {
  std::uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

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
    for (int i = 0; i < count; ++i) out_.push_back(std::uint8_t(v >> (8 * i)));
  }
  std::vector<std::uint8_t>& out_;
};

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

std::vector<std::uint8_t> MeshFile::Encode(const MeshData& mesh) {
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderSize + mesh.vertices.size() * kVertexSize + mesh.indices.size() * 4 +
              mesh.parts.size() * kPartSize + 4);
  Writer w(out);
  for (char c : kMagic) w.U8(std::uint8_t(c));
  w.U16(kVersion);
  w.U8(mesh.skinned ? 1 : 0);
  w.U8(0);
  w.U32(std::uint32_t(mesh.vertices.size()));
  w.U32(std::uint32_t(mesh.indices.size()));
  w.U32(std::uint32_t(mesh.parts.size()));
  for (const MeshVertex& v : mesh.vertices) {
    w.Floats(v.position);
    w.Floats(v.normal);
    w.Floats(v.colour);
    w.Floats(v.baked);
    w.Floats(v.uv);
    w.Floats(v.material);
    for (std::uint8_t b : v.bones) w.U8(b);
    w.Floats(v.weights);
  }
  for (std::uint32_t i : mesh.indices) w.U32(i);
  for (const MeshPart& p : mesh.parts) {
    w.U32(p.first_index);
    w.U32(p.index_count);
    w.U8(std::uint8_t(p.shading));
    for (int i = 0; i < 3; ++i) w.U8(0);
  }
  w.U32(std::uint32_t(mesh.bones.size()));
  for (const MeshBone& bone : mesh.bones) {
    const size_t length = std::min<size_t>(bone.name.size(), 255);
    w.U8(std::uint8_t(length));
    for (size_t i = 0; i < length; ++i) w.U8(std::uint8_t(bone.name[i]));
    w.U16(std::uint16_t(std::int16_t(bone.parent)));
    for (int c = 0; c < 4; ++c) w.Floats(bone.rest[c]);
  }
  w.U32(Fnv1a(out.data(), out.size()));
  return out;
}

bool MeshFile::Decode(const std::vector<std::uint8_t>& bytes, MeshData& mesh, std::string& error) {
  if (bytes.size() < kHeaderSize + 4 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    error = "not a mesh file";
    return false;
  }
  Reader r(bytes.data() + sizeof kMagic, bytes.size() - sizeof kMagic);
  const std::uint16_t version = r.U16();
  if (version == 0 || version > kVersion) {
    error = fmt::format("mesh file version {} is not {}", version, kVersion);
    return false;
  }
  const bool skinned = r.U8() != 0;
  r.U8();
  const std::uint32_t vertex_count = r.U32();
  const std::uint32_t index_count = r.U32();
  const std::uint32_t part_count = r.U32();
  if (vertex_count > kMaxElements || index_count > kMaxElements || part_count > kMaxElements ||
      r.Left() < vertex_count * kVertexSize + index_count * 4ull + part_count * kPartSize + 4) {
    error = "mesh file is cut short or has a wrong size";
    return false;
  }
  const std::uint8_t* tail = bytes.data() + bytes.size() - 4;
  const std::uint32_t stored = std::uint32_t(tail[0]) | std::uint32_t(tail[1]) << 8 |
                               std::uint32_t(tail[2]) << 16 | std::uint32_t(tail[3]) << 24;
  if (stored != Fnv1a(bytes.data(), bytes.size() - 4)) {
    error = "mesh file is damaged (checksum)";
    return false;
  }
  MeshData out;
  out.skinned = skinned;
  out.vertices.resize(vertex_count);
  for (MeshVertex& v : out.vertices) {
    r.Floats(v.position);
    r.Floats(v.normal);
    r.Floats(v.colour);
    r.Floats(v.baked);
    r.Floats(v.uv);
    r.Floats(v.material);
    for (std::uint8_t& b : v.bones) b = r.U8();
    r.Floats(v.weights);
    for (std::uint8_t b : v.bones) {
      if (skinned && b >= MeshData::kMaxBones) {
        error = fmt::format("bone {} is past the limit of {}", b, MeshData::kMaxBones);
        return false;
      }
    }
  }
  out.indices.resize(index_count);
  for (std::uint32_t& i : out.indices) {
    i = r.U32();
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
    if (shading > std::uint8_t(Shading::kPerPixel) ||
        std::uint64_t(p.first_index) + p.index_count > index_count) {
      error = "mesh part is out of range";
      return false;
    }
    p.shading = Shading(shading);
  }
  if (version >= kFirstVersionWithBones) {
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
      if (r.Left() < length + kBoneFixedSize - 1 + 4) {
        error = "mesh file is cut short in its bones";
        return false;
      }
      for (std::uint8_t i = 0; i < length; ++i) bone.name.push_back(char(r.U8()));
      bone.parent = std::int16_t(r.U16());
      for (int c = 0; c < 4; ++c) r.Floats(bone.rest[c]);
      if (bone.parent < -1 || bone.parent >= int(b)) {
        error = fmt::format("bone '{}' has a parent that is not an earlier bone", bone.name);
        return false;
      }
    }
  }
  if (r.Left() != 4) {
    error = "mesh file is cut short or has a wrong size";
    return false;
  }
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
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  std::string error;
  if (!Decode(bytes, mesh, error)) {
    Log::Error(fmt::format("mesh {}: {}", path, error));
    return false;
  }
  return true;
}

}  // namespace engine
