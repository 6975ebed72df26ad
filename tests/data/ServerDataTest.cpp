#include "data/ServerFixture.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

constexpr std::string_view kUserBlock = "<usdt><ug3>40</ug3><gc>3</gc></usdt>";

TEST_F(ServerTest, EachCallSendsItsFieldsInOrder) {
    ServerData& server = Server();
    const ServerData::UploadFileItem files[] = {{"a.txt", ToBytes("one")}, {"b.txt", ToBytes("two")}};
    const struct {
        std::function<void()> call;
        std::string request;
    } cases[] = {
        {[&] { server.Login("me@example.com", 1); },
         "/game/api "
         "f=login&pn=app.seoga.reader&ui=me@example.com&uat=1&aver=1.0&dvid=device-1&dvif=Phone/OS&pt=10&apiver=2"},
        {[&] { server.UpdateUserInfo(); }, "/game/api f=getUserInfo&uno=7&pn=app.seoga.reader&apiver=2"},
        {[&] { server.CheckCoupon("봄 쿠폰", "memo"); },
         "/game/api f=checkCoupon&pn=app.seoga.reader&ccd=봄 쿠폰&uno=7&memo=memo&pt=10&apiver=2"},
        {[&] { server.BuyItem(30001, Currency::Gold); },
         "/game/api f=buyItem&pn=app.seoga.reader&sino=30001&uno=7&pt=10&ci=2&apiver=2"},
        {[&] { server.MovieAdReward(true); },
         "/game/api f=movieAdReward&pn=app.seoga.reader&uno=7&ulk=secret-key&dvif=Phone/OS&clicked=1&pt=10&apiver=2"},
        {[&] { server.EventReward(501); },
         "/game/api f=eventReward&pn=app.seoga.reader&evno=501&uno=7&ulk=secret-key&dvif=Phone/OS&pt=10&apiver=2"},
        {[&] { server.ProcFreeCharge("<id>1</id>"); },
         "/game/api f=procFreecharge&pn=app.seoga.reader&uno=7&dvif=Phone/OS&data=<id>1</id>&st=10&apiver=2"},
        {[&] { server.UpdatePushInfo("token", false); },
         "/game/api "
         "f=updatePushInfo&pn=app.seoga.reader&uno=7&dvid=device-1&dvif=Phone/OS&ptp=10&ptkn=token&pyn=0&apiver=2"},
        {[&] { DataManager::ReportStatistics("TWITTER_POST_TOTAL", 1); },
         "/game/api f=reportStatistics&pn=app.seoga.reader&rn=TWITTER_POST_TOTAL&tp=10&ia=1&apiver=2"},
        {[&] { DataManager::ReportMelkoStatistics("FAD_LINK", 2, "33"); },
         "/melko/api/common/melko_api.php f=reportStatistics&pn=app.seoga.reader&n=FAD_LINK&t=33&ia=2&apiver=2"},
        {[&] { server.WriteServerLog("oops"); },
         "/game/api f=writeLog&tag=app.seoga.reader.And.1.0.7&text=oops&apiver=2"},
        {[&] { server.FileUpload(files, "notes"); },
         "/file/upload f=uploadFile&pn=app.seoga.reader&dn=notes&fc=2&apiver=2&file1=a.txt:one&file2=b.txt:two"},
        {[&] { server.ReportGameData(9); },
         "/game/save f=ReportGameData&pn=app.seoga.reader&uno=9&data=" + Game().ToDataString() + "&version=1&apiver=2"},
        {[&] { server.GetGameData(9); }, "/game/save f=GetGameData&pn=app.seoga.reader&uno=9&pt=10&apiver=2"},
        {[&] { server.GetGiftList(); }, "/game/api f=getUserGiftList&pn=app.seoga.reader&UserNo=7&apiver=2"},
        {[&] { server.RecvGift(12); },
         "/game/api f=recvGift&UserNo=7&pn=app.seoga.reader&UserGiftNo=12&dvif=Phone/OS&pt=10&apiver=2"},
        {[&] { server.RecvGiftAll(); },
         "/game/api f=recvGiftAll&pn=app.seoga.reader&dvif=Phone/OS&pt=10&UserNo=7&apiver=2"},
    };
    for (const auto& c : cases) {
        c.call();
        Settle();
        EXPECT_EQ(Describe(m_listener.Requests().back()), c.request);
    }
    EXPECT_EQ(m_listener.Requests().size(), std::size(cases));
}

TEST_F(ServerTest, ACallThatCannotBeSentSaysSoAtOnce) {
    std::vector<int> results;
    const auto note = [&](int a_nResult, const std::string&) { results.push_back(a_nResult); };

    Server().FileUpload("empty.txt", {}, "notes", note);
    Server().ReportStatistics("", 1);
    Network::SetOffline(true);
    Server().BuyItem(1, Currency::Pirra, note);
    Server().ProcFreeCharge("record", note);
    Server().ReportGameData(7, note);
    Network::SetOffline(false);
    m_controller->GetNode().Destroy();
    Server().Login("guest", 0, note);

    EXPECT_THAT(results, ElementsAre(-1, -1, -1, -1, -1));
    EXPECT_EQ(User().saveVersion, 0);
    Settle();
    EXPECT_THAT(m_listener.Requests(), IsEmpty());
}

