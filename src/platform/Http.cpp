/*
 * Runs HTTP requests on one background thread that drives a libcurl multi handle. A call such as
 * Get queues a job and returns a handle at once; the thread takes the job over, performs it and
 * stores the response in a State that both sides share. A state is finished once, by an answer, an
 * abort, the loss of the network or the shutdown, whichever comes first. Other threads only mark a
 * state as failed and wake the network thread, which then drops the job itself.
 */
#include "platform/Http.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <thread>
#include <utility>

#include <arpa/inet.h>

#include "platform/Activity.h"
#include "platform/internal/CurlRequest.h"
#include "platform/internal/Service.h"

namespace seoga {

/// What a transfer's owner and the network thread share. The first result holds.
struct HttpTransfer::State {
    void Finish(HttpResponse a_response) {
        const std::scoped_lock lock(mutex);
        if (bDone) return;
        response = std::move(a_response);
        // Set only after the response is in place, because IsDone reads it without the mutex and a
        // caller may go straight on to the response.
        bDone = true;
        activity.reset();
        finished.notify_all();
    }

    void Fail(const char* a_strError) { Finish({.strError = a_strError}); }

    std::mutex mutex;
    std::condition_variable finished;
    std::optional<Activity> activity{std::in_place};
    std::atomic<bool> bDone = false;
    std::atomic<float> fProgress = 0;
    HttpResponse response;
    /// To wake the network thread, if it still runs.
    std::weak_ptr<CURLM> pMulti;
    bool bNeedsNetwork = true;
};

namespace {

using StatePtr = std::shared_ptr<HttpTransfer::State>;

constexpr char kAborted[] = "The transfer was aborted";
constexpr char kUnreachable[] = "The network is unreachable";
constexpr int kLongestSleepMs = 60'000;

// The static runs curl_global_init once, before the first multi handle is made, however many
// threads call.
std::shared_ptr<CURLM> NewMulti() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return {curl_multi_init(), curl_multi_cleanup};
}

/// Runs every transfer of a Platform.
class NetworkThread {
public:
    // Sets the flag that ends Run; the join of m_thread that follows would otherwise never return.
    ~NetworkThread() { Shutdown(); }

    StatePtr Start(const std::string& a_strURL, const std::optional<std::vector<FormField>>& a_form,
                   bool a_bNeedsNetwork = true) {
        auto state = std::make_shared<HttpTransfer::State>();
        state->pMulti = m_pMulti;
        state->bNeedsNetwork = a_bNeedsNetwork;
        auto request = std::make_unique<CurlRequest>(a_strURL, a_form);

        // The check and the queueing share one lock with FailCutOff, whose callers set their flag
        // first. So a transfer either sees the flag here or is already listed when FailCutOff goes
        // through the list.
        const std::scoped_lock lock(m_mutex);
        if (!FailIfCutOff(*state)) {
            m_ltUnfinished.push_back(state);
            m_ltWaiting.push_back({state, std::move(request)});
            curl_multi_wakeup(m_pMulti.get());
        }
        return state;
    }

    bool IsOffline() const { return m_bOffline; }

    void SetOffline(bool a_bOffline) {
        m_bOffline = a_bOffline;
        FailCutOff();
    }

    void Shutdown() {
        m_bShutDown = true;
        FailCutOff();
    }

private:
    struct Job {
        StatePtr pState;
        std::unique_ptr<CurlRequest> pRequest;
    };

    bool FailIfCutOff(HttpTransfer::State& a_state) const {
        // The first failure holds, so after a shutdown the error is kAborted even when the network
        // is off too.
        if (m_bShutDown) a_state.Fail(kAborted);
        if (m_bOffline && a_state.bNeedsNetwork) a_state.Fail(kUnreachable);
        return a_state.bDone;
    }

    void FailCutOff() {
        const std::scoped_lock lock(m_mutex);
        for (const StatePtr& state : m_ltUnfinished) FailIfCutOff(*state);
        curl_multi_wakeup(m_pMulti.get());
    }

