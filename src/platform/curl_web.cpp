/*
 * Fetches https addresses with libcurl's multi interface, without blocking and without a thread of
 * its own. Get only queues a transfer; bytes move when Poll is called, and one Poll advances all
 * open transfers. The callbacks fill each transfer's state, Step closes those that finished or
 * waited too long, and Poll hands out a copy. A finished transfer stays stored until Abort or the
 * destructor removes it. Nothing here takes a lock, so calls on one object must not overlap.
 */
#include "platform/curl_web.h"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <mutex>

#include <fmt/format.h>

namespace platform {
namespace {

constexpr const char* kAllowedProtocols = "https";

// libcurl keeps raw pointers to this object and to its error buffer, so it must not move while the
// transfer lives. That is why the map holds it through a unique_ptr.
struct Transfer {
  const Clock* clock = nullptr;
  CURL* easy = nullptr;
  curl_slist* header_list = nullptr;
  Web::State state;
  double timeout_seconds = 0;
  double waiting_since = 0;  // when the current hop began waiting for its first answer
  bool answered = false;
  char error_buffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle goes first, because it still refers to the header list, which libcurl does not
    // copy.
    if (easy) curl_easy_cleanup(easy);
    if (header_list) curl_slist_free_all(header_list);
  }
};

std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

// Called once per header line. Names are stored in lower case, which the "location" lookup depends
// on: "Content-Type: text/html" becomes "content-type" with "text/html". Only the first colon
// splits, so a value may contain more.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t length = size * count;
  std::string_view line(data, length);
  t.answered = true;
  if (line.starts_with("HTTP/")) {
    // A new response (after a redirect or a 100 Continue) replaces the headers seen so far.
    t.state.headers.clear();
  } else if (Trimmed(line).empty()) {
    // An empty line ends a header block, so the status and all headers of this response are known
    // here.
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300 && status < 400 && t.state.headers.contains("location")) {
      // The next hop gets the whole time-out for its own first answer.
      t.answered = false;
      t.waiting_since = t.clock->RealSeconds();
    }
  } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
    std::string name(line.substr(0, colon));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string value = Trimmed(line.substr(colon + 1));
    auto [it, fresh] = t.state.headers.try_emplace(std::move(name), value);
    // A repeated header is joined to the earlier value, so "a" and then "b" give "a, b".
    if (!fresh) it->second += ", " + value;
  }
  // Any other count would make libcurl abort the transfer.
  return length;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  t.state.body.append(data, size * count);
  t.state.bytes = t.state.body.size();
  return size * count;
}

int OnProgress(void* user, curl_off_t download_total, curl_off_t, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  // The total is 0 while the size is unknown, and state.total is then left as it was.
  if (download_total > 0) t.state.total = static_cast<uint64_t>(download_total);
  return 0;
}

