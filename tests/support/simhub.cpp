/*
 * Keeps every DXR notification posted to a test hub in one process-wide list under one mutex, so
 * all recorders share and clear the same entries. Record is the plain callback registered with the
 * hub; Messages, WaitFor and Clear read or reset the list.
 */
#include "simhub.h"

#include "simline.h"

#include <mutex>

namespace testsupport {

namespace {

std::mutex g_mutex;
std::vector<HubRecorder::Entry> g_entries;

void Record(const NotificationMsgBase* message)
{
    // Messages of any other type fail the cast and are not kept.
    auto* dxr = dynamic_cast<const NotificationMsgDXR*>(message);
    if (!dxr)
        return;
    std::lock_guard lock(g_mutex);
    g_entries.push_back({dxr->GetOk(), dxr->GetTypeMask(), dxr->GetText()});
}

} // namespace

HubRecorder::HubRecorder() : hub_(std::make_unique<NotificationDXR>())
{
    // Cleared before registering, so entries left by an earlier recorder do not show.
    Clear();
    hub_->Register(NotificationItem("test-recorder", Record));
}

HubRecorder::~HubRecorder()
{
    try {
        hub_.reset();
    } catch (...) {
        // A handle still in use is the test's failure to report, not a reason to abort.
    }
}

std::vector<HubRecorder::Entry> HubRecorder::Messages() const
{
    std::lock_guard lock(g_mutex);
    return g_entries;
}

// Exact match only: a message with mask 13 is not returned for mask 5.
std::vector<HubRecorder::Entry> HubRecorder::Messages(uint32_t mask) const
{
    std::vector<Entry> out;
    for (const auto& e : Messages())
        if (e.typeMask == mask)
            out.push_back(e);
    return out;
}

bool HubRecorder::WaitFor(uint32_t mask, size_t count, std::chrono::milliseconds timeout) const
{
    return WaitUntil([&] { return Messages(mask).size() >= count; }, timeout);
}

void HubRecorder::Clear()
{
    std::lock_guard lock(g_mutex);
    g_entries.clear();
}

} // namespace testsupport
