#pragma once
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/web.h"

namespace platform {

// Web over libcurl's multi interface: each Poll steps every transfer without blocking, so
// the frame goes on. https only, redirects included; peer and host always verified.
class CurlWeb : public Web {
 public:
  // ca_bundle: a PEM file of trusted authorities, or empty for the system's own.
  explicit CurlWeb(const Clock& clock, std::string ca_bundle = {});
  ~CurlWeb() override;
  CurlWeb(const CurlWeb&) = delete;
  CurlWeb& operator=(const CurlWeb&) = delete;

  RequestId Get(const Request& request) override;
  // A finished request keeps answering the same State until Abort.
  State Poll(RequestId id) override;
  void Abort(RequestId id) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
