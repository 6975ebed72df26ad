/*
 * Starts a LocalService on a temporary folder and talks to it over HTTP with form posts, then
 * compares the tagged text that comes back. The fixture writes the rulebook, starts the service
 * and logs in a guest, who becomes user 1; the key from that login goes out with each later Call.
 * Text, Int and All pick values out of an answer, while User and Statistic ask the service object
 * directly. Tests that depend on days move the clock forward instead of waiting. Amounts and codes
 * expected below rest on the numbers in kRulebook, so a change there has to be carried into the
 * tests.
 */
#include <future>

#include <gmock/gmock.h>

#include "core/HString.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "service/LocalService.h"
#include "support/TempFolder.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Fields = std::vector<FormField>;

constexpr double kDay = 24 * 60 * 60;

// Some entries are here for what they leave out or repeat. Event 11 has no limit and pays once,
// event 12 pays twice a day, and HI-THERE stands twice so that one code brings two gifts. Item 2
// costs 301, one more than the 300 gold left after item 1.
constexpr std::string_view kRulebook = R"({
    "Settings": {"LAST_SCENE": "5", "MOVIE_AD_REWARD": "30", "MOVIE_AD_MAX_COUNT_PER_DAY": "2"},
    "StartGold": 500, "StartPirra": 100, "BannerOffItem": 9,
    "Goods": [{"No": 1, "Price": 200}, {"No": 2, "Price": 301}, {"No": 9, "Price": 300, "Grants": [2, 3]}],
    "Episodes": [{"No": 70, "Name": "2~5화", "Price": 80, "First": 2, "Last": 5}],
    "Events": [{"No": 11, "Gold": 50, "Params": "[CDN_URL]/news.html"},
               {"No": 12, "Gold": 10, "LimitType": 2, "LimitCount": 2},
               {"No": 13, "Gold": 70, "Type": 20, "Params": "other.app"}, {"No": 14, "Gold": 30, "Type": 60}],
    "Coupons": [{"Code": "HI-THERE", "Sender": "서가", "Amount": 200, "Days": 3},
                {"Code": "HI-THERE", "PaidIn": "pirra", "Amount": 20, "Days": 1},
                {"Code": "OLD", "LastDay": "2001-01-01", "Amount": 1}],
    "Offerwalls": [{"Name": "NAS", "Gold": 120}],
    "Adverts": [{"List": "full", "No": 1, "Picture": "[CDN_URL]/ad.png"}, {"List": "quit", "No": 2}, {"List": "quit", "No": 3}]
})";

// Calls can be nested to look inside a block: the inner one cuts out AppValues, the outer one then
// finds LAST_SCENE within it.
std::string Text(std::string_view a_strAnswer, std::string_view a_strTag) {
    return HString::ParsingXml(a_strAnswer, a_strTag).String();
}

int Int(std::string_view a_strAnswer, std::string_view a_strTag) {
    return HString::ParsingXml(a_strAnswer, a_strTag).ToAtoi();
}

std::vector<std::string> All(std::string_view a_strAnswer, std::string_view a_strTag) {
    std::vector<std::string> values;
    for (const HString& value : HString::ParsingXmlAllNodes(a_strAnswer, a_strTag)) values.push_back(value.String());
    return values;
}

class Service : public testing::Test {
protected:
    // The service has to run before the login, and m_strKey is still empty while that login is
    // sent. This first login is what makes the guest on "phone" user 1.
    Service() {
        Restart(kRulebook);
        m_strKey = Text(Login("guest", 0, "phone"), "ulk");
    }

    // Stops the running service before the files change and the next one starts on the same books.
    // The books stay, so users, purchases and keys carry over. If the service refuses to start,
    // m_pService is left null, and a test must not post after that.
    void Restart(std::string_view a_strRulebook) {
        m_pService.reset();
        Files::Write(m_folder / "content/service.json", AsBytes(a_strRulebook));
        m_pService = LocalService::Start({m_folder / "books", m_folder / "content"});
    }

    std::string Post(std::string_view a_strPath, Fields a_fields) {
        auto transfer = HttpTransfer::Post(m_pService->Address() + std::string(a_strPath), std::move(a_fields));
        return std::string(AsText(transfer.Wait().body));
    }

    HttpResponse Get(std::string_view a_strPath) {
        return HttpTransfer::Get(m_pService->Address() + std::string(a_strPath)).Wait();
    }

