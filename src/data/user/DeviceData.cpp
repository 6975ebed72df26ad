/*
 * Fills in the id, the description and the capture path from the platform layer, and has the
 * capture folder made.
 */
#include "data/user/DeviceData.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace seoga {

void DeviceData::Init() {
    strDeviceID = Device::UniqueID();
    strDeviceInfo = Device::Model() + "/" + Device::OperatingSystem();
    strCaptureDirPath = Platform::DataFolder() / "Temp/";
    Files::MakeFolder(strCaptureDirPath);
}

}  // namespace seoga