TEST_F(ServerTest, ACallBeforeTheBootstrapStaysSilent) {
    StartApp(m_listener.Address());
    Server().UpdateUserInfo([](int, const std::string&) { ADD_FAILURE(); });
    Settle();
}

TEST_F(ServerTest, OnlyTheResultsThatSucceedChangeTheUser) {
    const auto buy = [](Callback a_cb) { Server().BuyItem(1, Currency::Gold, a_cb); };
    const auto reward = [](Callback a_cb) { Server().EventReward(1, a_cb); };
    const struct {
        std::function<void(Callback)> call;
        std::string code;
        int result, gold;
    } cases[] = {
        {buy, "<rc>1</rc>", 1, 40},    {buy, "<rc>102</rc>", 102, 40},   {buy, "<rc>101</rc>", 101, 5},
        {reward, "<rc>1</rc>", 1, 40}, {reward, "<rc>102</rc>", 102, 5}, {reward, "<html>", 0, 5},
    };
    for (const auto& c : cases) {
        User().nUserGold = 5;
        WillAnswer(c.code + std::string(kUserBlock));
        EXPECT_EQ(ResultOf(c.call), c.result);
        EXPECT_EQ(User().nUserGold, c.gold) << c.code;
    }
    EXPECT_EQ(m_controller->nRefreshCount, 3);

    m_listener.Enqueue({.strBody = "<rc>1</rc>" + std::string(kUserBlock), .nCutAfter = 20});
    EXPECT_EQ(ResultOf(buy), 0);
}

TEST_F(ServerTest, TwoPurchasesInFlightEachHearTheirOwnAnswer) {
    m_listener.SetHandler([](const HttpListener::Request& a_request) {
        return HttpListener::Reply{.strBody = FieldOf(a_request, "sino") == "1" ? "<rc>1</rc>" : "<rc>101</rc>"};
    });
    std::multimap<int, int> results;
    for (const int item : {1, 2})
        Server().BuyItem(item, Currency::Gold,
                         [&, item](int a_nResult, const std::string&) { results.emplace(item, a_nResult); });
    Settle();
    EXPECT_THAT(results, ElementsAre(Pair(1, 1), Pair(2, 101)));
}

TEST_F(ServerTest, ALoginFillsAndStoresTheUser) {
    const auto login = [](Callback a_cb) { Server().Login("guest", 0, a_cb); };
    WillAnswer(
        "<rc>1</rc><uno>21</uno><uid>me</uid><uat>1</uat><ulk>new-key</ulk><gifts><gift>a</gift><gift>b</gift></gifts>"
        "<att><Result>1</Result><item><DayNo>1</DayNo></item><item><DayNo>2</DayNo></item><AttRewardInfo>"
        "<DayNo>1</DayNo><RewardType>2</RewardType><RewardData>50</RewardData></AttRewardInfo></att>");
    ASSERT_EQ(ResultOf(login), 1);
    EXPECT_TRUE(User().bLogin);
    EXPECT_EQ(User().nUserGiftCount, 2);
    EXPECT_THAT(m_controller->ltLogins, ElementsAre("21"));
    const auto day = [](int a_nDay) { return Field(&AttendanceItem::Day, a_nDay); };
    ASSERT_THAT(User().Attlist, ElementsAre(day(1), day(2), day(1)));
    EXPECT_EQ(User().Attlist.back().Amount, "50");

    WillAnswer("<rc>1</rc><uno>21</uno><uid>me</uid><uat>1</uat><ulk>newer-key</ulk><Result>0</Result>" +
               std::string(kUserBlock));
    ASSERT_EQ(ResultOf(login), 1);
    EXPECT_EQ(User().Attlist.size(), 3u);
    EXPECT_EQ(User().nUserGiftCount, 3);

    StartApp(m_listener.Address());
    EXPECT_EQ(std::tie(User().nUserNo, User().strUserAcntID, User().nUserAcntType, User().strUserLoginKey),
              std::make_tuple(21, "me", 1, "newer-key"));
    EXPECT_FALSE(User().bLogin);
}

