#pragma once

#include <cstdint>
#include <string>

namespace seoga {

/// What the app knows of the device. The Android layer's messages fill it in.
struct DeviceData {
    /// For a port without that layer: asks the machine for the id and the description, and captures into Temp/.
    void Init();

    std::string strDeviceID;
    /// Model and operating system.
    std::string strDeviceInfo;
    std::string strPushToken;
    std::string strHomeDirPath;
    std::string strCaptureDirPath;
    /// The referral code.
    std::string strRecCode;
    std::int64_t lDiskFreeSpace = 0;
};

}  // namespace seoga
