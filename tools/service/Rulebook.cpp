/*
 * Reads the rulebook, the JSON file of prices, rewards and settings, into plain structs. The
 * macros generate the conversions by member name, and a member that the file leaves out keeps its
 * default from the header.
 */
#include "service/Rulebook.h"

#include <nlohmann/json.hpp>

#include "common/Text.h"
#include "platform/Files.h"

namespace seoga::service {

// The order matters: the library turns a text that isn't listed into the first pair, here Gold.
NLOHMANN_JSON_SERIALIZE_ENUM(Currency, {{Currency::Gold, "gold"}, {Currency::Pirra, "pirra"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Good, No, Price, Grants)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EpisodeRange, No, Name, Price, First, Last)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Event, No, Name, Category, Type, Icon, Params, Gold, LimitType,
                                                LimitCount, Fixed, Extra)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CouponGift, Code, LastDay, Sender, Message, PaidIn, Amount, Days)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AttendanceReward, PaidIn, Amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Offerwall, Name, Gold)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Advert, List, No, Name, Picture, Link)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Rulebook, Settings, StartGold, StartPirra, BannerOffItem, Goods,
                                                Episodes, Events, Coupons, Attendance, Offerwalls, Adverts)

Rulebook Rulebook::Load(const std::filesystem::path& a_file) {
    const std::optional<std::string> text = Files::ReadText(a_file);
    if (!text) throw std::runtime_error("cannot read " + a_file.string());
    return nlohmann::json::parse(*text).get<Rulebook>();
}

int Rulebook::Setting(const std::string& a_strKey, int a_nDefault) const {
    const auto setting = Settings.find(a_strKey);
    // The default covers both a missing key and a text that does not parse as an int, so a setting
    // of "abc" acts as if it were absent.
    return setting == Settings.end() ? a_nDefault : ParseExactly<int>(setting->second).value_or(a_nDefault);
}

}  // namespace seoga::service
