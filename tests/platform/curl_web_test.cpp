/*
 * Runs CurlWeb against a real HTTPS server on loopback and checks what Poll reports for good,
 * failing, slow, redirected and aborted transfers. Certificates from two throwaway authorities are
 * made once for the suite. SetUp then starts a fresh server with the good certificate and
 * registers handlers that misbehave in known ways. A test starts transfers with Get and normally
 * hands the id to Finish, which polls until the state says done. CurlWeb is given the trusted
 * authority's certificate, so the other authority's work must be rejected.
 */
#include "platform/curl_web.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/loopback_server.h"
#include "platform/system_clock.h"
#include "platform/temp_folder.h"
#include "platform/test_authority.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr size_t kStoryBytes = 100000;
constexpr size_t kStoryChunks = 10;

class CurlWebTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder has to outlive the two local authorities, because the certificate strings kept
    // below are file paths that later tests still open.
    folder_ = new TempFolder;
    TestAuthority trusted(folder_->Path(), "trusted-ca");
    TestAuthority stranger(folder_->Path(), "stranger-ca");
    ASSERT_TRUE(trusted.Ok() && stranger.Ok());
    trusted_ca_ = trusted.Certificate();
    good_ = trusted.Issue("good", "IP:127.0.0.1");
    strange_ = stranger.Issue("strange", "IP:127.0.0.1");
    // Signed by the trusted authority but naming another host, so only the host check can reject
    // it.
    wrong_host_ = trusted.Issue("wrong-host", "DNS:wrong.example");
    ASSERT_FALSE(good_.empty() || strange_.empty() || wrong_host_.empty());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  void SetUp() override {
    // A new server for each test means a released stall or a spent connection cannot leak into the
    // next one.
    server_ = std::make_unique<LoopbackServer>(good_);
    ASSERT_TRUE(server_->Valid());
    auto& s = server_->Server();
    s.Get("/story", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Story-Name", "Owl");
      res.set_content_provider(kStoryBytes, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        // Paced so the client sees the download part-way.
        std::this_thread::sleep_for(20ms);
        // The letter follows the offset: the piece at 0 is all 'a', the one at 90000 is 'a' + 9,
        // so all 'j'. Pieces are 100000 / 10 = 10000 bytes, which is why the offset is divided by
        // 10000.
        const std::string chunk(kStoryBytes / kStoryChunks, static_cast<char>('a' + offset / 10000));
        return sink.write(chunk.data(), chunk.size());
      });
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      server_->WaitForRelease();
      res.set_content("late", "text/plain");
    });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Ten pieces of 100 bytes, 100 ms apart, take about a second in total, while no single gap
      // comes near 300 ms.
      res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(100ms);
        return sink.write("0123456789", 10) && sink.write(std::string(90, '.').data(), 90);
      });
    });
    s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      // The length announced is 10000, but the second call comes with offset 4000 and returns
      // false, so the client gets 4000 bytes and a closed connection.
      res.set_content_provider(10000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset >= 4000) return false;  // hangs up short of the announced length
        return sink.write(std::string(4000, 'x').data(), 4000);
      });
    });
    s.Get("/to-story", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/story"); });
    const int port = server_->Port();
    // Captures the port by value; the redirect aims at the same server but with the http scheme.
    s.Get("/to-http", [port](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://127.0.0.1:" + std::to_string(port) + "/story");
    });
  }

  // Polls like a frame loop would, for at most ten seconds.
  static Web::State Finish(Web& web, Web::RequestId id, std::vector<float>* progress = nullptr) {
    // A steady clock keeps the limit right even if the wall clock is changed during the run.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    Web::State state;
    while (std::chrono::steady_clock::now() < deadline) {
      state = web.Poll(id);
      // Recorded before the done check, so the last sample is the finished state's progress.
      if (progress) progress->push_back(state.progress);
      if (state.done) return state;
      std::this_thread::sleep_for(5ms);
    }
    // ADD_FAILURE marks the test as failed but lets it go on, so the caller still receives the
    // last state polled.
    ADD_FAILURE() << "request did not finish";
    return state;
  }

  static inline TempFolder* folder_ = nullptr;
  static inline std::string trusted_ca_, good_, strange_, wrong_host_;
  SystemClock clock_;
  std::unique_ptr<LoopbackServer> server_;
};

