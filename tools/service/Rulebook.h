#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace seoga::service {

/// Numbered as the app numbers them in a purchase and in a reward.
enum class Currency { Pirra = 0, Gold = 2 };

/// Something for sale.
struct Good {
    int No = 0;
    int Price = 0;
    /// Items that come with it.
    std::vector<int> Grants;
};

/// Episodes of the novel that are sold as one; the only thing that Pirra buys.
struct EpisodeRange {
    int No = 0;
    std::string Name;
    int Price = 0;
    int First = 0;
    int Last = 0;
};

struct Event {
    static constexpr int kInstallApp = 20;
    static constexpr int kWatchVideo = 60;
    static constexpr int kLimitPerDay = 2;

    int No = 0;
    std::string Name;
    std::string Category;
    int Type = 0;
    std::string Icon;
    std::string Params;
    int Gold = 0;
    int LimitType = 1;
    int LimitCount = 1;
    int Fixed = 0;
    std::string Extra;
};

/// One gift of a coupon. A coupon brings every gift that carries its code.
struct CouponGift {
    std::string Code;
    /// "yyyy-MM-dd"; empty for a coupon that never ends.
    std::string LastDay;
    std::string Sender;
    std::string Message;
    Currency PaidIn = Currency::Gold;
    int Amount = 0;
    /// How long the gift waits in the box.
    int Days = 7;
};

struct AttendanceReward {
    Currency PaidIn = Currency::Gold;
    int Amount = 0;
};

struct Offerwall {
    std::string Name;
    int Gold = 0;
};

struct Advert {
    /// "full" or "quit".
    std::string List;
    int No = 0;
    std::string Name;
    std::string Picture;
    std::string Link;
};

/// What the service sells and pays. The members are named as the file names them, and each may be missing there.
struct Rulebook {
    /// The launch answer's settings.
    std::map<std::string, std::string> Settings;
    int StartGold = 0;
    int StartPirra = 0;
    /// Whoever owns this item sees no banners.
    int BannerOffItem = 0;
    std::vector<Good> Goods;
    std::vector<EpisodeRange> Episodes;
    std::vector<Event> Events;
    std::vector<CouponGift> Coupons;
    std::vector<AttendanceReward> Attendance;
    std::vector<Offerwall> Offerwalls;
    std::vector<Advert> Adverts;

    /// Throws when the file is missing or damaged.
    static Rulebook Load(const std::filesystem::path& a_file);

    int Setting(const std::string& a_strKey, int a_nDefault) const;
};

/// Null when no record has that number.
template <class Record>
const Record* FindByNo(const std::vector<Record>& a_ltRecords, int a_nNo) {
    for (const Record& record : a_ltRecords)
        if (record.No == a_nNo) return &record;
    return nullptr;
}

}  // namespace seoga::service
