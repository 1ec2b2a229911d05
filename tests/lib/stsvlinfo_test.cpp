/*
 * Checks the status object as a single instance: GetUser throws before one exists, and a user
 * handle reads and changes the same object as the direct reference. Flags, source and status bits
 * start clear. A second construction throws EX_InstanceExists, which names StsInfoBase as the
 * registered class.
 */
#include "stsvlinfo.h"

#include <gtest/gtest.h>

TEST(StsVLInfo, StartsClearAndRecordsTheDataState)
{
    EXPECT_THROW(StsVLInfo::GetUser(), MscSingleInstanceExceptions::EX_InstanceNotExists);
    StsVLInfo info(0);
    {
        // The handle lives only in this block. Changes made through it are seen afterwards on info
        // itself.
        MscSingleInstance<StsVLInfo>::User status = StsVLInfo::GetUser();
        EXPECT_EQ(0, status->IsConnected());
        EXPECT_EQ(0, status->IsModified());
        EXPECT_EQ(StsVLInfo::SourceNone, status->GetSource());
        EXPECT_EQ("0000000000000000", status->GetStatusBits().ToString());
        status->SetModified();
        status->ClearModified();
        status->ClearStatusBits();
        status->SetSourceDevice();
    }
    EXPECT_EQ(0, info.IsModified());
    EXPECT_EQ(StsVLInfo::SourceDevice, info.GetSource());
    // Setting the source to file leaves the modified flag as set.
    info.SetModified();
    info.SetSourceFile();
    EXPECT_EQ(1, info.IsModified());
    EXPECT_EQ(StsVLInfo::SourceFile, info.GetSource());

    try {
        StsVLInfo second(0);
        FAIL() << "second status object accepted";
    } catch (const MscSingleInstanceExceptions::EX_InstanceExists& e) {
        EXPECT_EQ("StsInfoBase", e.GetClassName());
    }
    EXPECT_TRUE(MscSingleInstance<StsInfoBase>::InstanceExists());
}
