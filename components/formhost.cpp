/*
 * Keeps one process-wide host pointer that forms reach through Current, and resolves shared
 * colours through it, falling back to fixed defaults while no host is registered.
 */
#include "formhost.h"

#include "qt/wincolor.h"
#include "tzeb_cfgbase.h"

namespace {

TFormHost* currentHost = nullptr;

} // namespace

TFormHost* TFormHost::Current()
{
    return currentHost;
}

void TFormHost::SetCurrent(TFormHost* host)
{
    currentHost = host;
}

QColor TFormHost::Colour(ColourRole role)
{
    if (currentHost)
        return currentHost->ColourOf(role);
    // With no host, the two panel roles take the config base's default colours and every other
    // role, the drawing roles included, is black.
    switch (role) {
    case ColourRole::ErrorPanel:
        return plat::WinColor(TZEB_CfgBase::DEFAULT_COLOR_OUT_OF_RANGE);
    case ColourRole::StandardPanel:
        return plat::WinColor(TZEB_CfgBase::DEFAULT_COLOR_STANDARD_DIFF);
    default:
        return Qt::black;
    }
}

std::uint32_t TFormHost::ColourValue(ColourRole role)
{
    return plat::WinColorValue(Colour(role));
}
