// HTTP transfers on worker threads against a server on 127.0.0.1 that the test starts.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/io/CurlHttpClient.h"
#include "tests/support/LocalHttpServer.h"

namespace {

// Runs real transfers against a local server and checks status, error and body after this poll,
// which fails after 2500 waits of 2 ms, about five seconds.
void WaitDone(engine::HttpTransfer& transfer) {
    for (int i = 0; i < 2500 && !transfer.IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(transfer.IsDone());
}

// Keeps what a transfer delivers. The starting status 0 and length -2 stay in place if OnResponse
// is never called, which the 404 case relies on.
struct CollectingSink : engine::IHttpBodySink {
    long status = 0;
    std::int64_t length = -2;
    std::string bytes;
    bool OnResponse(long s, std::int64_t l) override {
        status = s;
        length = l;
        return true;
    }
    bool OnBlock(const char* data, std::size_t size) override {
        bytes.append(data, size);
        return true;
    }
};

}  // namespace

TEST(HttpThreaded, TextAndRangedBodiesAndErrorAnswers) {
    LocalHttpServer server;
    server.Set("/hello.txt", {200, "hello, factory"});
    engine::CurlHttpClient client;

    // Without a sink the body is collected in the result.
    auto text = client.Start({server.Url("/hello.txt")}, nullptr);
    WaitDone(*text);
    EXPECT_EQ(text->result().error, "");
    EXPECT_EQ(text->result().status, 200);
    EXPECT_EQ(text->result().body, "hello, factory");

    CollectingSink sink;
    engine::HttpRequest ranged{server.Url("/hello.txt")};
    // "hello, " is 7 characters, so the range starts at "factory". The length the sink is told is
    // that of the 7 remaining bytes, not the full 14.
    ranged.rangeFrom = 7;
    auto part = client.Start(ranged, &sink);
    WaitDone(*part);
    EXPECT_EQ(part->result().status, 206);
    EXPECT_EQ(sink.length, 7);
    EXPECT_EQ(sink.bytes, "factory");
    EXPECT_EQ(server.Requests().back().range, "bytes=7-");

    // A 404 answers with its code; its body never reaches a sink.
    CollectingSink untouched;
    auto missing = client.Start({server.Url("/nope")}, &untouched);
    WaitDone(*missing);
    // An HTTP error status is still a completed transfer: error stays empty and the status carries
    // the news.
    EXPECT_EQ(missing->result().error, "");
    EXPECT_EQ(missing->result().status, 404);
    EXPECT_EQ(untouched.status, 0);
    EXPECT_EQ(untouched.bytes, "");
}

TEST(HttpThreaded, ACutOffBodyIsAnErrorWithWhatArrived) {
    LocalHttpServer server;
    // Announces 10000 bytes but breaks off after 4000.
    server.Set("/big.bin", {200, std::string(10000, 'x'), 4000});
    engine::CurlHttpClient client;
    CollectingSink sink;
    auto transfer = client.Start({server.Url("/big.bin")}, &sink);
    WaitDone(*transfer);
    EXPECT_NE(transfer->result().error, "");
    EXPECT_EQ(sink.length, 10000);
    // Blocks reach the sink as they arrive, so a failed transfer can leave a partial body there;
    // the caller must check the error before using it.
    EXPECT_EQ(sink.bytes.size(), 4000u);
}

TEST(HttpThreaded, NoServerAndOtherSchemesFailWithAReason) {
    engine::CurlHttpClient client;
    // A port nobody listens on: bind one and close it again.
    int port = 0;
    {
        // The inner scope ends the server, which frees its port before the client tries it.
        LocalHttpServer gone;
        port = std::stoi(gone.Url("").substr(std::string("http://127.0.0.1:").size()));
    }
    auto refused = client.Start({"http://127.0.0.1:" + std::to_string(port) + "/x"}, nullptr);
    // Refused though the path is a local file: the client is not to read files through a URL.
    auto file = client.Start({"file:///etc/hostname"}, nullptr);
    WaitDone(*refused);
    WaitDone(*file);
    EXPECT_NE(refused->result().error, "");
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(refused->result().status, 0);
    EXPECT_NE(file->result().error, "");
    EXPECT_EQ(file->result().body, "");
}
