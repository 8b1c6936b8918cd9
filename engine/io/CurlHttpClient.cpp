/*
 * Downloads over HTTP with libcurl, each transfer running one blocking curl handle on its own
 * worker thread. Start builds a transfer whose constructor launches Run; during the transfer curl
 * calls back on that thread, into Write with body data and into OnProgress to learn of
 * cancellation. A 2xx body goes to the sink block by block when there is one, and other bodies
 * gather in the result. The done flag is set last, so the result is complete once IsDone returns
 * true.
 */
#include "engine/io/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace engine {
namespace {

// Owns its request but only borrows the sink, which the worker may call until it ends, so the sink
// must live at least that long.
class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(HttpRequest request, IHttpBodySink* sink)
        : request_(std::move(request)), sink_(sink) {
        worker_ = std::thread([this] { Run(); });
    }
    // Blocks until the worker has noticed the cancellation and ended, since it uses this object's
    // members throughout.
    ~CurlTransfer() override {
        Cancel();
        Wait();
    }

    bool IsDone() const override { return done_.load(std::memory_order_acquire); }
    const HttpResult& result() const override { return result_; }
    void Cancel() override { cancel_.store(true, std::memory_order_relaxed); }
    void Wait() override {
        // Lets several threads wait at once: the first joins, and the others then find nothing
        // left to join.
        std::lock_guard lock(joinMutex_);
        if (worker_.joinable()) worker_.join();
    }

private:
    static size_t OnWrite(char* data, size_t size, size_t count, void* self) {
        return static_cast<CurlTransfer*>(self)->Write(data, size * count);
    }

    // A non-zero return makes curl abort the transfer, which is how Cancel takes effect.
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<CurlTransfer*>(self)->cancel_.load(std::memory_order_relaxed) ? 1 : 0;
    }

    // Returning fewer bytes than were offered makes curl abort. The first block decides the route
    // for the whole body: a 404 page goes to result_.body even when there is a sink, so the sink
    // sees success bodies only.
    size_t Write(const char* data, size_t size) {
        if (!started_) {
            started_ = true;
            curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &result_.status);
            toSink_ = sink_ && result_.status >= 200 && result_.status < 300;
            if (toSink_) {
                // The sink gets -1 when the server gives no length.
                curl_off_t length = -1;
                curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
                if (!sink_->OnResponse(result_.status, static_cast<std::int64_t>(length))) {
                    refusal_ = "the response was refused by its receiver";
                    return 0;
                }
            }
        }
        if (!toSink_) {
            result_.body.append(data, size);
            return size;
        }
        if (!sink_->OnBlock(data, size)) {
            refusal_ = "the receiver could not take a block of the body";
            return 0;
        }
        return size;
    }

    void Run() {
        curl_ = curl_easy_init();
        if (!curl_) {
            result_.error = "could not start an HTTP transfer";
            done_.store(true, std::memory_order_release);
            return;
        }
        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errorText);
        // Keeps curl from using signals for time-outs, which is unsafe with several threads.
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl_, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, request_.connectTimeoutSeconds);
        // Together with the next option this ends a transfer that stays below one byte per second
        // for stallSeconds; a slow one that keeps moving goes on.
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, request_.stallSeconds);
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnWrite);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
        // Curl leaves the progress callback off by default, and without it Cancel would go
        // unnoticed.
        curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
        curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
        if (request_.receiveBufferBytes > 0)
            curl_easy_setopt(curl_, CURLOPT_BUFFERSIZE, request_.receiveBufferBytes);
        // An offset of 1000 gives "1000-", from that byte to the end; 0 asks for the whole file.
        const std::string range = std::to_string(request_.rangeFrom) + "-";
        if (request_.rangeFrom > 0) curl_easy_setopt(curl_, CURLOPT_RANGE, range.c_str());

        const CURLcode code = curl_easy_perform(curl_);
        if (code != CURLE_OK) {
            // Cancellation and refusal surface as general curl errors, so the recorded cause takes
            // precedence over curl's text.
            if (cancel_.load(std::memory_order_relaxed)) {
                result_.error = "cancelled";
            } else if (!refusal_.empty()) {
                result_.error = refusal_;
            } else {
                result_.error = errorText[0] ? errorText : curl_easy_strerror(code);
            }
        }
        // Write sets the status only when body data arrives, so an empty response gets it here.
        if (result_.status == 0) curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &result_.status);
        // An empty 2xx body still announces itself to the sink.
        if (code == CURLE_OK && !started_ && sink_ && result_.status >= 200 &&
            result_.status < 300 && !sink_->OnResponse(result_.status, 0)) {
            result_.error = "the response was refused by its receiver";
        }
        curl_easy_cleanup(curl_);
        curl_ = nullptr;
        done_.store(true, std::memory_order_release);
    }

    HttpRequest request_;
    IHttpBodySink* sink_;
    HttpResult result_;
    CURL* curl_ = nullptr;
    bool started_ = false;
    bool toSink_ = false;
    std::string refusal_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    std::mutex joinMutex_;
    std::thread worker_;
};

}  // namespace

std::atomic<long> CurlHttpClient::started_{0};

CurlHttpClient::CurlHttpClient() {
    // Must run before any transfer thread starts, and only once.
    static std::once_flag once;
    // Later clients skip this, and call_once makes concurrent constructors wait until it has
    // finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::unique_ptr<HttpTransfer> CurlHttpClient::Start(const HttpRequest& request,
                                                    IHttpBodySink* sink) {
    started_.fetch_add(1, std::memory_order_relaxed);
    return std::make_unique<CurlTransfer>(request, sink);
}

CurlHttpClient& CurlHttpClient::Shared() {
    static CurlHttpClient client;
    return client;
}

long CurlHttpClient::TransfersStarted() {
    return started_.load(std::memory_order_relaxed);
}

}  // namespace engine
