#pragma once
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace engine::testing {

/// An HTTPS server on 127.0.0.1 and a free port for one test, with a certificate made
/// for it on the spot: valid for "127.0.0.1" but signed by itself, so no client trusts
/// it. Stopped on destruction.
class LoopbackTlsServer {
public:
    LoopbackTlsServer() : key_(EVP_EC_gen("P-256"), EVP_PKEY_free), cert_(SelfSigned(key_.get()), X509_free) {
        server = std::make_unique<httplib::SSLServer>(cert_.get(), key_.get());
        port_ = server->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackTlsServer() {
        server->stop();
        if (thread_.joinable()) thread_.join();
    }
    /// "https://127.0.0.1:<port>"
    std::string base() const { return "https://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    /// Serves `body` at `path`.
    void Serve(const std::string& path, std::string body) {
        server->Get(path, [body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/plain"); });
    }

    std::unique_ptr<httplib::SSLServer> server;

private:
    static X509* SelfSigned(EVP_PKEY* key) {
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
        return cert;
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
    std::unique_ptr<X509, decltype(&X509_free)> cert_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace engine::testing
