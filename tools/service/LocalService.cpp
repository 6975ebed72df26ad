/*
 * Runs the service in two stages: Bind takes the folder and the port, then a background thread
 * loads the rulebook and the database and starts listening. A request passes through OnRequest,
 * where a filter may step in, to Serve, which sends a content file or answers a function call. One
 * mutex guards the filter and the database, so function calls run one at a time while downloads do
 * not wait for them. The methods that look into the books need them open, so Ready must have
 * returned true first.
 */
#include "service/LocalService.h"

#include <map>
#include <stdexcept>

#include "common/ContentLayout.h"
#include "common/Text.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "service/Account.h"
#include "service/Routes.h"
#include "service/Schema.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;

constexpr int kAnyPort = 0;
constexpr int kNotFound = 404;

std::string BooksFile(const fs::path& a_dataFolder) {
    if (!Files::MakeFolder(a_dataFolder)) throw std::runtime_error("cannot make " + a_dataFolder.string());
    return a_dataFolder / "books.sqlite";
}

// The match is exact and includes the dot, so ".PNG" is not found and goes out as
// application/octet-stream.
std::string ContentTypeOf(const fs::path& a_file) {
    static const std::map<fs::path, std::string> kTypes = {
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".mp3", "audio/mpeg"},
        {".ogg", "audio/ogg"},
    };
    const auto type = kTypes.find(a_file.extension());
    return type == kTypes.end() ? "application/octet-stream" : type->second;
}

LocalService::Reply ServeFile(const fs::path& a_folder, std::string_view a_strName) {
    // The rulebook lies in the content folder but is withheld by its file name. It gets the same
    // 404 as a name without a path or a file that cannot be read, so the reply does not tell these
    // cases apart.
    const std::optional<fs::path> file = Files::Inside(a_folder, a_strName);
    const bool isPublic = file && file->filename() != ContentLayout::kRulebookFile;
    std::optional<std::string> body = isPublic ? Files::ReadText(*file) : std::nullopt;
    if (!body) return {.nStatus = kNotFound};
    return {.strBody = std::move(*body), .strContentType = ContentTypeOf(*file)};
}

}  // namespace

struct LocalService::Books {
    service::Rulebook rules;
    Database database;
};

// Ready blocks until the opening has ended. On failure the local pointer destroys the service
// before the caller sees null.
std::unique_ptr<LocalService> LocalService::Start(const Options& a_options) {
    std::unique_ptr<LocalService> started = Bind(a_options);
    if (!started) return nullptr;
    started->OpenInBackground();
    return started->Ready() ? std::move(started) : nullptr;
}

std::unique_ptr<LocalService> LocalService::Bind(const Options& a_options) {
    try {
        // The constructor is private, which rules out make_unique. If TakePort throws, the object
        // and its hold on the folder are gone before the catch block runs.
        std::unique_ptr<LocalService> bound(new LocalService(a_options));
        bound->TakePort(a_options);
        return bound;
    } catch (const std::exception& error) {
        Log::Warning("The local service cannot start: {}", error.what());
        return nullptr;
    }
}

void LocalService::OpenInBackground() {
    if (!m_opening.joinable()) m_opening = std::jthread([this] { OpenBooks(); });
}

// Joining makes the opening thread's writes visible here. Both tests are needed: the books may
// exist although listening failed afterwards, and they are null when no opening was begun.
bool LocalService::Ready() {
    if (m_opening.joinable()) m_opening.join();
    return m_pBooks && !m_bFailed;
}

LocalService::LocalService(const Options& a_options)
    : m_pHold(std::make_unique<FolderHold>(a_options.dataFolder)),
      m_dataFolder(a_options.dataFolder),
      m_contentFolder(a_options.contentFolder),
      m_strContentAddress(a_options.strContentAddress) {}

// Defined here because unique_ptr needs the complete Books type to delete it. Members go in
// reverse order: the opening thread is joined, then the listener ends, then the books close.
LocalService::~LocalService() = default;

void LocalService::TakePort(const Options& a_options) {
    // The app stores the addresses it was given, so they should lead here at its next start too.
    const fs::path portFile = m_dataFolder / "port";
    // A missing or unreadable port file counts as port 0, which lets the system pick a free one.
    const int lastPort = ParseExactly<std::uint16_t>(Files::ReadText(portFile).value_or("")).value_or(kAnyPort);
    m_pListener = HttpListener::Bind(a_options.nPort.value_or(lastPort));
    // Only a remembered port may be replaced. If the file says 50123 and that is taken, any free
    // port is used and written to the file below; a port asked for in the options fails instead.
    if (!m_pListener && !a_options.nPort) m_pListener = HttpListener::Bind(kAnyPort);
    if (!m_pListener) throw std::runtime_error("the port is taken");

    m_strAddress = m_pListener->Address();
    if (Port() != lastPort) Files::Write(portFile, AsBytes(std::to_string(Port())));
}

