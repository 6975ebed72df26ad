#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/FolderHold.h"
#include "platform/HttpListener.h"

namespace seoga {

/// Stands in for the app's servers and its content server, over real HTTP on 127.0.0.1; see docs/server.md.
/// Its calendar is Clock's. Works with or without a Platform. Any thread.
class LocalService {
public:
    struct Options {
        /// Where the books are kept; made when missing, and held while the service lives, so that a second service
        /// on it does not start.
        std::filesystem::path dataFolder;
        /// A folder that the packer wrote.
        std::filesystem::path contentFolder;
        /// Without one: the port of the last run on this data folder when it is free, else any.
        std::optional<int> nPort;
        /// The address at which another web server serves contentFolder, as ".../content"; the launch answers give
        /// it in place of the service's own. The service still reads its rulebook from contentFolder.
        std::string strContentAddress;
    };

    /// What the books hold about one user.
    struct User {
        int nGold = 0;
        int nPirra = 0;
        std::set<int> items;
        int nGiftCount = 0;
        int nSaveVersion = 0;
        std::string strSaveData;
        std::string strPushToken;
        bool bPushOn = false;
    };

    using Request = HttpListener::Request;
    using Reply = HttpListener::Reply;
    using Handler = HttpListener::Handler;
    /// Answers a request in the service's place, and may ask the service's own handler to.
    /// Called on the listener's threads with no lock held, so it may block.
    using Filter = std::function<Reply(const Request&, const Handler& a_service)>;

    /// Null, with the reason in the log, when the content, the books or the port cannot be had, or another process
    /// holds the books' folder.
    static std::unique_ptr<LocalService> Start(const Options& a_options);
    /// Takes the books' folder and the port at once, so that the address is known, and answers nothing before
    /// OpenInBackground: a request that comes meanwhile waits. Null, with the reason in the log, when the folder or
    /// the port cannot be had, or another process holds the folder.
    static std::unique_ptr<LocalService> Bind(const Options& a_options);
    /// After Bind: opens the content and the books, and then answers, on a thread of its own. Once.
    void OpenInBackground();
    /// After OpenInBackground: true once the opening has ended without answering, with the reason in the log. The
    /// service is then of no use. Any thread.
    bool HasFailed() const { return m_bFailed; }
    /// After OpenInBackground: waits until it answers. False when it has failed.
    bool Ready();
    ~LocalService();

    /// The common platform's base address: "http://127.0.0.1:<port>".
    const std::string& Address() const { return m_strAddress; }
    int Port() const { return m_pListener->Port(); }

    /// An empty filter takes the last one away.
    void SetFilter(Filter a_filter);
    /// The function that a request names; empty for a download.
    static std::string FunctionOf(const Request& a_request);

    /// Users are numbered from 1, in the order of their first logins.
    std::optional<User> FindUser(int a_nUserNo) const;
    /// The total reported under that name, over all types.
    int Statistic(std::string_view a_strName) const;
    void SetBalance(int a_nUserNo, int a_nGold, int a_nPirra);
    /// Records that the user has installed that app, as an install tracker would report it.
    void AddInstalledApp(int a_nUserNo, std::string_view a_strPackage);

private:
    struct Books;

    explicit LocalService(const Options& a_options);
    void TakePort(const Options& a_options);
    void OpenBooks();
    Reply OnRequest(const Request& a_request);
    Reply Serve(const Request& a_request);

    /// First, so that nothing in the folder is opened unless it is ours.
    const std::unique_ptr<FolderHold> m_pHold;
    const std::filesystem::path m_dataFolder;
    const std::filesystem::path m_contentFolder;
    const std::string m_strContentAddress;
    mutable std::mutex m_mutex;
    /// Made by the starting thread, before anything is answered.
    std::unique_ptr<Books> m_pBooks;
    Filter m_filter;
    std::string m_strAddress;
    /// Its threads end before anything they use.
    std::unique_ptr<HttpListener> m_pListener;
    std::atomic<bool> m_bFailed = false;
    /// Last, so that it has ended before anything it makes.
    std::jthread m_opening;
};

}  // namespace seoga