    /// As user 1, unless the fields say otherwise.
    std::string Call(std::string a_strFunction, Fields a_fields = {}, std::string_view a_strPath = "/game/api") {
        // The defaults go behind the test's own fields, so a name given twice is sent twice with
        // the test's value first. The tests rely on that first value being the one that counts.
        // The user is sent as both uno and UserNo because the functions differ in which they read.
        a_fields.insert(a_fields.end(),
                        {{"f", a_strFunction}, {"pn", "this.app"}, {"uno", "1"}, {"UserNo", "1"}, {"ulk", m_strKey}});
        return Post(a_strPath, std::move(a_fields));
    }

    // Hands back the answer but leaves m_strKey alone. A new login of user 1 makes the old key
    // stale, so a test that goes on to claim rewards must store the new one itself.
    std::string Login(std::string a_strId, int a_nType, std::string a_strDevice) {
        return Call("login", {{"ui", a_strId}, {"uat", std::to_string(a_nType)}, {"dvid", a_strDevice}});
    }

    std::string Buy(int a_nItem, int a_nCurrency = 2) {
        return Call("buyItem", {{"sino", std::to_string(a_nItem)}, {"ci", std::to_string(a_nCurrency)}});
    }

    int Claim(int a_nEvent) { return Int(Call("eventReward", {{"evno", std::to_string(a_nEvent)}}), "rc"); }

    int Upload(int a_nVersion, std::string a_strData) {
        const Fields fields = {{"version", std::to_string(a_nVersion)}, {"data", a_strData}};
        return Int(Call("ReportGameData", fields, "/game/save"), "rc");
    }

    // Reads the account from the service object, without a request. The value call throws for a
    // user who does not exist.
    LocalService::User User(int a_nUserNo = 1) { return m_pService->FindUser(a_nUserNo).value(); }

    // Members are destroyed in reverse order, so the service and the platform are gone before the
    // folder that holds their files.
    TempFolder m_folder;
    Platform m_platform{PlatformOptions::Headless(m_folder / "app")};
    std::unique_ptr<LocalService> m_pService;
    std::string m_strKey;
};

TEST_F(Service, TellsAStartingAppWhereEverythingIs) {
    const std::string content = m_pService->Address() + "/content";
    const std::string bootstrap = Call("getAppData", {}, "/melko/api/common/melko_api.php");
    EXPECT_EQ(Text(bootstrap, "API_URL"), m_pService->Address());
    EXPECT_EQ(Text(bootstrap, "CDN_URL"), content);

    // The second field of each entry is what gets counted: 2 and 3 make the 5 launches expected
    // below, and "junk" adds nothing.
    const std::string launch = Call("userAppLaunch", {{"ld", "20260102`2`0,junk,20260101`3`1"}});
    EXPECT_EQ(Text(Text(launch, "AppValues"), "LAST_SCENE"), "5");
    EXPECT_EQ(Text(Text(launch, "AppShopItems"), "Params"), "2-5");
    EXPECT_EQ(Text(Text(launch, "AppEvents"), "Params"), content + "/news.html");
    EXPECT_EQ(m_pService->Statistic("LAUNCH"), 5);

    EXPECT_THAT(All(Call("GetFadData", {}, "/platform/ads"), "imgUrl"), ElementsAre(content + "/ad.png"));
    EXPECT_THAT(All(Call("GetQadData", {}, "/platform/ads"), "no"), ElementsAre("2", "3"));
}

TEST_F(Service, KnowsAGuestByTheDeviceAndOthersByTheAccount) {
    const struct {
        const char* id;
        int type;
        const char* device;
        int userNo;
    } logins[] = {
        {"guest", 0, "phone", 1},   {"guest", 0, "tablet", 2}, {"a@b.kr", 1, "phone", 3},
        {"a@b.kr", 1, "tablet", 3}, {"phone", 1, "phone", 4},
    };
    for (const auto& login : logins) {
        const std::string answer = Login(login.id, login.type, login.device);
        EXPECT_EQ(Int(answer, "uno"), login.userNo);
        EXPECT_EQ(Text(answer, "uid"), login.id);
        EXPECT_EQ(Int(answer, "ug3"), 500);
        EXPECT_EQ(Int(answer, "ug"), 100);
    }
}

