#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/HRunnable.h"
#include "core/HValue.h"

namespace seoga {

/// Named values in the order of their insertion. A missing key reads as zero or empty; reading a value as another type
/// than it was stored with throws std::bad_any_cast.
class HParams {
public:
    struct Param : HValue {
        explicit Param(std::string_view a_strKey) : Key(a_strKey) {}
        const std::string Key;
    };

    static HParams Create() { return {}; }

    int Count() const { return int(m_list.size()); }
    /// Throws std::out_of_range unless the position is below Count.
    Param& operator[](int a_nIndex) const { return *m_list.at(a_nIndex); }
    /// Null when the key is missing.
    Param* operator[](std::string_view a_strKey) const;
    std::vector<std::shared_ptr<Param>> ToArray() const { return m_list; }

    /// A key that is present keeps its position.
    template <class T>
    HParams& Set(std::string_view a_strKey, T a_value) {
        Entry(a_strKey).SetValue(std::move(a_value));
        return *this;
    }
    HParams& SetInt(std::string_view a_strKey, int a_nValue) { return Set(a_strKey, a_nValue); }
    HParams& SetLong(std::string_view a_strKey, std::int64_t a_lValue) { return Set(a_strKey, a_lValue); }
    HParams& SetBool(std::string_view a_strKey, bool a_bValue) { return Set(a_strKey, a_bValue); }
    HParams& SetFloat(std::string_view a_strKey, float a_fValue) { return Set(a_strKey, a_fValue); }
    HParams& SetDouble(std::string_view a_strKey, double a_dValue) { return Set(a_strKey, a_dValue); }
    HParams& SetString(std::string_view a_strKey, std::string_view a_strValue) { return Set(a_strKey, a_strValue); }
    HParams& SetObject(std::string_view a_strKey, std::any a_obj) { return Set(a_strKey, std::move(a_obj)); }
    /// Name the arguments, as for reading it: SetCallback<int>("done", [](int) {}).
    template <class... Args, class Callback>
    HParams& SetCallback(std::string_view a_strKey, Callback a_cb) {
        return Set(a_strKey, HRunnable::Func<Args...>(std::move(a_cb)));
    }

    template <class T>
    std::optional<T> Get(std::string_view a_strKey) const {
        const Param* param = (*this)[a_strKey];
        return param ? param->GetValue<T>() : std::nullopt;
    }
    int GetInt(std::string_view a_strKey) const { return Get<int>(a_strKey).value_or(0); }
    std::int64_t GetLong(std::string_view a_strKey) const { return Get<std::int64_t>(a_strKey).value_or(0); }
    bool GetBool(std::string_view a_strKey) const { return Get<bool>(a_strKey).value_or(false); }
    float GetFloat(std::string_view a_strKey) const { return Get<float>(a_strKey).value_or(0); }
    double GetDouble(std::string_view a_strKey) const { return Get<double>(a_strKey).value_or(0); }
    std::string GetString(std::string_view a_strKey) const { return Get<std::string>(a_strKey).value_or(""); }
    std::any GetObject(std::string_view a_strKey) const;
    template <class... Args>
    HRunnable::Func<Args...> GetCallback(std::string_view a_strKey) const {
        return Get<HRunnable::Func<Args...>>(a_strKey).value_or(nullptr);
    }

    void Remove(std::string_view a_strKey);
    void RemoveAt(int a_nIndex) { Remove((*this)[a_nIndex].Key); }
    void Clear();

private:
    /// Appends the entry when it is missing.
    Param& Entry(std::string_view a_strKey);

    std::vector<std::shared_ptr<Param>> m_list;
    std::map<std::string, std::shared_ptr<Param>, std::less<>> m_dic;
};

}  // namespace seoga
