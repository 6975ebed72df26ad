/*
 * Runs real transfers against a listener on the loopback and checks what the caller gets back.
 * Recorded requests show what was sent, queued replies provoke failures, and holding the server's
 * answers keeps transfers running while a test stops or counts them. Other tests cover an
 * untrusted certificate, offline mode and the app's own listener, partly through raw sockets that
 * can stay silent or speak early.
 */
#include <csignal>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlatformTest.h"
#include "platform/Activity.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "support/RecordingListener.h"

namespace seoga {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

RecordingListener::Reply RedirectTo(const std::string& a_strURL) {
    return {.nStatus = 302, .ltHeaders = {{"Location", a_strURL}}};
}

class Http : public PlatformTest {
protected:
    // Blocks until the transfer has ended, so a test can look at the response at once.
    static HttpResponse Get(const std::string& a_strURL) { return HttpTransfer::Get(a_strURL).Wait(); }

    // The test framework builds the fixture anew for each test, so requests and queued replies do
    // not carry over.
    RecordingListener m_server;
};

TEST_F(Http, GetFollowsARedirectToALargeFileAndSkipsTheProxy) {
    // A transfer that obeyed this proxy would go to port 1 and fail. The two exceptions are unset
    // below because they could exempt the loopback and let the test pass for the wrong reason.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // Five million bytes that are not valid UTF-8, so the body has to come through as raw bytes.
    const std::string file(5'000'000, '\xAB');
    // The redirect names the path in its percent-encoded form, and the server offers the same path
    // as plain text.
    m_server.Enqueue(RedirectTo("/%EC%B1%85"));
    m_server.Serve("/책", file);

    const HttpResponse response = Get(m_server.Address("/a b?c=d"));

    EXPECT_TRUE(response.Succeeded()) << response.strError;
    // Compared inside EXPECT_TRUE, so that a mismatch does not print both files of five megabytes.
    EXPECT_TRUE(AsText(response.body) == file);
    // The blank is encoded on the way out, while the question mark and the equals sign keep their
    // meaning.
    EXPECT_EQ(m_server.Requests().at(0).strTarget, "/a%20b?c=d");
}

/// A port on which nothing listens now.
int FreePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose, and getsockname then tells which port it was. The socket is
    // closed before returning so that another program can bind the port.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    const bool isBound = bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                         getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(socket);
    if (!isBound) throw std::runtime_error("no free port");
    return ntohs(address.sin_port);
}

// Tells whether something accepts connections on the port; the connection is dropped at once.
bool Answers(int a_nPort) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(a_nPort), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    const bool answers = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return answers;
}

TEST_F(Http, AServerThatNoAuthorityVouchesForIsRefused) {
    const std::string key = (m_folder / "key.pem").string(), certificate = (m_folder / "certificate.pem").string();
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                           "subjectAltName=IP:127.0.0.1 -keyout " +
                           key + " -out " + certificate + " 2>/dev/null")
                              .c_str()),
              0);
    const int port = FreePort();
    const std::string accept = "127.0.0.1:" + std::to_string(port);
    const pid_t server = fork();
    if (server == 0) {
        // With -www the server answers a GET with a page, so a client that accepted the
        // certificate would succeed and fail the test.
        execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(), "-cert",
               certificate.c_str(), "-key", key.c_str(), nullptr);
        // Reached only when openssl cannot be started. _exit ends the child without running the
        // exit handlers and the remaining tests that belong to the parent.
        _exit(127);
    }
    // The server needs a moment to open its port. The wait ends with the first accepted
    // connection, or after 500 tries with pauses of 10 ms, about five seconds.
    for (int i = 0; i < 500 && !Answers(port); ++i) std::this_thread::sleep_for(10ms);

    const HttpResponse response = Get("https://" + accept + "/");
    // Ending the server and collecting it with waitpid leaves no process behind, whatever the
    // expectations say.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_THAT(response.strError, testing::HasSubstr("certificate not trusted"));
}

TEST_F(Http, AFailedGetHasNoBody) {
    const std::string file = "file://" + (m_folder / "private").string();
    // The file really exists, so an empty body shows that the file protocol was refused, not that
    // the file was missing.
    Files::Write(m_folder / "private", AsBytes("secret"));
    // Several of these replies do deliver text, which must not reach the caller: an error page, a
    // redirect without a target, and 4 of 12 promised bytes. The last one tries to lead the client
    // from HTTP to a local file.
    const RecordingListener::Reply replies[] = {
        {.nStatus = 404, .strBody = "no such page"},
        {.nStatus = 302, .strBody = "moved, but where?"},
        {.strBody = "half of this", .nCutAfter = 4},
        {.strBody = "never sent", .bHangUp = true},
        RedirectTo(file),
    };
    std::vector<HttpResponse> responses = {Get(file), Get(""), Get("http://127.0.0.1:1/")};
    for (const auto& reply : replies) {
        m_server.Enqueue(reply);
        responses.push_back(Get(m_server.Address("/")));
    }
    for (const HttpResponse& response : responses) {
        EXPECT_FALSE(response.Succeeded());
        EXPECT_EQ(AsText(response.body), "") << response.strError;
    }
}

