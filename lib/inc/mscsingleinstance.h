#pragma once

#include "mscbase.h"

#include <atomic>
#include <string>

// The class name used in the registry's exception texts. Every class that is a single
// instance, or has handles, names itself with MSC_SINGLE_INSTANCE_NAME(Class).
template <class T>
struct MscSingleInstanceName;

#define MSC_SINGLE_INSTANCE_NAME(T)                                                                                    \
    template <>                                                                                                        \
    struct MscSingleInstanceName<T> {                                                                                  \
        static constexpr const char* value = #T;                                                                       \
    }

namespace MscSingleInstanceExceptions {

class EX_InstanceExists : public EX_Base {
public:
    explicit EX_InstanceExists(const std::string& className)
        : EX_Base("MscSingleInstanceExceptions::EX_InstanceExists"), className_(className)
    {
        GetStream() << "it is not allowed that more than one instance of the class " << className << " exists";
    }
    const std::string& GetClassName() const { return className_; }

private:
    std::string className_;
};

class EX_InstanceNotExists : public EX_Base {
public:
    explicit EX_InstanceNotExists(const std::string& className)
        : EX_Base("MscSingleInstanceExceptions::EX_InstanceNotExists")
    {
        GetStream() << "from the class " << className << " currently no instance exists";
    }
};

class EX_InstanceIsInUse : public EX_Base {
public:
    explicit EX_InstanceIsInUse(const std::string& className)
        : EX_Base("MscSingleInstanceExceptions::EX_InstanceIsInUse")
    {
        GetStream() << "the instance of the class " << className << " currently is in use";
    }
};

class EX_InstanceIsCurrentlyNotInUse : public EX_Base {
public:
    explicit EX_InstanceIsCurrentlyNotInUse(const std::string& className)
        : EX_Base("MscSingleInstanceExceptions::EX_InstanceIsCurrentlyNotInUse")
    {
        GetStream() << "the instance of the class " << className << " currently is not in use";
    }
};

} // namespace MscSingleInstanceExceptions

// Registry of the one live instance of T. T's constructor creates the holder with itself,
// T's destructor deletes it; code reaches T through a scoped User handle.
template <class T>
class MscSingleInstance : public MscBase {
public:
    class User : public MscBase {
    public:
        // Checks nothing: derived-class handles are built from a base instance this way.
        explicit User(T* instance) : instance_(instance) { useCount_.fetch_add(1); }
        User(const User&) = delete;
        User& operator=(const User&) = delete;
        ~User() noexcept(false) override
        {
            int count = useCount_.load();
            while (count > 0 && !useCount_.compare_exchange_weak(count, count - 1)) {}
            if (count <= 0 && MscMayThrowFromDestructor())
                throw MscSingleInstanceExceptions::EX_InstanceIsCurrentlyNotInUse(Name());
        }

        T* GetInstance() const { return instance_; }
        T* operator->() const { return instance_; }

    private:
        friend class MscSingleInstance;
        struct Counted {};
        // For GetUser, which counts the handle before it looks at the slot.
        User(T* instance, Counted) : instance_(instance) {}

        T* instance_;
    };

    explicit MscSingleInstance(T* instance) : instance_(instance)
    {
        T* expected = nullptr;
        if (!slot_.compare_exchange_strong(expected, instance))
            throw MscSingleInstanceExceptions::EX_InstanceExists(Name());
    }

    ~MscSingleInstance() noexcept(false) override
    {
        Withdraw();
        if (useCount_.load() != 0 && MscMayThrowFromDestructor())
            throw MscSingleInstanceExceptions::EX_InstanceIsInUse(Name());
    }

    // Takes the instance out of the registry ahead of its end: no handle is made from then on, and once
    // UseCount is 0 nobody holds one.
    void Withdraw()
    {
        T* self = instance_;
        slot_.compare_exchange_strong(self, nullptr);
    }

    static User GetUser()
    {
        // Counted before the slot is read: whoever withdraws the instance and then sees no handle in use knows
        // that no handle to it can still be made.
        useCount_.fetch_add(1);
        T* instance = slot_.load();
        if (!instance) {
            useCount_.fetch_sub(1);
            throw MscSingleInstanceExceptions::EX_InstanceNotExists(Name());
        }
        return User(instance, typename User::Counted{});
    }

    static bool InstanceExists() { return slot_.load() != nullptr; }
    static T* InstancePointer() { return slot_.load(); }
    static int32_t UseCount() { return useCount_.load(); }

    static std::string Name() { return MscSingleInstanceName<T>::value; }

private:
    T* instance_;
    static inline std::atomic<T*> slot_{nullptr};
    static inline std::atomic<int32_t> useCount_{0};
};
