// Facts about the machine, for logins and error reports.
#pragma once

#include <optional>
#include <string>

namespace Tarvish::SystemInfo {

std::string OperatingSystem();
std::string DeviceModel();
std::string DeviceName();
/// The same in every run on one machine, and of no use to any other program.
std::string DeviceUniqueIdentifier();
std::string ProcessorType();
int ProcessorCount();
int MemoryMegabytes();

/// The battery's charge from 0 to 1 and whether it is charging; none on a machine without a battery, or one whose
/// charge is not known.
struct Battery {
    float Level = 0;
    bool Charging = false;
};
std::optional<Battery> BatteryState();

/// All empty while there is no GL context.
struct Graphics {
    std::string Name;
    std::string Vendor;
    /// The PCI numbers of the graphics card; 0 where the drawing is done without one.
    int VendorId = 0;
    int DeviceId = 0;
    std::string Version;
    std::string ShaderLevel;
    /// The card's own memory; 0 where the driver does not tell it.
    int MemoryMegabytes = 0;
    int MaxTextureSize = 0;
    bool SupportsArrayTextures = false;
};

Graphics GraphicsDevice();

} // namespace Tarvish::SystemInfo