    void Run() {
        while (!m_bShutDown) {
            AdmitWaiting();
            // Lets go of aborted transfers before more work is done for them.
            DropFinished();
            int runningCount = 0;
            curl_multi_perform(m_pMulti.get(), &runningCount);
            Publish();
            DropFinished();
            // Sleeps until a socket is ready, a libcurl timer falls due or curl_multi_wakeup is
            // called. A wake-up sent while the thread was busy ends the next poll at once, so a
            // job queued after AdmitWaiting does not wait out the 60 seconds.
            curl_multi_poll(m_pMulti.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
        // Easy handles must leave the multi handle before they are freed along with their jobs.
        for (const auto& [easy, job] : m_running) curl_multi_remove_handle(m_pMulti.get(), easy);
    }

    void AdmitWaiting() {
        const std::scoped_lock lock(m_mutex);
        for (Job& job : m_ltWaiting) {
            CURL* easy = job.pRequest->Easy();
            if (const CURLMcode error = curl_multi_add_handle(m_pMulti.get(), easy))
                job.pState->Fail(curl_multi_strerror(error));
            // A job that could not be added goes in as well; its state is done, so the next
            // DropFinished removes it.
            m_running.emplace(easy, std::move(job));
        }
        m_ltWaiting.clear();
    }

    void Publish() {
        for (const auto& [easy, job] : m_running) job.pState->fProgress = job.pRequest->Progress();
        int leftCount = 0;
        // A handle leaves the multi handle together with its entry in m_running, so at() finds the
        // job. The handle is not removed here, as that would invalidate the message.
        while (const CURLMsg* message = curl_multi_info_read(m_pMulti.get(), &leftCount)) {
            const Job& job = m_running.at(message->easy_handle);
            job.pState->Finish(job.pRequest->TakeResponse(message->data.result));
        }
    }

    void DropFinished() {
        std::erase_if(m_running, [this](const auto& a_entry) {
            if (!a_entry.second.pState->bDone) return false;
            curl_multi_remove_handle(m_pMulti.get(), a_entry.first);
            return true;
        });
        // Start and FailCutOff use this list from other threads, whereas m_running above needs no
        // lock.
        const std::scoped_lock lock(m_mutex);
        std::erase_if(m_ltUnfinished, [](const StatePtr& a_pState) { return a_pState->bDone.load(); });
    }

    std::atomic<bool> m_bOffline = Platform::Options().bOffline;
    std::atomic<bool> m_bShutDown = false;
    const std::shared_ptr<CURLM> m_pMulti = NewMulti();

    std::mutex m_mutex;
    std::vector<Job> m_ltWaiting;
    std::vector<StatePtr> m_ltUnfinished;

    /// The thread's alone.
    std::map<CURL*, Job> m_running;
    // Declared last, so that it starts when the members that Run uses exist, and is joined before
    // they are destroyed.
    std::jthread m_thread{[this] { Run(); }};
};

using CurlText = Handle<char, curl_free>;

/// Empty when the address has none.
std::string HostOf(std::string_view a_strURL) {
    const Handle<CURLU, curl_url_cleanup> url(curl_url());
    char* host = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(a_strURL).c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return "";
    return CurlText(host).get();
}

}  // namespace

HttpTransfer HttpTransfer::Get(std::string a_strURL) {
    return HttpTransfer(Service<NetworkThread>().Start(a_strURL, std::nullopt));
}

HttpTransfer HttpTransfer::Post(std::string a_strURL, std::vector<FormField> a_ltFields) {
    return HttpTransfer(Service<NetworkThread>().Start(a_strURL, std::move(a_ltFields)));
}

HttpTransfer HttpTransfer::PostOnDevice(std::string a_strURL, std::vector<FormField> a_ltFields) {
    // An address elsewhere gets no exemption and fails like any other post while the network is
    // off.
    const bool needsNetwork = !Network::IsLoopback(a_strURL);
    return HttpTransfer(Service<NetworkThread>().Start(a_strURL, std::move(a_ltFields), needsNetwork));
}

HttpTransfer::HttpTransfer(std::shared_ptr<State> a_pState) : m_pState(std::move(a_pState)) {}

HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& a_other) noexcept {
    // Takes over the old state, so that its destructor aborts the transfer being replaced.
    const HttpTransfer replaced(std::exchange(m_pState, std::move(a_other.m_pState)));
    return *this;
}

HttpTransfer::~HttpTransfer() {
    // The state is null after a move.
    if (m_pState) Abort();
}

bool HttpTransfer::IsDone() const {
    return m_pState->bDone;
}

float HttpTransfer::Progress() const {
    return IsDone() ? 1 : m_pState->fProgress.load();
}

HttpResponse& HttpTransfer::Wait() {
    std::unique_lock lock(m_pState->mutex);
    // Finish sets bDone under the same mutex, so its notification cannot fall between the check
    // and the sleep.
    m_pState->finished.wait(lock, [this] { return IsDone(); });
    return m_pState->response;
}

void HttpTransfer::Abort() {
    if (IsDone()) return;
    m_pState->Fail(kAborted);
    // The transfer already counts as done; the wake-up makes the thread drop the job now, not up
    // to a minute later.
    if (const auto multi = m_pState->pMulti.lock()) curl_multi_wakeup(multi.get());
}

bool Network::IsReachable() {
    return !Service<NetworkThread>().IsOffline();
}

void Network::SetOffline(bool a_bOffline) {
    Service<NetworkThread>().SetOffline(a_bOffline);
}

void Network::Shutdown() {
    Service<NetworkThread>().Shutdown();
}

std::string Network::Escape(std::string_view a_strText) {
    // libcurl escapes only a few megabytes at a time.
    constexpr std::size_t kPieceSize = 1 << 20;
    std::string escaped;
    // Bytes are encoded one by one, so a cut within a multi-byte character changes nothing: 2.5
    // MiB go as pieces of 1, 1 and 0.5 MiB.
    for (std::size_t at = 0; at < a_strText.size(); at += kPieceSize) {
        const std::string_view piece = a_strText.substr(at, kPieceSize);
        escaped += CurlText(curl_easy_escape(nullptr, piece.data(), int(piece.size()))).get();
    }
    return escaped;
}

std::string Network::UnescapeForm(std::string_view a_strText) {
    std::string text(a_strText);
    // Done before the decoding, so that an encoded plus survives: "a%2Bb+c" becomes "a+b c".
    std::ranges::replace(text, '+', ' ');
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.c_str(), int(text.size()), &size));
    // The size is passed because the decoded text may contain null bytes.
    return plain ? std::string(plain.get(), size) : "";
}

bool Network::IsLoopback(std::string_view a_strURL) {
    const std::string host = HostOf(a_strURL);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // libcurl gives an IPv6 host with its brackets. An address that cannot be parsed yields an
    // empty host, which matches nothing.
    return host == "[::1]" || curl_strequal(host.c_str(), "localhost");
}

}  // namespace seoga
