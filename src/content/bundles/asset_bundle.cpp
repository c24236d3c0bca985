/*
 * Unpacks a zip held in memory into a sorted map from entry name to data, and answers lookups from
 * that map alone. Open walks the entries in order, checking name and size before ReadEntry
 * allocates for them, and gives up on the whole bundle at the first bad entry. The zip library is
 * used only inside Open, so a finished bundle keeps no tie to the bytes it came from.
 */
#include "content/bundles/asset_bundle.h"

#include <zip.h>

#include <fmt/format.h>

#include "platform/files.h"

namespace engine {
namespace {

constexpr zip_uint64_t kMaxEntryBytes = 64ull << 20;   // one voice line or picture is far smaller
constexpr zip_uint64_t kMaxTotalBytes = 512ull << 20;  // what one bundle may unpack to
constexpr zip_int64_t kMaxEntries = 20000;

// Closes the archive on every return path of Open; zip_discard drops it without trying to write
// anything back.
struct ZipArchive {
  zip_t* archive = nullptr;
  ~ZipArchive() {
    if (archive) zip_discard(archive);
  }
};

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Fills `out` with exactly `size` bytes. An entry that ends early, or that holds more than it
// announced, is reported as damaged.
bool ReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size, std::string& out, std::string* error) {
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) return Fail(error, fmt::format("entry {} does not open: {}", index, zip_strerror(archive)));
  out.resize(size);
  zip_uint64_t got = 0;
  while (got < size) {
    const zip_int64_t n = zip_fread(file, out.data() + got, size - got);
    if (n <= 0) break;
    got += static_cast<zip_uint64_t>(n);
  }
  // Reading one byte past the announced size makes the library check the entry's checksum.
  char extra = 0;
  const zip_int64_t tail = zip_fread(file, &extra, 1);
  const bool whole = got == size && tail == 0;
  zip_fclose(file);
  if (!whole) return Fail(error, fmt::format("entry {} is damaged", index));
  return true;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::string_view bytes, std::string* error) {
  zip_error_t zip_error;
  zip_error_init(&zip_error);
  // The 0 tells libzip not to free the buffer. It reads from `bytes` without copying, so they must
  // stay valid until the archive is closed at the end of Open.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zip_error);
  if (!source) {
    Fail(error, zip_error_strerror(&zip_error));
    zip_error_fini(&zip_error);
    return nullptr;
  }
  // On success the archive owns the source and frees it; on failure the source still belongs to
  // the caller, hence the zip_source_free below.
  ZipArchive zip{zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zip_error)};
  if (!zip.archive) {
    zip_source_free(source);
    Fail(error, fmt::format("not a bundle: {}", zip_error_strerror(&zip_error)));
    zip_error_fini(&zip_error);
    return nullptr;
  }
  zip_error_fini(&zip_error);

  const zip_int64_t count = zip_get_num_entries(zip.archive, 0);
  if (count < 0 || count > kMaxEntries) {
    Fail(error, fmt::format("too many entries: {}", count));
    return nullptr;
  }
  std::map<std::string, std::string, std::less<>> entries;
  zip_uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks in `valid` which fields it filled in, so name and size are read only once their
    // bits are set.
    if (zip_stat_index(zip.archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
      Fail(error, fmt::format("entry {} has no name or size", i));
      return nullptr;
    }
    std::string entry_name = stat.name;
    if (entry_name.ends_with('/')) continue;  // a folder entry holds nothing
    if (!platform::IsSafeRelativePath(entry_name)) {
      Fail(error, fmt::format("unsafe entry name \"{}\"", entry_name));
      return nullptr;
    }
    // Checked before anything is unpacked. Eight entries of 64 MiB reach exactly 512 MiB and pass;
    // a ninth entry of even one byte is refused.
    total += stat.size;
    if (stat.size > kMaxEntryBytes || total > kMaxTotalBytes) {
      Fail(error, fmt::format("entry \"{}\" is too large", entry_name));
      return nullptr;
    }
    std::string data;
    if (!ReadEntry(zip.archive, static_cast<zip_uint64_t>(i), stat.size, data, error)) return nullptr;
    // A name that occurs twice refuses the bundle, since the map could keep only one of the two.
    // The message uses stat.name because entry_name may have been moved from.
    if (!entries.emplace(std::move(entry_name), std::move(data)).second) {
      Fail(error, fmt::format("entry \"{}\" is there twice", stat.name));
      return nullptr;
    }
  }
  return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(name), std::move(entries)));
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [entry, data] : entries_) names.push_back(entry);
  return names;
}

std::optional<std::string> AssetBundle::LoadAsset(std::string_view name) const {
  // A full entry name wins over a stem. Among equal stems the first in sorted order is returned:
  // "m-24" finds "English/m-24.opus" before "Russian/m-24.opus".
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  for (const auto& [entry, data] : entries_)
    if (AssetStem(entry) == name) return data;
  return std::nullopt;
}

// The name survives, but lookups find nothing afterwards. The flag changes nothing here.
void AssetBundle::Unload(bool) {
  entries_.clear();
  loaded_ = false;
}

// Folders go first, so a dot in a folder name is not taken for an extension. Only the last
// extension is cut, "a.tar.gz" giving "a.tar", and a leading dot does not count as one: ".notes"
// stays whole.
std::string AssetBundle::AssetStem(std::string_view entry_name) {
  if (size_t slash = entry_name.rfind('/'); slash != std::string_view::npos)
    entry_name.remove_prefix(slash + 1);
  if (size_t dot = entry_name.rfind('.'); dot != std::string_view::npos && dot > 0)
    entry_name = entry_name.substr(0, dot);
  return std::string(entry_name);
}

}  // namespace engine