TEST_F(Service, SellsAtTheContentsPrices) {
    // The rows run in order on one account, so each balance starts from the row before: 500 - 200
    // = 300 gold, 100 - 80 = 20 pirra, 300 - 300 = 0 gold. Code 100 is an unknown item, 101 too
    // little money, 102 already owned and 103 a currency the item is not sold for. The last row
    // gets 102 and not 101 with no gold left, so ownership is looked at before the balance.
    const struct {
        int item, currency, code, gold, pirra;
    } purchases[] = {
        {404, 2, 100, 500, 100}, {1, 0, 103, 500, 100}, {1, 7, 103, 500, 100},
        {1, 2, 1, 300, 100},     {1, 2, 102, 300, 100}, {2, 2, 101, 300, 100},
        {70, 0, 1, 300, 20},     {9, 2, 1, 0, 20},      {2, 2, 102, 0, 20},
    };
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.item);
        EXPECT_EQ(Int(Buy(purchase.item, purchase.currency), "rc"), purchase.code);
        EXPECT_EQ(User().nGold, purchase.gold);
        EXPECT_EQ(User().nPirra, purchase.pirra);
    }
    // Items 2 and 3 are in the list without having been bought, because item 9 grants them.
    const std::string again = Buy(9);
    EXPECT_EQ(Text(again, "uis"), "1`2`3`9`70");
    EXPECT_EQ(Int(again, "bo"), 1);
}

TEST_F(Service, ChargesOnceWhenTheSamePurchaseArrivesManyTimesAtOnce) {
    std::vector<std::future<std::string>> answers(8);
    // The async policy forces a thread for each request. With the default policy the calls could
    // be put off until get and run one after another, which would test nothing.
    for (auto& answer : answers) answer = std::async(std::launch::async, [this] { return Buy(1); });

    int successes = 0;
    for (auto& answer : answers) successes += Int(answer.get(), "rc") == 1;
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(User().nGold, 300);
}

TEST_F(Service, PaysEventsUpToTheirLimits) {
    // A braced list is evaluated from left to right, so the claims arrive in the order written.
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_THAT((std::vector{Claim(11), Claim(11), Claim(12), Claim(12), Claim(12)}), ElementsAre(1, 102, 1, 1, 102));
    EXPECT_EQ(Int(Call("eventReward", {{"evno", "12"}}), "et"), 2);
    EXPECT_EQ(Text(Call("getUserInfo"), "ues"), "11`12");

    Clock::Advance(kDay);
    // A day later event 12 can be claimed again and leaves the list of used-up events, while event
    // 11 stays on it for good.
    EXPECT_EQ(Text(Call("getUserInfo"), "ues"), "11");
    EXPECT_THAT((std::vector{Claim(11), Claim(12), Claim(14), Claim(404)}), ElementsAre(102, 1, 103, 103));
    // Event 11 paid 50 once and event 12 paid 10 three times, twice on the first day and once on
    // the second, which makes 580.
    EXPECT_EQ(User().nGold, 500 + 50 + 3 * 10);
}

TEST_F(Service, PaysAnInstallEventOnceTheUserHasLoggedInFromThatApp) {
    EXPECT_EQ(Claim(13), 103);
    // The guest on "phone" is still user 1, so this login adds other.app to the same account,
    // which event 13 asks for. It also replaces the key, and the next claim needs the new one.
    m_strKey = Text(Call("login", {{"pn", "other.app"}, {"ui", "guest"}, {"uat", "0"}, {"dvid", "phone"}}), "ulk");
    EXPECT_EQ(Text(Call("getUserInfo"), "uaps"), "other.app`this.app");
    EXPECT_EQ(Claim(13), 1);
}

TEST_F(Service, PaysVideosUpToTheDailyLimit) {
    EXPECT_EQ(Int(Call("movieAdReward"), "ag"), 30);
    EXPECT_EQ(Int(Call("movieAdReward"), "rc"), 1);
    EXPECT_EQ(Int(Call("movieAdReward"), "rc"), 102);
    Clock::Advance(kDay);
    // Two videos on the first day and one on the next: 500 + 3 * 30 = 590. The refused third adds
    // nothing.
    EXPECT_EQ(Int(Call("movieAdReward"), "ug3"), 590);
}