void InitialiseOnce() {
  static std::once_flag once;
  // The global set-up must come before other libcurl use and is done once per process, however
  // many CurlWeb objects are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct CurlWeb::Impl {
  // Held by reference, so the clock must outlive this object.
  const Clock& clock;
  std::string ca_bundle;
  CURLM* multi = nullptr;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers;
  // Ids count up and are not reused, so an aborted id gives "unknown request" and not another
  // transfer's state.
  RequestId next_id = 1;

  // The code comes by value because removing the handle invalidates the message it was read from.
  // ok speaks of the transfer only: a 404 that arrives whole has ok true and status 404.
  void Finish(Transfer& t, CURLcode code) {
    curl_multi_remove_handle(multi, t.easy);
    t.state.done = true;
    t.state.ok = code == CURLE_OK;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.state.status);
    // An error text set beforehand, such as the time-out's, is kept.
    if (!t.state.ok && t.state.error.empty()) {
      t.state.error = t.error_buffer[0] ? fmt::format("{}: {}", curl_easy_strerror(code), t.error_buffer)
                                        : curl_easy_strerror(code);
    }
    // A size never announced becomes the number of bytes received. Progress is set directly, so an
    // empty body also ends at 1.
    if (t.state.ok && t.state.total == 0) t.state.total = t.state.bytes;
    if (t.state.ok) t.state.progress = 1;
  }

  void Step() {
    int running = 0;
    // Runs before the time-out check, so an answer that has just arrived still counts.
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      if (t) Finish(*t, message->data.result);
    }
    const double now = clock.RealSeconds();
    for (auto& [id, t] : transfers) {
      if (t->state.done) continue;
      // Limits only the wait for a hop's first header line, not the whole download. With a limit
      // of 10 and waiting since second 5, it fails at second 15.
      if (!t->answered && now - t->waiting_since >= t->timeout_seconds) {
        t->state.error = fmt::format("no answer within {} s", t->timeout_seconds);
        Finish(*t, CURLE_OPERATION_TIMEDOUT);
        continue;
      }
      if (t->state.total > 0) {
        t->state.progress = static_cast<float>(static_cast<double>(t->state.bytes) / t->state.total);
      }
    }
  }
};

CurlWeb::CurlWeb(const Clock& clock, std::string ca_bundle)
    : impl_(std::make_unique<Impl>(clock, std::move(ca_bundle))) {
  InitialiseOnce();
  impl_->multi = curl_multi_init();
}

CurlWeb::~CurlWeb() {
  // Open handles leave the multi handle first, then are freed, and the multi handle goes last, the
  // order libcurl asks for. Finished ones were already removed in Finish.
  for (auto& [id, t] : impl_->transfers) {
    if (!t->state.done) curl_multi_remove_handle(impl_->multi, t->easy);
  }
  impl_->transfers.clear();
  curl_multi_cleanup(impl_->multi);
}

Web::RequestId CurlWeb::Get(const Request& request) {
  auto t = std::make_unique<Transfer>();
  t->clock = &impl_->clock;
  t->timeout_seconds = request.timeout_seconds;
  // The wait is counted from here although nothing moves before Poll, so a new request should be
  // polled soon.
  t->waiting_since = impl_->clock.RealSeconds();
  const RequestId id = impl_->next_id++;
  if (!request.url.starts_with("https://")) {
    t->state.done = true;
    t->state.error = "only https is allowed";
    impl_->transfers[id] = std::move(t);
    return id;
  }
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  // A redirect away from https fails as well, and so does a chain of more than ten hops.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!impl_->ca_bundle.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, impl_->ca_bundle.c_str());
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout_seconds * 1000));
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error_buffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  // libcurl calls the progress function only when this is 0.
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  for (const auto& [name, value] : request.headers) {
    // The list copies each string, so the temporary text may go at once.
    t->header_list = curl_slist_append(t->header_list, fmt::format("{}: {}", name, value).c_str());
  }
  if (t->header_list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->header_list);
  curl_multi_add_handle(impl_->multi, e);
  impl_->transfers[id] = std::move(t);
  return id;
}

Web::State CurlWeb::Poll(RequestId id) {
  impl_->Step();
  auto it = impl_->transfers.find(id);
  if (it == impl_->transfers.end()) {
    State unknown;
    unknown.done = true;
    unknown.error = "unknown request";
    return unknown;
  }
  if (it->second->state.done) return it->second->state;
  // The body so far stays behind until the end, so polling each frame costs no copy of it.
  State running = it->second->state;
  running.body.clear();
  return running;
}

// Also the way to release a finished request and its body. An unknown id is ignored, and a
// finished handle is not removed a second time.
void CurlWeb::Abort(RequestId id) {
  auto it = impl_->transfers.find(id);
  if (it == impl_->transfers.end()) return;
  if (!it->second->state.done) curl_multi_remove_handle(impl_->multi, it->second->easy);
  impl_->transfers.erase(it);
}

}  // namespace platform