TEST_F(Http, AFailureSaysItsCause) {
    // A case without a reply stands for no server at all and goes to port 1. The expected words
    // are the beginning of the error, so details may follow them.
    const struct {
        std::optional<RecordingListener::Reply> reply;
        std::string_view strCause;
    } cases[] = {
        {std::nullopt, "refused"},
        {RecordingListener::Reply{.nStatus = 404, .strBody = "no such page"}, "status 404"},
        {RecordingListener::Reply{.nStatus = 500}, "status 500"},
        {RecordingListener::Reply{.strBody = "half of this", .nCutAfter = 4}, "cut off"},
        {RecordingListener::Reply{.bHangUp = true}, "cut off"},
        {RedirectTo("file:///etc/hostname"), "protocol not allowed"},
    };
    for (const auto& c : cases) {
        if (c.reply) m_server.Enqueue(*c.reply);
        const HttpResponse get = Get(c.reply ? m_server.Address("/") : "http://127.0.0.1:1/");
        EXPECT_THAT(get.strError, testing::StartsWith(c.strCause));
        // A queued reply serves one request, so the same one is queued again for the post.
        if (c.reply) m_server.Enqueue(*c.reply);
        const HttpResponse post =
            HttpTransfer::Post(c.reply ? m_server.Address("/") : "http://127.0.0.1:1/", {}).Wait();
        EXPECT_THAT(post.strError, testing::StartsWith(c.strCause));
    }
}

TEST_F(Http, AStalledGetGivesUp) {
    // The shortened limit takes effect with the restart. The server then receives the request but
    // holds its answer back, so the stall limit has to end the wait.
    m_options.nStallSeconds = 1;
    Restart();
    m_server.Serve("/", "late");
    m_server.Hold();
    EXPECT_FALSE(Get(m_server.Address("/")).Succeeded());
}