TEST_F(Service, PaysRewardsOnlyForTheUsersLatestLoginKey) {
    const std::string strangers = Text(Login("guest", 0, "tablet"), "ulk");
    // This second login of user 1 makes m_strKey stale on purpose. The loop then tries a stale
    // key, the valid key of user 2 and an empty one.
    Login("guest", 0, "phone");
    for (const std::string& key : {m_strKey, strangers, std::string()}) {
        EXPECT_EQ(Int(Call("movieAdReward", {{"ulk", key}}), "rc"), 101);
        EXPECT_EQ(Int(Call("eventReward", {{"ulk", key}, {"evno", "11"}}), "rc"), 101);
    }
    EXPECT_EQ(User().nGold, 500);

    // The service is stopped before its file is read from disk. The key looked for is user 2's
    // latest, one still in force, and it must not stand in the books as plain text.
    m_pService.reset();
    EXPECT_THAT(Files::ReadText(m_folder / "books/books.sqlite").value(), Not(HasSubstr(strangers)));
}

TEST_F(Service, PaysAnOfferOnceAndRepeatsItsAnswer) {
    const FormField offer{"data", "<root><wall>NAS</wall><id>7</id></root>"};
    const std::string answer = Call("procFreecharge", {offer});
    EXPECT_EQ(Int(answer, "agamt"), 120);
    EXPECT_EQ(Text(answer, "from"), "NAS");
    // The second report of offer 7 gets the same answer word for word but no more gold, hence 500
    // + 120 = 620 below. Another user who reports the same offer gets 102, and an unknown wall
    // 100.
    EXPECT_EQ(Call("procFreecharge", {offer}), answer);
    EXPECT_EQ(User().nGold, 620);

    Login("guest", 0, "tablet");
    EXPECT_EQ(Call("procFreecharge", {offer, {"uno", "2"}}), "<rc>102</rc>");
    EXPECT_EQ(Call("procFreecharge", {{"data", "<root><wall>X</wall><id>8</id></root>"}}), "<rc>100</rc>");
}

TEST_F(Service, AdvancesAttendanceOnceADayAndStartsTheCycleAgain) {
    // This rulebook has no start amounts, but user 1 already exists in the books with 500 gold and
    // 100 pirra.
    Restart(R"({"Attendance": [{"Amount": 10}, {"PaidIn": "pirra", "Amount": 20}]})");
    for (const int day : {1, 2, 1}) {
        const std::string answer = Login("guest", 0, "phone");
        EXPECT_EQ(Int(answer, "Result"), 1);
        EXPECT_EQ(All(answer, "item").size(), 2u);
        EXPECT_EQ(Int(Text(Text(answer, "att"), "AttRewardInfo"), "DayNo"), day);
        EXPECT_EQ(Int(Login("guest", 0, "phone"), "Result"), 0);
        // Three days pass between logins, yet the day moves on by one: days missed neither advance
        // the cycle nor reset it. Days 1, 2 and 1 pay 10 gold, 20 pirra and 10 gold.
        Clock::Advance(3 * kDay);
    }
    EXPECT_EQ(User().nGold, 520);
    EXPECT_EQ(User().nPirra, 120);
}

TEST_F(Service, ACouponBringsItsGiftsOnce) {
    // The code is matched without regard to case or separators: "hi there" here and "HITHERE" in
    // the next test both find HI-THERE.
    const std::string answer = Call("checkCoupon", {{"ccd", "hi there"}});
    EXPECT_EQ(Int(answer, "gc") + Int(answer, "giftcnt"), 2);
    EXPECT_EQ(Call("checkCoupon", {{"ccd", "NONE"}}), "<rc>100</rc>");
    EXPECT_EQ(Call("checkCoupon", {{"ccd", "HI-THERE"}}), "<rc>101</rc>");
    EXPECT_EQ(Call("checkCoupon", {{"ccd", "OLD"}}), "<rc>102</rc>");

    const std::vector<std::string> gifts = All(Call("getUserGiftList"), "UserGiftNo");
    ASSERT_EQ(gifts.size(), 2u);
    // User 2 must exist and the gift must still be open, or the refusal below would not show that
    // a gift belongs to its user.
    Login("guest", 0, "tablet");
    EXPECT_EQ(Call("recvGift", {{"UserGiftNo", gifts[1]}, {"UserNo", "2"}}), "<Result>100</Result>");
    // The second gift is the one paid in pirra, 100 + 20 = 120. The 200 gold gift is left for
    // recvGiftAll.
    EXPECT_EQ(Int(Text(Call("recvGift", {{"UserGiftNo", gifts[1]}}), "UserData"), "ug"), 120);
    EXPECT_EQ(Call("recvGift", {{"UserGiftNo", gifts[1]}}), "<Result>100</Result>");
    EXPECT_THAT(All(Call("recvGiftAll"), "RewardExtra"), ElementsAre("200골드"));
    EXPECT_THAT(All(Call("recvGiftAll"), "item"), IsEmpty());
    EXPECT_EQ(User().nGold, 700);
}