TEST_F(ServerTest, ALoginAnswerThatNamesNoUserFailsAndLeavesTheRecord) {
    const auto login = [](Callback a_cb) { Server().Login("guest", 0, a_cb); };
    WillAnswer("<rc>1</rc><uno>21</uno><uid>me</uid><uat>1</uat><ulk>key</ulk>");
    ASSERT_EQ(ResultOf(login), 1);
    for (const char* answer :
         {"<rc>1</rc><uno>0</uno><uid>me</uid><ulk>other</ulk>", "<rc>1</rc><uno>-3</uno><uid>me</uid>",
          "<rc>1</rc><uno>21</uno><uid></uid>", "<rc>1</rc>"}) {
        WillAnswer(answer);
        EXPECT_EQ(ResultOf(login), -1) << answer;
        EXPECT_EQ(std::tie(User().nUserNo, User().strUserAcntID, User().strUserLoginKey),
                  std::make_tuple(21, "me", "key"))
            << answer;
    }
    EXPECT_THAT(m_controller->ltLogins, ElementsAre("21"));
    m_log.Clear();
}

TEST_F(ServerTest, TheDumpsLeaveOutEveryLoginKey) {
    WillAnswer("<rc>0</rc><ulk>secret-1</ulk><ag>5</ag><ulk>secret-2</ulk><ulk>secret-3");
    Server().EventReward(501);
    Settle();
    EXPECT_TRUE(m_log.Contains("EventReward => " + m_listener.Address("/game/api?f=eventReward")));
    EXPECT_TRUE(m_log.Contains("OnEventRewardResponse => <rc>0</rc><ulk></ulk><ag>5</ag>"));
    EXPECT_FALSE(m_log.Contains("secret"));
}

TEST_F(ServerTest, ACouponAddsItsGiftsToThoseOfTheUserBlock) {
    WillAnswer("<rc>1</rc><giftcnt>2</giftcnt>" + std::string(kUserBlock));
    Server().CheckCoupon("CODE", "");
    Settle();
    EXPECT_EQ(User().nUserGiftCount, 5);
}

TEST_F(ServerTest, AnOfferwallClaimReportsItsAmountOnlyOnSuccess) {
    std::vector<std::pair<int, std::string>> heard;
    for (const std::string code : {"1", "102"}) {
        WillAnswer("<rc>" + code + "</rc><from>NAS</from><agamt>120</agamt>");
        Server().ProcFreeCharge(
            "record", [&](int a_nAmount, const std::string& a_strFrom) { heard.emplace_back(a_nAmount, a_strFrom); });
        Settle();
    }
    EXPECT_THAT(heard, ElementsAre(Pair(120, "NAS"), Pair(-1, "")));
}

TEST_F(ServerTest, AGiftListThatGotNoAnswerLeavesTheGiftBoxAndTheCountAsTheyWere) {
    const std::string gift = "<gift><UserGiftNo>4</UserGiftNo></gift>";
    const struct {
        const char* what;
        HttpListener::Reply reply;
        std::optional<std::size_t> shown;
    } cases[] = {
        {"a list", {.strBody = "<rc>1</rc>" + gift}, 1},
        {"an empty list", {.strBody = "<rc>1</rc>"}, 0},
        {"another result", {.strBody = "<rc>104</rc>"}, 0},
        {"status 500", {.nStatus = 500, .strBody = "Internal Server Error"}, std::nullopt},
        {"cut off", {.strBody = "<rc>1</rc>" + gift, .nCutAfter = 12}, std::nullopt},
        {"hung up", {.bHangUp = true}, std::nullopt},
    };
    for (const auto& c : cases) {
        const Ref<NotingGiftPopup> popup = NotingGiftPopup::Open();
        m_listener.Enqueue(c.reply);
        ResultOf([](Callback a_cb) { Server().GetGiftList(a_cb); });
        const std::optional<std::size_t> shown = popup->ltGifts ? std::optional(popup->ltGifts->size()) : std::nullopt;
        EXPECT_EQ(shown, c.shown) << c.what;
        popup->GetNode().Destroy();
        Settle();
    }
}

TEST_F(ServerTest, AReceiptShowsToastsAndRefreshesTheGiftList) {
    const Ref<NotingGiftPopup> popup = NotingGiftPopup::Open();
    WillAnswer(
        "<Result>102</Result><item><RewardExtra>골드</RewardExtra></item><item><RewardExtra>피라</RewardExtra></item>"
        "<UserData>" +
        std::string(kUserBlock) + "</UserData>");
    WillAnswer("<rc>1</rc><gift><UserGiftNo>4</UserGiftNo><EndDt>2024-03-20 00:00:00</EndDt></gift>");

    EXPECT_EQ(ResultOf([](Callback a_cb) { Server().RecvGiftAll(a_cb); }), 102);
    EXPECT_THAT(popup->ltToasts, ElementsAre("골드를 수령하였습니다", "피라를 수령하였습니다"));
    EXPECT_EQ(User().nUserGold, 40);
    ASSERT_THAT(popup->ltGifts.value(), ElementsAre(Field(&GiftItem::GiftID, 4)));
    EXPECT_EQ(popup->ltGifts->front().EndTime, "2024-03-20 00:00:00");
}

}  // namespace
}  // namespace seoga
