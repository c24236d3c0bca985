#pragma once
#include <string>
#include <string_view>

namespace engine {

// A small cipher for strings and numbers kept on the device: AES with a 256-bit key (the 32
// ASCII letters of the setting `encryption_key`), ECB, PKCS#7 padding, written as Base64 text.
// A number is first written as the Base64 text of its four little-endian bytes. Every failure
// (a key of the wrong length, text that is not Base64, bad padding) is thrown to the caller.
class EncryptionTool {
 public:
  static constexpr size_t kKeyLength = 32;

  // Keyed from the project settings.
  EncryptionTool();
  explicit EncryptionTool(std::string_view key);
  ~EncryptionTool();
  EncryptionTool(const EncryptionTool&) = delete;
  EncryptionTool& operator=(const EncryptionTool&) = delete;

  std::string EncryptString(std::string_view text) const;
  std::string DecryptString(std::string_view text) const;
  std::string EncryptFloat(float value) const;
  std::string EncryptInt(int value) const;
  float DecryptFloat(std::string_view text) const;
  int DecryptInt(std::string_view text) const;
  // Forgets the key; later operations throw.
  void Dispose();

 private:
  std::string key_;
};

}  // namespace engine
