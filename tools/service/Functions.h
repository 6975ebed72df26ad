#pragma once

#include <string>

#include "service/Account.h"

/// The functions of the servers. Each returns what a successful answer carries after its code, or throws a Refusal.
namespace seoga::service {

// Start-up and advertising.
std::string GetAppData(const Call& a_call);
std::string UserAppLaunch(const Call& a_call);
std::string GetFullScreenAds(const Call& a_call);
std::string GetQuitAds(const Call& a_call);

// Users and their saves.
std::string Login(const Call& a_call);
std::string GetUserInfo(const Call& a_call);
std::string UpdatePushInfo(const Call& a_call);
std::string ReportGameData(const Call& a_call);
std::string GetGameData(const Call& a_call);

// Spending and earning.
std::string BuyItem(const Call& a_call);
std::string MovieAdReward(const Call& a_call);
std::string EventReward(const Call& a_call);
std::string ProcFreeCharge(const Call& a_call);

// Coupons and the gift box.
std::string CheckCoupon(const Call& a_call);
std::string GetUserGiftList(const Call& a_call);
std::string RecvGift(const Call& a_call);
std::string RecvGiftAll(const Call& a_call);
/// The `gifts` element, which the login answer carries too.
std::string GiftList(const Account& a_account);

// What is only written down.
std::string ReportGameStatistics(const Call& a_call);
std::string ReportPlatformStatistics(const Call& a_call);
std::string WriteLog(const Call& a_call);
std::string UploadFile(const Call& a_call);
std::string AddPushMessage(const Call& a_call);
std::string UpdatePushMessage(const Call& a_call);
std::string ActivePushMessage(const Call& a_call);
std::string DeletePushMessage(const Call& a_call);
std::string AddCouponPush(const Call& a_call);
void AddToStatistic(Database& a_books, std::string_view a_strName, std::string_view a_strType, int a_nCount);

}  // namespace seoga::service
