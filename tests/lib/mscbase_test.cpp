/*
 * Tests of MscSingleInstance, the registry that lets one object of a type exist at a time and
 * hands out counted User handles to it, and of MscBase serial numbers and
 * EX_PureVirtualFunctionCalled texts. Widget registers itself by creating a MscSingleInstance
 * holder and deletes the holder again in its destructor. The tests cover the creation, use and
 * deletion of an instance, deleting while in use, and the separate counting of a derived type's
 * handles.
 */
#include "mscbase.h"
#include "mscsingleinstance.h"

#include <gtest/gtest.h>

namespace {

struct Widget {
    Widget() : holder(new MscSingleInstance<Widget>(this)) {}
    // The destructor may throw, so the EX_InstanceIsInUse thrown when the holder is deleted
    // reaches the test.
    ~Widget() noexcept(false) { delete holder; }
    MscSingleInstance<Widget>* holder;
    int value = 7;
};

struct DerivedWidget : Widget {};

} // namespace

// Supplies the class name that appears in the exception texts.
MSC_SINGLE_INSTANCE_NAME(Widget);
MSC_SINGLE_INSTANCE_NAME(DerivedWidget);

TEST(MscSingleInstance, MissingInstanceThrowsExactText)
{
    try {
        auto user = MscSingleInstance<Widget>::GetUser();
        FAIL() << "no exception";
    } catch (const EX_Base& e) {
        EXPECT_EQ(e.GetText(), "<MscSingleInstanceExceptions::EX_InstanceNotExists> from the class Widget "
                               "currently no instance exists");
    }
}

TEST(MscSingleInstance, LifecycleOfOneInstance)
{
    {
        Widget first;
        EXPECT_THROW(Widget second, MscSingleInstanceExceptions::EX_InstanceExists);
        auto user = MscSingleInstance<Widget>::GetUser();
        EXPECT_EQ(user.GetInstance(), &first);
        // One live User handle makes a count of 1.
        EXPECT_EQ(MscSingleInstance<Widget>::UseCount(), 1);
    }
    EXPECT_FALSE(MscSingleInstance<Widget>::InstanceExists());
    Widget again;
    EXPECT_EQ(MscSingleInstance<Widget>::GetUser().GetInstance(), &again);
}

TEST(MscSingleInstance, DeletingWhileInUseThrowsAndUnregisters)
{
    auto* w = new Widget;
    {
        auto user = MscSingleInstance<Widget>::GetUser();
        // The delete throws while a handle is held, yet the instance is still unregistered.
        EXPECT_THROW(delete w, MscSingleInstanceExceptions::EX_InstanceIsInUse);
        EXPECT_FALSE(MscSingleInstance<Widget>::InstanceExists());
    }
    EXPECT_EQ(MscSingleInstance<Widget>::UseCount(), 0);
}

TEST(MscSingleInstance, DerivedHandleCountsOnItsOwn)
{
    DerivedWidget d;
    {
        auto base = MscSingleInstance<Widget>::GetUser();
        // A handle built from a pointer counts under DerivedWidget, apart from the Widget handle.
        MscSingleInstance<DerivedWidget>::User derived(static_cast<DerivedWidget*>(base.GetInstance()));
        EXPECT_EQ(MscSingleInstance<DerivedWidget>::UseCount(), 1);
        EXPECT_EQ(MscSingleInstance<Widget>::UseCount(), 1);
        EXPECT_EQ(derived->value, 7);
    }
    // The object registered itself only as Widget, so DerivedWidget shows no instance.
    EXPECT_FALSE(MscSingleInstance<DerivedWidget>::InstanceExists());
    EXPECT_EQ(MscSingleInstance<DerivedWidget>::UseCount(), 0);
}

TEST(MscBase, SerialNumbersAndPureVirtualText)
{
    MscBase a, b;
    MscBase c(a);
    // Each construction, copies included, takes the next serial number.
    EXPECT_EQ(b.GetSerialNumber(), a.GetSerialNumber() + 1);
    EXPECT_EQ(c.GetSerialNumber(), b.GetSerialNumber() + 1);
    EXPECT_EQ(a.ToString(), "");

    // An empty location leaves a trailing blank with no "at line:" part.
    EXPECT_EQ(EX_PureVirtualFunctionCalled("").GetText(),
              "<EX_PureVirtualFunctionCalled> a pure virtual function was called ");
    EXPECT_EQ(EX_PureVirtualFunctionCalled("src\\ptkbase").GetText(),
              "<EX_PureVirtualFunctionCalled> a pure virtual function was called at line: src\\ptkbase");
    EX_PureVirtualFunctionCalled original("x");
    EX_PureVirtualFunctionCalled copy(original);
    // Text added to the copy's stream does not change the original.
    copy.GetStream() << " more";
    EXPECT_EQ(original.GetText(), "<EX_PureVirtualFunctionCalled> a pure virtual function was called at line: x");
}
