/*
 * Each object keeps a single-instance holder built on itself for its whole lifetime.
 */
#include "stsinfobase.h"

StsInfoBase::StsInfoBase() : instance_(std::make_unique<MscSingleInstance<StsInfoBase>>(this)) {}

StsInfoBase::~StsInfoBase() noexcept(false) = default;
