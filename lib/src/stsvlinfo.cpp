/*
 * Starts with a zero status bit field. GetUser casts the StsInfoBase single instance and throws
 * EX_InstanceNotExists when that instance is not a StsVLInfo.
 */
#include "stsvlinfo.h"

StsVLInfo::StsVLInfo(int value) : statusBits_(std::make_unique<MscBitField<unsigned short>>(0)), value_(value) {}

MscSingleInstance<StsVLInfo>::User StsVLInfo::GetUser()
{
    StsVLInfo* info = dynamic_cast<StsVLInfo*>(MscSingleInstance<StsInfoBase>::GetUser().GetInstance());
    if (!info)
        throw MscSingleInstanceExceptions::EX_InstanceNotExists(MscSingleInstance<StsVLInfo>::Name());
    return MscSingleInstance<StsVLInfo>::User(info);
}