TEST_F(Http, PostKeepsItsFieldsInOrderAndTheBodyOfAnError) {
    // The name z comes twice with another field between, so a map or a sort would show. The values
    // contain separators of URL encoding, a line break, nothing at all, and 100,000 slashes.
    const std::vector<FormField> plain = {{"z", "가 &=+%\n"}, {"a", ""}, {"z", std::string(100'000, '/')}};
    std::vector<FormField> withFile = plain;
    // The file holds a zero byte, a line break and two dashes, which resemble the border between
    // parts of a multipart body. The s suffix keeps the text from ending at its zero byte.
    withFile.push_back({"shot", "\0\r\n--\xFF"s, "shot.png", "image/png"});

    for (const std::vector<FormField>& sent : {plain, withFile, {}}) {
        // Unlike a failed Get, a failed Post hands the body on, so the caller can read the
        // server's reason.
        m_server.Enqueue({.nStatus = 500, .strBody = "why"});
        const HttpResponse response = HttpTransfer::Post(m_server.Address("/form"), sent).Wait();
        EXPECT_FALSE(response.Succeeded());
        EXPECT_EQ(response.nStatus, 500);
        EXPECT_EQ(AsText(response.body), "why");

        const std::vector<FormField> received = m_server.Requests().back().ltFields;
        ASSERT_EQ(received.size(), sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            // Ties the four members by reference, so that two fields can be compared as a whole.
            const auto members = [](const FormField& a_field) {
                return std::tie(a_field.strName, a_field.strValue, a_field.strFileName, a_field.strContentType);
            };
            EXPECT_EQ(members(received[i]), members(sent[i]));
        }
    }
}

TEST_F(Http, EveryWayOfStoppingEndsARunningTransferAndItsActivity) {
    // The ways differ in who stops: the handle itself, a new transfer assigned over it, the
    // network going offline or shutting down, and the end of the whole platform. After the
    // assignment the handle waits for a Get without an address, which fails too.
    const std::function<void(HttpTransfer&)> stops[] = {
        [](HttpTransfer& a_transfer) { a_transfer.Abort(); },
        [](HttpTransfer& a_transfer) { a_transfer = HttpTransfer::Get(""); },
        [](HttpTransfer&) { Network::SetOffline(true); },
        [](HttpTransfer&) { Network::Shutdown(); },
        [this](HttpTransfer&) { m_platform.reset(); },
    };
    m_server.Hold();
    std::size_t sentCount = 0;
    for (const auto& stop : stops) {
        // An earlier way may have left the network offline, shut down or gone, so each round
        // starts it afresh.
        Restart();
        HttpTransfer transfer = HttpTransfer::Post(m_server.Address("/"), {});
        // The server outlives the rounds and keeps counting, hence the growing number. Waiting for
        // the request makes sure that the transfer is under way when it is stopped.
        m_server.WaitForRequests(++sentCount);
        EXPECT_FALSE(Activity::WaitUntilIdle(0ms));

        stop(transfer);

        // Wait must return even after the platform is gone, and the activity must have ended by
        // then: a wait of 0 ms gives it no extra time.
        EXPECT_FALSE(transfer.Wait().Succeeded());
        EXPECT_TRUE(Activity::WaitUntilIdle(0ms));
    }
}

TEST_F(Http, WhileOfflineOnlyTheAppsOwnListenerIsReached) {
    m_server.Serve("/", "here");
    Network::SetOffline(true);
    EXPECT_FALSE(Network::IsReachable());
    EXPECT_FALSE(Get(m_server.Address("/")).Succeeded());
    EXPECT_TRUE(HttpTransfer::PostOnDevice(m_server.Address("/"), {}).Wait().Succeeded());

    Network::SetOffline(false);
    EXPECT_TRUE(Get(m_server.Address("/")).Succeeded());
    // The two are the post on the device and the last Get; the Get made while offline never
    // reached the server.
    EXPECT_EQ(m_server.Requests().size(), 2u);
}

TEST_F(Http, ManyTransfersRunAtOnceAndEachGetsItsOwnAnswer) {
    constexpr int kCount = 40;
    m_server.SetHandler([](const auto& a_request) { return RecordingListener::Reply{.strBody = a_request.strPath}; });
    // No answer leaves before all 40 requests have arrived. If transfers waited for one another,
    // the count would not be reached. Each reply repeats its path, so a mix-up of answers would
    // show.
    m_server.Hold();
    std::vector<HttpTransfer> transfers;
    transfers.reserve(kCount);
    for (int i = 0; i < kCount; ++i) transfers.push_back(HttpTransfer::Get(m_server.Address("/" + std::to_string(i))));
    m_server.WaitForRequests(kCount);
    m_server.Release();
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(AsText(transfers[i].Wait().body), "/" + std::to_string(i));
}

TEST_F(Http, AListenerOwnsItsPortAndHangsUpOnASilentPeerAtItsEnd) {
    const auto handler = [](const HttpListener::Request&) { return HttpListener::Reply{}; };
    // Port 0 lets the system choose a free port, which Port then tells.
    auto listener = HttpListener::Start(0, handler);
    const int port = listener->Port();
    EXPECT_EQ(HttpListener::Start(port, handler), nullptr);

    // This peer connects and never sends a byte. The Get after it shows that a silent peer does
    // not keep others waiting.
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(Get(listener->Address()).Succeeded());
    listener.reset();

    char byte = 0;
    // A read of 0 means that the other side closed the connection, so ending the listener did not
    // leave the peer hanging. The port can be taken again right after.
    EXPECT_EQ(read(peer, &byte, 1), 0);
    close(peer);
    EXPECT_NE(HttpListener::Start(port, handler), nullptr);
}

TEST_F(Http, ARequestThatCameBeforeTheListenerListensIsAnswered) {
    // Bind takes the port and Listen starts the answering. In between, the system accepts the
    // connection and keeps the bytes that arrive.
    auto listener = HttpListener::Bind(0);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(HttpListener::Bind(listener->Port()), nullptr);

    // The whole request is in before anything answers.
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(listener->Port()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Asking for the connection to be closed lets the reading loop below end: read gives 0 once
    // the answer is complete.
    const std::string request = "GET /early HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(write(peer, request.data(), request.size()), ssize_t(request.size()));

    listener->Listen([](const HttpListener::Request& a_request) {
        return HttpListener::Reply{.strBody = "answered " + a_request.strPath};
    });
    std::string answer;
    char buffer[512];
    for (ssize_t got; (got = read(peer, buffer, sizeof buffer)) > 0;) answer.append(buffer, std::size_t(got));
    close(peer);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, testing::EndsWith("answered /early"));
    EXPECT_EQ(AsText(Get(listener->Address() + "/later").body), "answered /later");
}

TEST(Network, KnowsTheLoopbackFromItsLookalikes) {
    for (const char* url : {"http://127.0.0.1:80/a b", "https://LocalHost", "http://[::1]:8/", "http://127.9.9.9"})
        EXPECT_TRUE(Network::IsLoopback(url)) << url;
    for (const char* url : {"http://127.0.0.1.example.com/", "http://localhost@example.com/", "http://10.0.0.1", ""})
        EXPECT_FALSE(Network::IsLoopback(url)) << url;
}

}  // namespace
}  // namespace seoga
