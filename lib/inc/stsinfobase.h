#pragma once

#include "mscsingleinstance.h"

#include <memory>

class StsInfoBase;
MSC_SINGLE_INSTANCE_NAME(StsInfoBase);

// Base of the process-wide status object; the single instance is registered under this class.
class StsInfoBase : public MscBase {
public:
    StsInfoBase();
    ~StsInfoBase() noexcept(false) override;

private:
    std::unique_ptr<MscSingleInstance<StsInfoBase>> instance_;
};