TEST_F(Service, AGiftLapsesWhenItsTimeRunsOut) {
    Call("checkCoupon", {{"ccd", "HITHERE"}});
    // Two days outlast the pirra gift, which is good for one, but not the gold gift, which is good
    // for three.
    Clock::Advance(2 * kDay);
    EXPECT_THAT(All(Login("guest", 0, "phone"), "RewardExtra"), ElementsAre("200골드"));
    Call("recvGiftAll");
    EXPECT_EQ(User().nPirra, 100);
}

TEST_F(Service, KeepsTheNewestSaveItsBooksAndItsPortOverARestart) {
    EXPECT_EQ(Text(Call("GetGameData", {}, "/game/save"), "data"), "");
    EXPECT_EQ(Upload(3, "<pnm>새봄</pnm><version>99</version>"), 1);
    EXPECT_EQ(Upload(2, "late"), 102);
    // The closing tag inside the data would end the data element of a later answer too early, so
    // such a save is refused as malformed.
    EXPECT_EQ(Upload(4, "cut</data>"), 900);
    Buy(1);
    const int port = m_pService->Port();

    Restart(kRulebook);
    EXPECT_EQ(m_pService->Port(), port);
    const std::string answer = Call("GetGameData", {}, "/game/save");
    // The save holds a version tag of its own with 99; the number given at the upload must be the
    // one found.
    EXPECT_EQ(Int(answer, "version"), 3);
    EXPECT_EQ(Text(answer, "data"), "<pnm>새봄</pnm><version>99</version>");
    EXPECT_EQ(Text(answer, "uis"), "1");
    // No login has happened since the restart, so this also shows that the key from before it
    // still holds.
    EXPECT_EQ(Claim(11), 1);
}

TEST_F(Service, MovesFromATakenPortUnlessItWasAskedFor) {
    // A port that is asked for by number is taken or the start fails. With none given, the service
    // looks for another one.
    EXPECT_EQ(LocalService::Start({m_folder / "books", m_folder / "content", m_pService->Port()}), nullptr);
    const auto second = LocalService::Start({m_folder / "books", m_folder / "content"});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->Port(), m_pService->Port());
}

TEST_F(Service, DoesNotStartOnADamagedRulebook) {
    // One text is not JSON at all, the other is valid JSON with a number where a list belongs.
    for (const char* rulebook : {"{", R"({"Goods": 3})"}) {
        Restart(rulebook);
        EXPECT_EQ(m_pService, nullptr);

        // Bound first, it has its port but finds out only as it opens, and says so.
        const auto bound = LocalService::Bind({m_folder / "books", m_folder / "content"});
        ASSERT_NE(bound, nullptr);
        EXPECT_FALSE(bound->HasFailed());
        bound->OpenInBackground();
        EXPECT_FALSE(bound->Ready());
        EXPECT_TRUE(bound->HasFailed());
    }
}

