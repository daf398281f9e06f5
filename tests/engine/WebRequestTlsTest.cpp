/*
 * Checks which requests go over TLS and how query strings are escaped. Two local servers run on
 * threads of their own, one with a self-signed certificate and one speaking plain http, and three
 * requests set the address scheme against the server type. Only the plain http request may
 * succeed.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/net/WebRequest.h"
#include "support/TempDir.h"

namespace {

// Polls 600 times with 5 ms between, about three seconds, then returns done(), so a request that
// is still running gives false.
bool Finish(const engine::WebRequest& r) {
    for (int i = 0; i < 600 && !r.done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return r.done();
}

// An https address is spoken to with TLS: a server of this machine with a self-signed certificate is
// reached and refused at the certificate check, and a plain http server fails the handshake.
TEST(WebRequestTlsTest, AnHttpsAddressUsesTlsAndChecksTheCertificate) {
    TempDir dir;
    const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -keyout '" + key + "' -out '" + cert +
                             "' -days 1 -subj /CN=127.0.0.1 >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl to make a certificate";

    httplib::SSLServer tls(cert.c_str(), key.c_str());
    // Checked before any thread starts, since leaving the test with a running std::thread would
    // end the process.
    ASSERT_TRUE(tls.is_valid());
    tls.Get("/x",
            [](const httplib::Request&, httplib::Response& r) { r.set_content("secret", "text/plain"); });
    // Binding comes before the serving thread because the addresses below need the port.
    const int tlsPort = tls.bind_to_any_port("127.0.0.1");
    std::thread tlsServing([&] { tls.listen_after_bind(); });
    httplib::Server plain;
    plain.Get("/x",
              [](const httplib::Request&, httplib::Response& r) { r.set_content("plain", "text/plain"); });
    const int plainPort = plain.bind_to_any_port("127.0.0.1");
    std::thread plainServing([&] { plain.listen_after_bind(); });

    engine::WebRequest selfSigned("https://127.0.0.1:" + std::to_string(tlsPort) + "/x");
    engine::WebRequest notTls("https://127.0.0.1:" + std::to_string(plainPort) + "/x");
    // The control: the same plain server answers over http, so the failure above comes from the
    // scheme.
    engine::WebRequest http("http://127.0.0.1:" + std::to_string(plainPort) + "/x");
    ASSERT_TRUE(Finish(selfSigned) && Finish(notTls) && Finish(http));
    EXPECT_FALSE(selfSigned.ok());
    // The error has to name the verification step, which tells a refused certificate from a server
    // that was never reached.
    EXPECT_NE(selfSigned.error().find("SSLServerVerification"), std::string::npos) << selfSigned.error();
    EXPECT_FALSE(notTls.ok());
    EXPECT_NE(notTls.error().find("SSL"), std::string::npos) << notTls.error();
    EXPECT_TRUE(http.ok()) << http.error();
    EXPECT_EQ(http.text(), "plain");

    // listen_after_bind returns only once its server is stopped, so both stops come before the
    // joins.
    tls.stop();
    plain.stop();
    tlsServing.join();
    plainServing.join();
}

TEST(WebRequestTlsTest, QueriesAreEscaped) {
    // Escaping goes byte by byte: "é" is two bytes in UTF-8 and becomes %C3%A9. A space becomes
    // %20, not "+".
    EXPECT_EQ(engine::WebRequest::WithQuery("http://h/p.php", {{"key", "ab12"}, {"msg", "a b&c=d/é"}}),
              "http://h/p.php?key=ab12&msg=a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(engine::WebRequest::Escape("-_.~AZaz09"), "-_.~AZaz09");
}

}  // namespace
