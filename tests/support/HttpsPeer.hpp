#pragma once
// A real HTTPS peer on 127.0.0.1 for tests of clients: cpp-httplib with a key and certificate made for this
// run by openssl (valid for IP 127.0.0.1 only, so "localhost" does not match it). Add handlers to
// `server()` between Make and Listen; a handler may hold its answer until Release (time-out tests).
// Link PkgConfig::HTTPLIB (pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)).
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class HttpsPeer {
public:
    ~HttpsPeer() { Stop(); }

    // A certificate and a server that uses it, in a folder of its own named by `tag`.
    bool Make(const std::string& tag) {
        dir_ = (std::filesystem::temp_directory_path() / ("holdout-https-" + tag + "-" + std::to_string(::getpid())))
                   .string();
        std::filesystem::create_directories(dir_);
        if (!Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                  "-keyout", key(), "-out", cert(), "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                  "subjectAltName=IP:127.0.0.1", "-batch"}))
            return false;
        server_ = std::make_unique<httplib::SSLServer>(cert().c_str(), key().c_str());
        return server_->is_valid();
    }
    httplib::SSLServer& server() { return *server_; }
    bool Listen() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() only reaches a server that is already listening.
        while (!server_->is_running()) std::this_thread::yield();
        return true;
    }
    void Stop() {
        Release();
        if (server_ && server_->is_running()) server_->stop();
        if (thread_.joinable()) thread_.join();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
        dir_.clear();
    }
    // For a handler: blocks until Release or `seconds`.
    void HoldUntilReleased(int seconds = 20) {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(seconds), [this] { return release_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return "https://" + host + ":" + std::to_string(port_) + path;
    }
    std::string Origin() const { return Url(""); }
    std::string cert() const { return dir_ + "/cert.pem"; }
    std::string key() const { return dir_ + "/key.pem"; }

private:
    static bool Run(std::vector<std::string> argv) {
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string dir_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};
