// A small HTTP/1.1 server on 127.0.0.1 for tests: fixed routes, byte ranges ("Range: bytes=N-")
// and bodies cut off after a given number of bytes, one connection at a time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Answers requests with prepared replies from a background thread, so that tests can exercise
// whole, resumed and broken transfers without a network. The constructor opens the socket and
// starts the thread, whose loop accepts a client, reads one request, replies and closes the
// connection. Tests add routes and read the list of requests from their own thread, so one mutex
// guards both. The destructor ends the loop and waits for the thread before the socket is closed.
class LocalHttpServer {
public:
    // One prepared reply. Its defaults give a complete 200 answer that honours ranges.
    struct Route {
        Route() = default;
        Route(int status, std::string body, std::optional<std::size_t> cutAfter = std::nullopt,
              bool ignoreRange = false)
            : status(status), body(std::move(body)), cutAfter(cutAfter), ignoreRange(ignoreRange) {}

        int status = 200;
        std::string body;
        // Send only this many bytes of the (ranged) body, then drop the connection, while
        // the headers announce all of it.
        std::optional<std::size_t> cutAfter;
        // Answer 200 with the whole body even when a range is asked for.
        bool ignoreRange = false;
    };

    // What a client asked for, kept so that a test can check whether a transfer was resumed and
    // from which byte.
    struct Seen {
        std::string path;
        std::string range;  // the Range header's value, empty when absent
    };

    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("test server: no socket");
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so servers in parallel test runs do not
        // collide.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0) {
            ::close(listener_);
            throw std::runtime_error("test server: cannot listen on 127.0.0.1");
        }
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        // The chosen port is known only after binding, so it is read back from the socket.
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and the port is known. Clients that connect
        // before the first accept wait in the queue.
        thread_ = std::thread([this] { Serve(); });
    }

    ~LocalHttpServer() {
        // The flag is set before the shutdown wakes the waiting accept; otherwise the loop would
        // take the failure for a passing one and go on. The socket is closed only after the join,
        // while no thread uses it.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }

    // The thread works on this very object and the destructor closes its socket, so a copy could
    // not share either.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Replaces an earlier route for the same path. A reply already being sent keeps its own copy
    // of the old one.
    void Set(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Returns a copy in order of arrival, so the caller can look through it while the server goes
    // on recording.
    std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) {
                if (stopping_) return;
                continue;
            }
            Answer(client);
            ::close(client);
        }
    }

    // Searches from the first line break, so the request line is never taken for a header. For
    // "Range: bytes=5-" it returns "bytes=5-", and an absent header gives an empty string.
    static std::string Header(const std::string& request, const std::string& name) {
        std::size_t at = 0;
        while ((at = request.find("\r\n", at)) != std::string::npos) {
            at += 2;
            if (request.compare(at, name.size() + 1, name + ":") == 0) {
                std::size_t start = request.find_first_not_of(' ', at + name.size() + 1);
                return request.substr(start, request.find("\r\n", start) - start);
            }
        }
        return {};
    }

    void Answer(int client) {
        std::string request;
        char buffer[4096];
        // The request may arrive in pieces, so reading goes on until the blank line that ends the
        // headers. A client that hangs up earlier gets no reply and is not recorded.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // For "GET /a HTTP/1.1" the path starts at 4 and ends before the next space, giving "/a".
        const std::size_t pathStart = request.find(' ') + 1;
        const std::string path =
            request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        const std::string range = Header(request, "Range");
        // Copied under the lock, so that sending to a slow client does not block Set or Requests.
        Route route;
        {
            std::lock_guard lock(mutex_);
            // Recorded before the lookup, so requests for unknown paths show up as well.
            seen_.push_back({path, range});
            auto found = routes_.find(path);
            if (found == routes_.end()) {
                route.status = 404;
                route.body = "not found";
            } else {
                route = found->second;
            }
        }
        int status = route.status;
        std::string body = route.body;
        std::string extra;
        if (status == 200 && !range.empty() && !route.ignoreRange) {
            // The number is read up to the dash: "bytes=5-" gives 5.
            const std::size_t from = std::stoul(range.substr(range.find('=') + 1));
            // A start at or past the end leaves nothing to send; a client that already holds all
            // 10 bytes asks for 10 and gets 416.
            if (from >= route.body.size()) {
                status = 416;
                body.clear();
                extra = "Content-Range: bytes */" + std::to_string(route.body.size()) + "\r\n";
            } else {
                status = 206;
                body = route.body.substr(from);
                // The last position is inclusive: a 10-byte body asked for from 4 gives "bytes
                // 4-9/10" and six bytes.
                extra = "Content-Range: bytes " + std::to_string(from) + "-" +
                        std::to_string(route.body.size() - 1) + "/" +
                        std::to_string(route.body.size()) + "\r\n";
            }
        }
        std::string head = "HTTP/1.1 " + std::to_string(status) +
                           " Test\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
                           extra + "Connection: close\r\n\r\n";
        // The cut counts from the start of the ranged part, and a limit beyond its end sends all
        // of it.
        const std::size_t bodyBytes =
            route.cutAfter ? std::min(*route.cutAfter, body.size()) : body.size();
        SendAll(client, head + body.substr(0, bodyBytes));
    }

    static void SendAll(int client, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // A send may take only part of the bytes, hence the loop. The flag turns a client's
            // hang-up into an error result, where a signal would end the test process.
            const ssize_t n =
                ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it while the serving thread reads it.
    std::atomic<bool> stopping_{false};
    // Mutable so that the const Requests can take the lock.
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<Seen> seen_;
    std::thread thread_;
};
