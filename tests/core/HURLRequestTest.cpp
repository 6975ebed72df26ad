/*
 * Sends form requests to a listener inside the test and compares both ends: what arrived there and
 * what the callback was given. Begin starts a request and Send also runs frames until it is
 * answered. Both leave the answer in one shared member, which is how a callback that must not come
 * is noticed too.
 */
#include "core/CoreTest.h"
#include "core/HURLRequest.h"
#include "support/RecordingListener.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

class FormPost : public CoreTest {
protected:
    void Begin(HURLRequest& a_request) {
        // Without this an answer left from an earlier request would end the wait in Send at once.
        m_answer.reset();
        Start(a_request.RequestPost([this](const HttpResponse& a_answer) { m_answer = a_answer; }));
        EXPECT_FALSE(m_answer) << "the answer comes in a later frame";
    }
    /// The answer's body. The request itself is gone before it comes.
    std::string_view Send(HURLRequest a_request) {
        Begin(a_request);
        a_request = HURLRequest();
        m_driver.Until([&] { return m_answer.has_value(); });
        // A view into m_answer, good until the next Begin clears it.
        return AsText(m_answer->body);
    }

    RecordingListener m_server;
    HURLRequest m_request{m_server.Address("/api")};
    std::optional<HttpResponse> m_answer;
};

TEST_F(FormPost, SendsUrlEncodedFieldsInOrderAndKeepsSecretsOutOfTheDump) {
    m_server.Serve("/api", "<rc>1</rc>");
    m_request.AddArgument("f", "가&=");
    m_request.AddSecretArgument("key", "secret");
    m_request.AddArgument("a", -2);
    // Repeating a name adds a second field and does not replace the first.
    m_request.AddArgument("a", 0.5);

    EXPECT_EQ(Send(m_request), "<rc>1</rc>");
    const auto sent = m_server.Requests().at(0);
    EXPECT_EQ(sent.strContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.strBody, "f=%EA%B0%80%26%3D&key=secret&a=-2&a=0.5");
    // The dump shows the text as it was given, unencoded, and leaves out the secret field that the
    // body above does contain.
    EXPECT_EQ(m_request.ToArgumentsString(), m_server.Address("/api?f=가&=&a=-2&a=0.5"));
}

TEST_F(FormPost, AFileMakesItMultipart) {
    const std::string png = Png(2, 2);
    m_request.AddArgument("name", "서가");
    m_request.AddFile("picture", "a.png", AsBytes(png));
    // The type is judged by content: these bytes are no picture, so despite the ".png" they go out
    // as plain binary.
    m_request.AddFile("other", "b.png", AsBytes("plain"));

    Send(m_request);
    const auto sent = m_server.Requests().at(0);
    EXPECT_THAT(sent.strContentType, StartsWith("multipart/form-data; boundary="));
    EXPECT_THAT(sent.ltFields, ElementsAre(FieldsAre("name", "서가", std::nullopt, testing::_),
                                           FieldsAre("picture", png, "a.png", "image/png"),
                                           FieldsAre("other", "plain", "b.png", "application/octet-stream")));
}

TEST_F(FormPost, EveryFailureCallsBackAndOnlyAnErrorStatusHasABody) {
    m_server.Enqueue({.nStatus = 500, .strBody = "sorry"});
    EXPECT_EQ(Send(m_request), "sorry");

    // Twelve bytes hold all of "<rc>1</rc>" and two more. Handing them out would look like a
    // complete success, so a broken answer has an empty body.
    m_server.Enqueue({.strBody = "<rc>1</rc><gold>100</gold>", .nCutAfter = 12});
    EXPECT_EQ(Send(m_request), "");

    // The listener lives only to the end of this statement, so nothing answers at that address
    // afterwards.
    const std::string refused = RecordingListener().Address("/api");
    EXPECT_EQ(Send(HURLRequest(refused)), "");
    EXPECT_FALSE(m_answer->Succeeded());

    Network::SetOffline(true);
    EXPECT_EQ(Send(m_request), "");
}

TEST_F(FormPost, NoCallbackWithoutAnAddressOrAfterAnAbort) {
    HURLRequest nowhere;
    Begin(nowhere);
    m_server.Hold();
    Begin(m_request);
    // Makes sure the request is on its way, with its answer held back, before it is aborted.
    // Released afterwards, the answer has a second to arrive and must not reach the callback.
    m_server.WaitForRequests(1);
    m_request.OnTimeout();
    m_server.Release();

    m_driver.Wait(1);
    EXPECT_FALSE(m_answer);
}

}  // namespace
}  // namespace seoga
