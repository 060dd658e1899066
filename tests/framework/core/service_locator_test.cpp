/*
 * Covers a registry that keeps one shared object per service name. The name comes from the
 * ServiceName constant that a class declares or inherits; Provide stores an object under it, and
 * Resolve finds the object by name and returns it only if it is of the requested type. Since names
 * are the keys, an interface and its implementation lead to the same entry, and so do unrelated
 * interfaces with equal names. ServiceNameCache remembers names that were found, and
 * ServiceLocator offers the registry through static calls.
 */
#include "framework/core/service_locator.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace brenvik {
namespace {

class IGreeter : public IService {
  public:
    static constexpr std::string_view ServiceName = "IGreeter";
};

// Two interfaces with the same simple name, told apart by their service names.
namespace outer {
class IAdsManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "BrenvikIAdsManager";
};
}  // namespace outer
class IAdsManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "IAdsManager";
};

// Has the same service name as IGreeter but no relation to it, so a lookup by name finds an object
// of the wrong type.
class IOtherNamedGreeter : public IService {
  public:
    static constexpr std::string_view ServiceName = "IGreeter";
};

// Inherits ServiceName from Interface, so Greeter is registered as "IGreeter" without naming
// itself. The public counter shows how often the registry called Destroy.
template <class Interface>
class CountingService : public Interface {
  public:
    explicit CountingService(bool ready = true) : _ready(ready) {}
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(_ready); }
    void Destroy() override { ++destroyed; }
    int destroyed = 0;

  private:
    bool _ready;
};

using Greeter = CountingService<IGreeter>;

// Implements IService only: it has no service name.
class Unnamed : public IService {
  public:
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}
};

// Returns the message for comparison, or a fixed text when nothing was thrown, so a missing
// failure shows up as a mismatch. Other exception types pass through and fail the test.
std::string FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

TEST(ServiceLocatorTest, ConcreteServiceIsFoundThroughItsInterfaceName) {
    ServiceLocatorImpl registry;
    auto greeter = std::make_shared<Greeter>();
    registry.Provide(greeter);
    EXPECT_EQ(registry.Resolve<IGreeter>(), greeter);
    EXPECT_EQ(registry.Resolve<Greeter>(), greeter);
}

TEST(ServiceLocatorTest, SecondServiceUnderTheSameNameDestroysTheFirstOnce) {
    ServiceLocatorImpl registry;
    auto first = std::make_shared<Greeter>();
    auto second = std::make_shared<Greeter>();
    registry.Provide(first);
    registry.Provide(second);
    registry.Provide(second);  // the same object again is no replacement
    // Replacing first destroyed it once; the third Provide must not destroy second, which is still
    // in use.
    EXPECT_EQ(first->destroyed, 1);
    EXPECT_EQ(second->destroyed, 0);
    EXPECT_EQ(registry.Resolve<IGreeter>(), second);
}

TEST(ServiceLocatorTest, GameAndFrameworkAdsManagersHaveDifferentNames) {
    ServiceLocatorImpl registry;
    registry.Provide(std::make_shared<CountingService<IAdsManager>>());
    EXPECT_NO_THROW(registry.Resolve<IAdsManager>());
    // Only "IAdsManager" is registered, so the name "BrenvikIAdsManager" finds nothing even though
    // both classes have the same simple name.
    EXPECT_EQ(FailureOf([&] { registry.Resolve<outer::IAdsManager>(); }),
              "Cannot find the requested service: BrenvikIAdsManager");
}

TEST(ServiceLocatorTest, ResolvingBeforeAnythingIsRegisteredFailsWithTheName) {
    ServiceLocatorImpl registry;
    EXPECT_EQ(FailureOf([&] { registry.Resolve<IGreeter>(); }),
              "Cannot find the requested service: IGreeter");
}

TEST(ServiceLocatorTest, RegisteredObjectOfAnotherTypeIsNotReturned) {
    ServiceLocatorImpl registry;
    registry.Provide(std::make_shared<Greeter>());
    // The name matches but the type does not, and this is reported just like a missing service.
    EXPECT_EQ(FailureOf([&] { registry.Resolve<IOtherNamedGreeter>(); }),
              "Cannot find the requested service: IGreeter");
}

TEST(ServiceLocatorTest, UnnamedClassFailsWithItsSimpleNameAndIsNeverCached) {
    ServiceLocatorImpl registry;
    const std::string expected = "The requested service is not registered: Unnamed";
    // Provide already fails here, because without a ServiceName there is no key to store the
    // object under.
    EXPECT_EQ(FailureOf([&] { registry.Provide(std::make_shared<Unnamed>()); }), expected);
    EXPECT_FALSE(registry.NameCache().Contains<Unnamed>());
    EXPECT_EQ(FailureOf([&] { registry.Resolve<Unnamed>(); }), expected);
    EXPECT_FALSE(registry.NameCache().Contains<Unnamed>());
}

TEST(ServiceNameCacheTest, SuccessfulLookupsAreCachedAndSimpleNamesDropOnlyOuterNamespaces) {
    ServiceNameCache cache;
    EXPECT_FALSE(cache.Contains<Greeter>());
    EXPECT_EQ(cache.GetServiceName<Greeter>(), "IGreeter");
    EXPECT_TRUE(cache.Contains<Greeter>());
    EXPECT_EQ(ServiceNameCache::SimpleName(typeid(outer::IAdsManager)), "IAdsManager");
    // The namespaces inside the template argument stay. The spelling of the unnamed namespace
    // depends on the toolchain.
    EXPECT_EQ(ServiceNameCache::SimpleName(typeid(CountingService<outer::IAdsManager>)),
              "CountingService<brenvik::(anonymous namespace)::outer::IAdsManager>");
}

TEST(ServiceLocatorTest, StaticFrontKeepsOneRegistryUntilReset) {
    // The registry behind the static calls outlives a single test, so it is reset first to drop
    // earlier services and again below.
    ServiceLocator::ResetForTests();
    auto greeter = std::make_shared<Greeter>();
    ServiceLocator::Provide(greeter);
    EXPECT_EQ(ServiceLocator::Resolve<IGreeter>(), greeter);
    ServiceLocator::ResetForTests();
    EXPECT_THROW(ServiceLocator::Resolve<IGreeter>(), std::runtime_error);
}

}  // namespace
}  // namespace brenvik
