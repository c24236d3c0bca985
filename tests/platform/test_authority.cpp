/*
 * Makes short-lived certificates by running the openssl command in a child process. The
 * constructor writes a config file and creates a self-signed authority from it; Issue then makes a
 * server key with a signing request and signs that with the authority's key. The steps pass their
 * results on as files in one folder, so the authority must exist before Issue can succeed. Failure
 * shows as Ok() being false or as an empty path.
 */
#include "platform/test_authority.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

namespace {

// Runs openssl with these arguments, without a shell, its chatter silenced.
bool RunOpenssl(std::vector<std::string> args) {
  args.insert(args.begin(), "openssl");
  pid_t child = ::fork();
  if (child < 0) return false;
  // In the child, a successful execvp does not return. If it fails, _exit ends the child with 127,
  // without running the parent's exit handlers, and the parent reads that as failure.
  if (child == 0) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execvp("openssl", argv.data());
    ::_exit(127);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// -nodes leaves the key unencrypted, so openssl does not stop to ask for a passphrase.
const std::vector<std::string> kEcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                         "-nodes"};

}  // namespace

TestAuthority::TestAuthority(std::string folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)), certificate_(folder_ + "/" + name_ + ".pem") {
  const std::string config = folder_ + "/" + name_ + ".cnf";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // openssl reads it.
  std::ofstream(config)
      << "[req]\ndistinguished_name = dn\nprompt = no\n[dn]\nCN = " << name_
      << "\n[ca]\nbasicConstraints = critical,CA:TRUE\nkeyUsage = critical,keyCertSign,cRLSign\n"
      << "subjectKeyIdentifier = hash\n";
  std::vector<std::string> args = {"req", "-x509", "-config", config, "-extensions", "ca", "-days", "2"};
  args.insert(args.end(), kEcKey.begin(), kEcKey.end());
  args.insert(args.end(), {"-keyout", KeyFor(certificate_), "-out", certificate_});
  ok_ = RunOpenssl(args);
}

std::string TestAuthority::Issue(const std::string& leaf_name, const std::string& subject_alt_name) const {
  const std::string base = folder_ + "/" + leaf_name;
  const std::string config = base + ".cnf";
  std::ofstream(config) << "[req]\ndistinguished_name = dn\nprompt = no\n[dn]\nCN = " << leaf_name
                        << "\n[leaf]\nbasicConstraints = CA:FALSE\nkeyUsage = critical,digitalSignature\n"
                        << "extendedKeyUsage = serverAuth\nsubjectAltName = " << subject_alt_name << "\n";
  const std::string certificate = base + ".pem";
  std::vector<std::string> request = {"req", "-new", "-config", config};
  request.insert(request.end(), kEcKey.begin(), kEcKey.end());
  request.insert(request.end(), {"-keyout", KeyFor(certificate), "-out", base + ".csr"});
  if (!RunOpenssl(request)) return {};
  // The extensions are given again by file because signing a request does not copy them by
  // default; without them the certificate would lack its subjectAltName.
  if (!RunOpenssl({"x509", "-req", "-in", base + ".csr", "-CA", certificate_, "-CAkey", KeyFor(certificate_),
                   "-CAcreateserial", "-days", "2", "-extfile", config, "-extensions", "leaf", "-out",
                   certificate})) {
    return {};
  }
  return certificate;
}
