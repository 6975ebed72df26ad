#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace seoga {

/// Records are shared, so that one a screen holds outlives the list it came from.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

/// A new record, filled from its text.
template <class T>
std::shared_ptr<T> ParseRecord(std::string_view a_strData) {
    auto record = std::make_shared<T>();
    record->FromDataString(a_strData);
    return record;
}

/// The base of the catalogue's records. Each has a FromDataString that takes one line of backtick-separated fields.
/// It never fails: a field that is missing or malformed reads as 0 or as the empty text.
struct ResItem {
    explicit ResItem(std::string_view a_strResType = "") : strResType(a_strResType) {}

    int nResNo = 0;
    /// The name of the record's class.
    std::string strResType;
    /// Free for the screens' own use.
    std::any objArg;
    std::vector<std::any> objArgs;
};

/// A file to download, described in tag text.
struct ResFileItem : ResItem {
    static constexpr int FILE_RES_NO_START = 1'000'000;

    ResFileItem() : ResItem("ResFileItem") {}
    /// The empty text changes nothing.
    void FromDataString(std::string_view a_strData);

    int nFileNo = 0;
    std::string strResourceName;
    std::string strResourceExt;
    std::string strRelativePath;
    std::string strVersionCode;
    std::string strDecryptKey;
    std::string strFileName;
    std::int64_t lFileSize = 0;
    std::array<std::string, 3> strExtraData;
};

}  // namespace seoga