TEST_F(CurlWebTest, DownloadsWithHeadersAndProgress) {
  CurlWeb web(clock_, trusted_ca_);
  std::vector<float> progress;
  auto state =
      Finish(web, web.Get({.url = server_->Url("/story"), .headers = {{"Accept", "text/plain"}}}), &progress);
  ASSERT_TRUE(state.ok) << state.error;
  EXPECT_EQ(state.status, 200);
  EXPECT_EQ(state.body.size(), kStoryBytes);
  // The tail comes from the tenth piece, which shows that the pieces arrived in order and to the
  // end.
  EXPECT_EQ(state.body.substr(kStoryBytes - 3), "jjj");
  // The server sent X-Story-Name; lookups use lower case because the state holds header names that
  // way.
  EXPECT_EQ(state.headers["x-story-name"], "Owl");
  EXPECT_EQ(state.headers["content-length"], std::to_string(kStoryBytes));
  EXPECT_EQ(state.total, kStoryBytes);
  EXPECT_EQ(state.progress, 1.0f);
  // Needs a sample strictly between 0 and 1. The body takes about 200 ms to send and Finish
  // samples every 5 ms, so some polls land inside it.
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }));
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(CurlWebTest, HttpErrorsAreAnsweredTransfers) {
  CurlWeb web(clock_, trusted_ca_);
  // No handler is registered for this path, so the server itself answers 404. Here ok means that
  // an answer arrived, not that its status was a success.
  auto missing = web.Get({.url = server_->Url("/missing")});
  auto broken = web.Get({.url = server_->Url("/broken")});
  auto missing_state = Finish(web, missing);
  auto broken_state = Finish(web, broken);
  EXPECT_TRUE(missing_state.ok);
  EXPECT_EQ(missing_state.status, 404);
  EXPECT_TRUE(broken_state.ok);
  EXPECT_EQ(broken_state.status, 500);
  EXPECT_EQ(broken_state.body, "oops");
}

TEST_F(CurlWebTest, SilentServerTimesOutButSlowBodyDoesNot) {
  CurlWeb web(clock_, trusted_ca_);
  auto stall = web.Get({.url = server_->Url("/stall"), .timeout_seconds = 0.3});
  // Same 0.3 s limit as the stalled request, although this body takes about a second: the limit
  // covers silence, not total duration.
  auto slow = web.Get({.url = server_->Url("/slow"), .timeout_seconds = 0.3});
  auto stall_state = Finish(web, stall);
  EXPECT_FALSE(stall_state.ok);
  EXPECT_EQ(stall_state.status, 0);
  EXPECT_NE(stall_state.error.find("no answer"), std::string::npos) << stall_state.error;
  auto slow_state = Finish(web, slow);
  EXPECT_TRUE(slow_state.ok) << slow_state.error;
  EXPECT_EQ(slow_state.body.size(), 1000u);
  // Lets the stalled handler return now instead of sitting out its wait.
  server_->Release();
}

TEST_F(CurlWebTest, BodyShortOfItsLengthFails) {
  CurlWeb web(clock_, trusted_ca_);
  auto state = Finish(web, web.Get({.url = server_->Url("/cut")}));
  EXPECT_FALSE(state.ok);
  EXPECT_FALSE(state.error.empty());
}

TEST_F(CurlWebTest, RedirectsStayOnHttps) {
  CurlWeb web(clock_, trusted_ca_);
  auto followed = Finish(web, web.Get({.url = server_->Url("/to-story")}));
  EXPECT_TRUE(followed.ok) << followed.error;
  EXPECT_EQ(followed.status, 200);
  EXPECT_EQ(followed.body.size(), kStoryBytes);
  EXPECT_FALSE(followed.headers.contains("location")) << "headers are the final answer's";

  auto downgraded = Finish(web, web.Get({.url = server_->Url("/to-http")}));
  EXPECT_FALSE(downgraded.ok);
  EXPECT_TRUE(downgraded.body.empty());
}

TEST_F(CurlWebTest, PlainHttpIsRefusedBeforeConnecting) {
  CurlWeb web(clock_, trusted_ca_);
  // One Poll straight after Get must already report done, so there is no loop through Finish here.
  auto state = web.Poll(web.Get({.url = "http://127.0.0.1:" + std::to_string(server_->Port()) + "/story"}));
  EXPECT_TRUE(state.done);
  EXPECT_FALSE(state.ok);
  EXPECT_NE(state.error.find("https"), std::string::npos);
}

TEST_F(CurlWebTest, UntrustedCertificatesAreRefused) {
  struct Case {
    const char* what;
    std::string certificate;
  };
  // Each certificate has a single defect: the first names the right address under the wrong
  // authority, the second has the right authority and the wrong name.
  const Case cases[] = {{"signed by another authority", strange_}, {"for another host", wrong_host_}};
  for (const auto& c : cases) {
    LoopbackServer other(c.certificate);
    ASSERT_TRUE(other.Valid());
    other.Server().Get("/story",
                       [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "a/b"); });
    CurlWeb web(clock_, trusted_ca_);
    auto state = Finish(web, web.Get({.url = other.Url("/story")}));
    EXPECT_FALSE(state.ok) << c.what;
    EXPECT_NE(state.error.find("certificate"), std::string::npos) << c.what << ": " << state.error;
    // Status 0 shows that the handshake failed before any HTTP answer was read.
    EXPECT_EQ(state.status, 0) << c.what;
    EXPECT_TRUE(state.body.empty()) << c.what;
  }
}

TEST_F(CurlWebTest, AbortForgetsARunningTransfer) {
  CurlWeb web(clock_, trusted_ca_);
  auto stall = web.Get({.url = server_->Url("/stall")});
  auto other = web.Get({.url = server_->Url("/broken")});
  // Polls once first, so that Abort meets a request that has already been through a poll.
  web.Poll(stall);
  web.Abort(stall);
  auto state = web.Poll(stall);
  EXPECT_TRUE(state.done);
  EXPECT_FALSE(state.ok);
  // The neighbour started alongside must still complete with its own answer.
  EXPECT_EQ(Finish(web, other).status, 500);
  server_->Release();
}

}  // namespace
}  // namespace platform