void LocalService::OpenBooks() {
    try {
        // Braced initializers run from left to right, so a rulebook that cannot be loaded throws
        // before the database is opened.
        m_pBooks.reset(new Books{service::Rulebook::Load(m_contentFolder / ContentLayout::kRulebookFile),
                                 Database(BooksFile(m_dataFolder), service::kSchema)});
        // Must stay after the books are made: Serve uses m_pBooks without a null check.
        m_pListener->Listen([this](const Request& a_request) { return OnRequest(a_request); });
    } catch (const std::exception& error) {
        Log::Warning("The local service cannot start: {}", error.what());
        // An exception leaving the thread's function would terminate the process, so failure is
        // passed on through this flag. It is set after the log entry, so whoever sees it finds the
        // reason there.
        m_bFailed = true;
    }
}

LocalService::Reply LocalService::OnRequest(const Request& a_request) {
    // The filter is copied under the lock and called without it. It may block, and it may call
    // Serve, which locks the same non-recursive mutex and would deadlock. A filter replaced
    // meanwhile finishes its request on the copy.
    std::unique_lock lock(m_mutex);
    const Filter filter = m_filter;
    lock.unlock();
    if (!filter) return Serve(a_request);
    return filter(a_request, [this](const Request& a_passed) { return Serve(a_passed); });
}

LocalService::Reply LocalService::Serve(const Request& a_request) {
    const std::string_view path = a_request.strPath;
    // "/content/a/b.png" asks for "a/b.png". This branch returns before the lock, as it touches
    // neither the books nor the filter.
    if (path.starts_with(service::kContentPath))
        return ServeFile(m_contentFolder, path.substr(service::kContentPath.size()));

    // Held until the answer is complete, so that no other call or accessor gets between the steps
    // of this one.
    const std::scoped_lock lock(m_mutex);
    const service::Call call{service::Form(a_request.ltFields), m_pBooks->database, m_pBooks->rules, m_strAddress,
                             m_strContentAddress};
    std::optional<std::string> answer = service::Answer(path, call);
    if (!answer) return {.nStatus = kNotFound};
    return {.strBody = std::move(*answer)};
}

void LocalService::SetFilter(Filter a_filter) {
    const std::scoped_lock lock(m_mutex);
    m_filter = std::move(a_filter);
}

std::string LocalService::FunctionOf(const Request& a_request) {
    return std::string(service::Form(a_request.ltFields).Function());
}

std::optional<LocalService::User> LocalService::FindUser(int a_nUserNo) const {
    const std::scoped_lock lock(m_mutex);
    Database& books = m_pBooks->database;
    const auto row =
        books.First("SELECT SaveVersion, SaveData, PushToken, PushOn FROM Users WHERE UserNo = ?", {a_nUserNo});
    // Returning here also keeps the Account below from throwing its Refusal for an unknown user.
    if (!row) return std::nullopt;

    const service::Account account(books, a_nUserNo);
    return User{.nGold = account.Balance(service::Currency::Gold),
                .nPirra = account.Balance(service::Currency::Pirra),
                .items = account.Items(),
                .nGiftCount = int(account.WaitingGifts().size()),
                .nSaveVersion = (*row)[0].Int(),
                .strSaveData = (*row)[1].strText,
                .strPushToken = (*row)[2].strText,
                .bPushOn = (*row)[3].Int() != 0};
}

// SUM without GROUP BY yields exactly one row even when no name matches, so the indexing is valid.
int LocalService::Statistic(std::string_view a_strName) const {
    const std::scoped_lock lock(m_mutex);
    return m_pBooks->database.Query("SELECT SUM(Count) FROM Statistics WHERE Name = ?", {a_strName})[0][0].Int();
}

// Sets both balances outright, where Account::Pay adds. For an unknown user the UPDATE matches no
// row and changes nothing.
void LocalService::SetBalance(int a_nUserNo, int a_nGold, int a_nPirra) {
    const std::scoped_lock lock(m_mutex);
    m_pBooks->database.Run("UPDATE Users SET Gold = ?, Pirra = ? WHERE UserNo = ?", {a_nGold, a_nPirra, a_nUserNo});
}

// Writes to the table that Account::Apps reads, so the package appears under "uaps" in the user's
// next block.
void LocalService::AddInstalledApp(int a_nUserNo, std::string_view a_strPackage) {
    const std::scoped_lock lock(m_mutex);
    m_pBooks->database.Run("INSERT OR IGNORE INTO Apps VALUES (?, ?)", {a_nUserNo, a_strPackage});
}

}  // namespace seoga
