/*
 * Encrypts text with OpenSSL and wraps the result in Base64; decryption undoes the two steps in
 * reverse order. Numbers take the same path after being turned into four bytes and then Base64
 * text. Both directions share Transform, which checks the key on each call, so a tool with an
 * unusable key can be built but throws when used.
 */
#include "framework/tools/encryption_tool.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/settings/qiv_settings.h"
#include "framework/utility/base64.h"

namespace engine {
namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One transform a call, released however the call ends.
std::vector<uint8_t> Transform(const std::string& key, const std::vector<uint8_t>& input, bool encrypt) {
  // OpenSSL reads 32 bytes from the bare key pointer without knowing its length, so a shorter key
  // must stop here; this also catches a key emptied by Dispose().
  if (key.size() != EncryptionTool::kKeyLength)
    throw std::invalid_argument("the cipher's key must be 32 letters");
  Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw std::runtime_error("no cipher context");
  const auto* key_bytes = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key_bytes, nullptr, encrypt ? 1 : 0) != 1)
    throw std::runtime_error("the cipher did not start");
  // Padding adds 1 to 16 bytes, so the output can outgrow the input: 16 bytes encrypt to 32. The
  // excess is trimmed at the end.
  std::vector<uint8_t> out(input.size() + EVP_MAX_BLOCK_LENGTH);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    throw std::runtime_error("the cipher failed");
  int tail = 0;
  // Encrypting, this writes the last padded block; decrypting, it checks the padding and drops it.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
    throw std::invalid_argument(encrypt ? "the cipher failed"
                                        : "the text is not in the cipher's form: bad padding");
  out.resize(size_t(written + tail));
  return out;
}

// Shifts fix the byte order whatever the machine's own: 258 gives 2, 1, 0, 0.
std::vector<uint8_t> LittleEndian(uint32_t bits) {
  return {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
}

// Bytes after the fourth are ignored.
uint32_t FromLittleEndian(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 4) throw std::invalid_argument("a number needs four bytes");
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

}  // namespace

// The key is copied now; a later change in the settings does not reach this tool.
EncryptionTool::EncryptionTool() : EncryptionTool(QIVSettings::Settings().encryption_key) {}

EncryptionTool::EncryptionTool(std::string_view key) : key_(key) {}

EncryptionTool::~EncryptionTool() { Dispose(); }

void EncryptionTool::Dispose() {
  // Wiped before clear(), which by itself need not overwrite the characters.
  OPENSSL_cleanse(key_.data(), key_.size());
  key_.clear();
}

std::string EncryptionTool::EncryptString(std::string_view text) const {
  return Utils::ToBase64(Transform(key_, std::vector<uint8_t>(text.begin(), text.end()), true));
}

std::string EncryptionTool::DecryptString(std::string_view text) const {
  const std::vector<uint8_t> plain = Transform(key_, Utils::FromBase64(text), false);
  return std::string(plain.begin(), plain.end());
}

std::string EncryptionTool::EncryptFloat(float value) const {
  // The float's bits are kept exactly: 1.0f is 0x3F800000, bytes 00 00 80 3F, and "AACAPw==" is
  // what gets encrypted.
  return EncryptString(Utils::ToBase64(LittleEndian(std::bit_cast<uint32_t>(value))));
}

std::string EncryptionTool::EncryptInt(int value) const {
  return EncryptString(Utils::ToBase64(LittleEndian(static_cast<uint32_t>(value))));
}

float EncryptionTool::DecryptFloat(std::string_view text) const {
  return std::bit_cast<float>(FromLittleEndian(Utils::FromBase64(DecryptString(text))));
}

// The text carries no type mark: 1.0f written by EncryptFloat reads here as 1065353216.
int EncryptionTool::DecryptInt(std::string_view text) const {
  return static_cast<int>(FromLittleEndian(Utils::FromBase64(DecryptString(text))));
}

}  // namespace engine
