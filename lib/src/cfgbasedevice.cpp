/*
 * Builds a device from its class and optionally its name and version, and on destruction releases
 * its five data sets in a fixed order.
 */
#include "cfgbasedevice.h"

CfgBaseDevice::CfgBaseDevice(uint32_t deviceClass) : deviceClass_(deviceClass) {}

CfgBaseDevice::CfgBaseDevice(uint32_t deviceClass, const std::string& name, const std::string& version)
    : deviceClass_(deviceClass), version_(version), name_(name)
{}

CfgBaseDevice::~CfgBaseDevice() noexcept(false)
{
    actual_.reset();
    standard_.reset();
    old_.reset();
    temporary_.reset();
    deviceImage_.reset();
}
