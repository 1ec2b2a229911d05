/*
 * Tests the manager that shows one graphical configuration form at a time in an MDI area, chosen
 * by device type code. Each test registers factories that build FakeForm objects for three codes;
 * 0x190 and 0x191 share one form name, while unregistered codes get no form. The manager builds
 * these forms itself, so FakeForm reports its calls through the global g_log, which SetUp resets
 * before each test.
 */
#include "devicegraphicalconfigurationmanager.h"
#include "tgraphicconfigformbase.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct Log {
    int inits = 0;
    std::vector<std::string> refreshed;
    int closed = 0;
    bool throwOnRefresh = false;
};
// The forms are created through captureless factory lambdas and owned by the manager, so a global
// record is the only way for the tests to see their calls.
Log g_log;

class FakeForm : public TGraphicConfigFormBase {
public:
    explicit FakeForm(const char* name) { setObjectName(name); }
    // Counts destructions, so a test can tell when a closed window has really freed its form.
    ~FakeForm() override { ++g_log.closed; }
    void InitExecute(QObject*) override { ++g_log.inits; }
    void RefreshPagesForChangedParameter(std::string path) override
    {
        // Lets a test make forwarding fail with an exception from inside the form.
        if (g_log.throwOnRefresh)
            throw std::runtime_error("refresh");
        g_log.refreshed.push_back(path);
    }
};

class GraphicalManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log = Log{};
        for (uint16_t code : {0x190, 0x191})
            DeviceGraphicalConfigurationManager::RegisterFormClass(
                code, [](QWidget*) { return new FakeForm("GraphicConfigDXR19Form"); });
        DeviceGraphicalConfigurationManager::RegisterFormClass(
            0x510, [](QWidget*) { return new FakeForm("GraphicConfigDXR51Form"); });
        manager = new DeviceGraphicalConfigurationManager;
        manager->SetMdiArea(&area);
        area.resize(800, 600);
        area.show();
    }
    void TearDown() override
    {
        delete manager;
        QApplication::processEvents();
    }
    // Runs pending events and deferred deletes first, so a window closed a moment ago has already
    // lost its widget; only subwindows that still hold a widget are counted.
    int OpenWindows()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (QMdiSubWindow* sub : area.subWindowList())
            n += sub->widget() != nullptr;
        return n;
    }

    QMdiArea area;
    DeviceGraphicalConfigurationManager* manager = nullptr;
};

} // namespace

TEST_F(GraphicalManagerTest, SameTypeReinitialisesOtherTypeReplaces)
{
    EXPECT_TRUE(manager->ShowFormForDeviceType(0x510));
    EXPECT_EQ(g_log.inits, 1); // by its showing
    // Showing the same code again reinitialises the open form instead of building a new one.
    EXPECT_TRUE(manager->ShowFormForDeviceType(0x510));
    EXPECT_EQ(g_log.inits, 2);
    EXPECT_EQ(manager->ActiveFormName(), "GraphicConfigDXR51Form");

    manager->ShowFormForDeviceType(0x190);
    TGraphicConfigFormBase* first19 = manager->OpenForm();
    // A second code of the same form class still replaces the form, and only one window remains.
    manager->ShowFormForDeviceType(0x191); // same class, other code: a new form
    EXPECT_NE(manager->OpenForm(), first19);
    EXPECT_EQ(manager->OpenTypeCode(), 0x191);
    EXPECT_EQ(OpenWindows(), 1);

    // A code with no registered form closes the open one, and a code of 0 is still reported as
    // handled.
    manager->ShowFormForDeviceType(0x750); // no form for this model
    EXPECT_EQ(manager->ActiveFormName(), "");
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_TRUE(manager->ShowFormForDeviceType(0));
}

TEST_F(GraphicalManagerTest, ForwardingAndUserClose)
{
    EXPECT_TRUE(manager->ForwardChangedParameter("X")); // nothing open: nothing happens
    manager->ShowFormForDeviceType(0x510);
    EXPECT_TRUE(manager->ForwardChangedParameter("DECODE.CODE.TYPE"));
    ASSERT_EQ(g_log.refreshed.size(), 1u);
    EXPECT_EQ(g_log.refreshed[0], "DECODE.CODE.TYPE");
    g_log.throwOnRefresh = true;
    // A form that throws while refreshing makes forwarding return false, but the form stays open.
    EXPECT_FALSE(manager->ForwardChangedParameter("Y"));
    EXPECT_NE(manager->OpenForm(), nullptr);

    // The user closes the window: the form tells the manager, the next show builds a new one.
    area.subWindowList().front()->close();
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_EQ(manager->OpenForm(), nullptr);
    EXPECT_EQ(g_log.closed, 1);
    manager->ShowFormForDeviceType(0x510);
    EXPECT_NE(manager->OpenForm(), nullptr);
}

TEST_F(GraphicalManagerTest, DeletingTheManagerClosesTheForm)
{
    manager->ShowFormForDeviceType(0x510);
    // Deleting the manager must close its form and remove its single instance; manager is set to
    // null so TearDown does not delete it a second time.
    delete manager;
    manager = nullptr;
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_EQ(g_log.closed, 1);
    EXPECT_FALSE(MscSingleInstance<DeviceGraphicalConfigurationManager>::InstanceExists());
}
