#pragma once
#include <string>

// Certificate authorities and server certificates made on the spot with the openssl command,
// so no secret key ever lives in the source tree.
class TestAuthority {
 public:
  // Makes a self-signed authority named `name` in `folder`.
  TestAuthority(std::string folder, std::string name);
  // A server key and certificate signed by this authority for a subjectAltName such as
  // "IP:127.0.0.1" or "DNS:wrong.example". Answers the certificate's path; the key sits beside it.
  std::string Issue(const std::string& leaf_name, const std::string& subject_alt_name) const;
  static std::string KeyFor(const std::string& certificate) { return certificate + ".key"; }
  const std::string& Certificate() const { return certificate_; }
  bool Ok() const { return ok_; }

 private:
  std::string folder_, name_, certificate_;
  bool ok_ = false;
};
