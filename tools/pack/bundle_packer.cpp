/*
 * Turns a folder into the bytes of a zip held in memory, and describes finished bundles by hash
 * and JSON. ReadFolder loads whole files, MakeBundle zips them, HashOf works on the resulting
 * bytes, and ManifestJson keeps the pairs in the order given. ReadFolder and MakeBundle return
 * nothing on failure and leave the reason in error, which may be null.
 */
#include "bundle_packer.h"

#include <openssl/evp.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pack {
namespace {

constexpr time_t kEntryTime = 315532800;  // 1980-01-01, the first time a zip can hold
// The first 16 of SHA-256's 32 bytes are kept, two hex digits each.
constexpr size_t kHashBytes = 16;

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

std::optional<std::vector<Entry>> ReadFolder(const std::string& folder, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Fail(error, fmt::format("{} is no folder", folder));
    return std::nullopt;
  }
  std::vector<Entry> entries;
  for (const auto& item : fs::recursive_directory_iterator(folder, ec)) {
    if (!item.is_regular_file(ec)) continue;
    std::ifstream in(item.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // This tests the input, which a failed open leaves bad. An empty file sets the fail state on
    // bytes instead, so it is kept as an empty entry.
    if (!in) {
      Fail(error, fmt::format("{} does not read", item.path().string()));
      return std::nullopt;
    }
    entries.push_back({fs::relative(item.path(), folder, ec).generic_string(), bytes.str()});
  }
  if (ec) {
    Fail(error, ec.message());
    return std::nullopt;
  }
  // Directory iteration has no set order.
  std::ranges::sort(entries, {}, &Entry::name);
  return entries;
}

std::optional<std::string> MakeBundle(std::vector<Entry> entries, std::string* error) {
  std::ranges::sort(entries, {}, &Entry::name);
  zip_error_t zip_error;
  zip_error_init(&zip_error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zip_error);
  zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &zip_error) : nullptr;
  if (!archive) {
    Fail(error, zip_error_strerror(&zip_error));
    if (buffer) zip_source_free(buffer);
    zip_error_fini(&zip_error);
    return std::nullopt;
  }
  zip_error_fini(&zip_error);
  // The archive takes over the source and releases it when closed or discarded. The extra
  // reference keeps the buffer readable afterwards, so each path below frees it once.
  zip_source_keep(buffer);
  for (const Entry& e : entries) {
    // The zip borrows these bytes without copying them, so entries must stay unchanged until
    // zip_close has written the archive.
    zip_source_t* data = zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0);
    const zip_int64_t index = data ? zip_file_add(archive, e.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0 || zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0) != 0) {
      // A successful add hands data to the archive; it is freed here only when the add failed, not
      // when setting the time did.
      if (data && index < 0) zip_source_free(data);
      Fail(error, fmt::format("{} is not added: {}", e.name, zip_strerror(archive)));
      zip_discard(archive);
      zip_source_free(buffer);
      return std::nullopt;
    }
  }
  // A failed close leaves the archive open, so it still has to be discarded.
  if (zip_close(archive) != 0) {
    Fail(error, zip_strerror(archive));
    zip_discard(archive);
    zip_source_free(buffer);
    return std::nullopt;
  }
  std::string bytes;
  if (zip_source_open(buffer) == 0) {
    zip_source_seek(buffer, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(std::max<zip_int64_t>(0, zip_source_tell(buffer))));
    zip_source_seek(buffer, 0, SEEK_SET);
    const zip_int64_t got = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    // A short read is cleared so that it ends in the same error as a buffer that did not open.
    if (got != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
  }
  zip_source_free(buffer);
  // libzip writes no archive without entries, so an empty folder fails here too.
  if (bytes.empty()) {
    Fail(error, "the bundle could not be read back");
    return std::nullopt;
  }
  return bytes;
}

std::string HashOf(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
  std::string hex;
  for (size_t i = 0; i < kHashBytes; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::string ManifestJson(const std::vector<std::pair<std::string, std::string>>& bundles) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [name, hash] : bundles) list.push_back({{"name", name}, {"hash", hash}});
  // The JSON library sorts object keys, so hash is printed before name.
  return nlohmann::json{{"bundles", list}}.dump(2) + "\n";
}

}  // namespace pack
