/*
 * Tests the notification hub NotificationDXR: registration by unique name, delivery of a posted
 * message to each registered callback in registration order, and the single-instance rules for the
 * hub's lifetime. Callbacks log their names into g_calls and CountedMsg counts its own
 * destruction; together they show who was called and that the hub deletes each message once.
 */
#include "notificationbase.h"
#include "support/simhub.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// These are globals because the callbacks are plain functions with no context; SetUp clears both
// before each test.
std::vector<std::string> g_calls;
int g_deleted = 0;

class CountedMsg : public NotificationMsgDXR {
public:
    CountedMsg() : NotificationMsgDXR(1, 16, 0, "error.x") {}
    // Counts each destruction, so a test can see the hub delete what Notify was given.
    ~CountedMsg() noexcept(false) override { ++g_deleted; }
};

void CallA(const NotificationMsgBase*)
{
    g_calls.push_back("A");
}
void CallB(const NotificationMsgBase*)
{
    g_calls.push_back("B");
    // Throws after logging, so a test can check that the callbacks after it still run.
    throw std::runtime_error("receiver failed");
}
void CallC(const NotificationMsgBase*)
{
    g_calls.push_back("C");
}

class NotificationHub : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        g_deleted = 0;
    }
    testsupport::HubRecorder recorder;
    // The recorder owns the hub for the whole test; this reference is the hub under test.
    NotificationDXR& hub = recorder.Hub();
};

} // namespace

TEST_F(NotificationHub, RegisterTwiceFailsUntilUnregistered)
{
    hub.Register(NotificationItem("A", CallA));
    try {
        hub.Register(NotificationItem("A", CallC));
        FAIL() << "second registration of A accepted";
    } catch (const NotificationBase::EX_NotificationRegisterFailed& e) {
        EXPECT_EQ(e.GetText(), "<Notification register error> This functin is allready registred");
    }
    // Unregistering ignores the callback and compares the name only.
    hub.Unregister(NotificationItem("A", nullptr));
    hub.Register(NotificationItem("A", CallC));
    // Notify is handed a new message; the hub deletes it after delivery.
    hub.Notify(new CountedMsg);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C"}));
}

TEST_F(NotificationHub, UnregisterUnknownFailsAndKeepsList)
{
    hub.Register(NotificationItem("A", CallA));
    try {
        hub.Unregister(NotificationItem("a", CallA)); // names are case-sensitive
        FAIL() << "unknown name unregistered";
    } catch (const NotificationBase::EX_NotificationUnregisterFailed& e) {
        EXPECT_EQ(e.GetText(), "<Notification unregister error> This functin is not registred");
    }
    hub.Notify(new CountedMsg);
    // The failed unregister left A registered.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A"}));
}

TEST_F(NotificationHub, OrderKeptWhenOneCallbackThrowsAndMessageDeletedOnce)
{
    hub.Register(NotificationItem("A", CallA));
    hub.Register(NotificationItem("B", CallB));
    hub.Register(NotificationItem("C", CallC));
    hub.Notify(new CountedMsg);
    // B's exception is contained: C still runs, in registration order.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(g_deleted, 1);
    // A null message reaches no callback.
    hub.Notify(nullptr);
    EXPECT_EQ(g_calls.size(), 3u);
    // The lock was released: registration still works after a throwing callback.
    hub.Unregister(NotificationItem("B", nullptr));
}

TEST_F(NotificationHub, SingleInstanceAndHandles)
{
    // The recorder already holds the only instance, so a second hub cannot be built.
    EXPECT_THROW(NotificationDXR second, MscSingleInstanceExceptions::EX_InstanceExists);
    auto user = MscSingleInstance<NotificationBase>::GetUser();
    EXPECT_EQ(user.GetInstance(), &hub);
}

TEST(NotificationHubLife, DeletingHubWhileHandleInUseThrowsAndPostingWithoutHubFails)
{
    auto* hub = new NotificationDXR;
    {
        auto user = MscSingleInstance<NotificationBase>::GetUser();
        // Deleting the hub while a user handle exists throws.
        EXPECT_THROW(delete hub, MscSingleInstanceExceptions::EX_InstanceIsInUse);
    }
    // Once the handle is gone no instance is registered, and posting needs one.
    EXPECT_FALSE(MscSingleInstance<NotificationBase>::InstanceExists());
    EXPECT_THROW(NotificationPost(1, 16, "x"), MscSingleInstanceExceptions::EX_InstanceNotExists);
}

TEST(NotificationMsg, MatchesTestsSingleBits)
{
    struct Case {
        uint32_t mask, type;
        bool matches;
    } cases[] = {{1, 5, true}, {1, 9, true}, {1, 16, false}, {4, 5, true}, {4, 9, false}, {16, 16, true}};
    // Matches holds when type and mask share a bit: type 5 (101) matches masks 1 and 4, type 9
    // (1001) matches 1 but not 4, and 16 matches only 16.
    for (const auto& c : cases)
        EXPECT_EQ(NotificationMsgDXR(1, c.type, 0, "").Matches(c.mask), c.matches) << c.mask << " on " << c.type;
}

TEST(NotificationMsg, CopyKeepsTimeAndWriteFormsOneLine)
{
    NotificationMsgDXR original(0, 5, 0, "PT");
    // GetTime is 25 characters long; below, the day is taken from offset 8, the month name from 4,
    // the year from 20 and the clock time from 11.
    ASSERT_EQ(original.GetTime().size(), 25u) << original.GetTime();
    NotificationMsgDXR copy(original);
    EXPECT_EQ(copy.GetTime(), original.GetTime());
    EXPECT_EQ(copy.GetText(), "PT");

    std::ostringstream out;
    copy.Write(out);
    const std::string& t = original.GetTime();
    // Write puts those pieces into day.month.year time order, then the type label (FAIL for type
    // 5) and the text, all on one line.
    std::string expected = t.substr(8, 2) + "." + t.substr(4, 3) + "." + t.substr(20, 4) + " " + t.substr(11, 8);
    EXPECT_EQ(out.str(), expected + " FAIL PT\n");
    EXPECT_EQ(out.str()[2], '.'); // " 5.Mar.2001 14:07:09 ..."
    EXPECT_EQ(out.str()[6], '.');
}