TEST_F(Service, WritesDownWhatItIsTold) {
    // The two addresses name the same fields differently, rn and tp against n and t. Both must add
    // to one counter, 2 + 3 = 5.
    Call("reportStatistics", {{"rn", "POSTS"}, {"tp", "10"}, {"ia", "2"}});
    Call("reportStatistics", {{"n", "POSTS"}, {"t", "10"}, {"ia", "3"}}, "/melko/api/common/melko_api.php");
    EXPECT_EQ(m_pService->Statistic("POSTS"), 5);

    Call("updatePushInfo", {{"ptkn", "token"}, {"pyn", "1"}});
    EXPECT_EQ(User().strPushToken, "token");
    EXPECT_TRUE(User().bPushOn);

    EXPECT_EQ(Call("writeLog", {{"tag", "t"}, {"text", "'); DROP TABLE Users; --"}}), "<rc>1</rc>");
    EXPECT_EQ(Call("uploadFile", {{"fc", "1"}, {"file1", "bytes", "../a.png"}}, "/file/upload"), "<rc>1</rc>");
    for (const char* function :
         {"addPushMessage", "updatePushMessage", "activePushMessage", "deletePushMessage", "addCouponPush"}) {
        // One set of fields serves all five functions. It goes through Post because this address
        // takes the function from func, not from f.
        const Fields fields = {{"func", function}, {"pn", "p"}, {"ui", "u"}, {"ac", "1"},
                               {"gk", "k"},        {"tp", "1"}, {"dt", "d"}, {"cid", "4"}};
        EXPECT_EQ(Post("/push/api", fields), "<result>1</result>") << function;
    }
}

TEST_F(Service, AnswersAMalformedRequestWithAFailureCode) {
    const struct {
        const char* path;
        Fields fields;
        const char* answer;
    } cases[] = {
        {"/game/api", {{"x", "y"}}, "<rc>900</rc>"},
        {"/game/api", {{"f", "GetGameData"}, {"uno", "1"}}, "<rc>900</rc>"},
        {"/game/api", {{"f", "getUserInfo"}, {"uno", "1 OR 1"}}, "<rc>900</rc>"},
        {"/game/api", {{"f", "getUserInfo"}, {"uno", "2"}}, "<rc>901</rc>"},
        {"/game/api", {{"f", "recvGift"}, {"UserNo", "1"}}, "<Result>900</Result>"},
        {"/game/api", {{"f", "login"}, {"pn", "p"}, {"ui", "<ug3>9</ug3>"}, {"uat", "1"}}, "<rc>900</rc>"},
        {"/game/api", {{"f", "login"}, {"ui", "no package"}, {"uat", "1"}}, "<rc>900</rc>"},
        {"/file/upload", {{"f", "uploadFile"}, {"fc", "2000000000"}}, "<rc>900</rc>"},
        {"/push/api", {{"func", "addPushMessage"}}, "<result>900</result>"},
    };
    // Post is used and not Call, whose defaults would fill in the very fields that these cases
    // leave out. Malformed input gives 900, a well-formed number of an unknown user 901, and the
    // tag around the code depends on the address and the function.
    for (const auto& c : cases) EXPECT_EQ(Post(c.path, c.fields), c.answer);
    EXPECT_FALSE(m_pService->FindUser(2)) << "a refused login leaves no account behind";
}

TEST_F(Service, ServesTheContentAndNothingElse) {
    Files::Write(m_folder / "content/files/그림.png", AsBytes("picture"));
    Files::Write(m_folder / "secret", AsBytes("secret"));
    EXPECT_EQ(AsText(Get("/content/files/" + Network::Escape("그림.png")).body), "picture");

    // The rulebook lies in the content folder but is not served. The last path holds an absolute
    // one: joining a folder with an absolute path through std::filesystem drops the folder, so a
    // plain join would lead straight to the secret file. A folder gets the same 404 as a missing
    // file.
    const std::string outside[] = {"/content/service.json",
                                   "/content/files/..%2Fservice.json",
                                   "/content/service.json%00",
                                   "/content/..%2Fsecret",
                                   "/content/files",
                                   "/secret",
                                   "/content/" + (m_folder / "secret").string()};
    for (const std::string& path : outside) EXPECT_EQ(Get(path).nStatus, 404) << path;
}

TEST_F(Service, AFilterCanLoseTheAnswerToAPurchaseThatWentThrough) {
    m_pService->SetFilter([](const LocalService::Request& a_request, const LocalService::Handler& a_service) {
        // The handler runs before the cut is set, so the purchase is already in the books when the
        // answer is lost. The app sees an empty body, and its retry gets 102 instead of a second
        // charge.
        LocalService::Reply reply = a_service(a_request);
        if (LocalService::FunctionOf(a_request) == "buyItem") reply.nCutAfter = 3;
        return reply;
    });
    EXPECT_EQ(Buy(1), "");
    EXPECT_EQ(Text(Call("getUserInfo"), "uis"), "1");

    m_pService->SetFilter({});
    EXPECT_EQ(Int(Buy(1), "rc"), 102);
}

}  // namespace
}  // namespace seoga
