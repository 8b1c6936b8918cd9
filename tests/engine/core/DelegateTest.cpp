// Delegates compare equal by bound object and member function, as listener removal needs.
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"

using engine::Delegate;

namespace {

// Checks when two delegates count as equal, for the three things they can hold: a method bound to
// an object, a callable and a plain function. The tests also call delegates and check a counter,
// so equality is not tested on delegates that do nothing.
struct Listener {
    int calls = 0;
    void OnA(int) { ++calls; }
    void OnB(int) { ++calls; }
};

TEST(DelegateTest, EqualityIsByObjectAndMethod) {
    Listener x, y;
    Delegate<void(int)> a1(&x, &Listener::OnA), a2(&x, &Listener::OnA);
    Delegate<void(int)> b(&x, &Listener::OnB), other(&y, &Listener::OnA);
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 == b);
    EXPECT_FALSE(a1 == other);
    a2(1);
    EXPECT_EQ(x.calls, 1);
}

TEST(DelegateTest, CallablesEqualOnlyTheirCopies) {
    int n = 0;
    Delegate<void(int)> f([&n](int v) { n += v; });
    Delegate<void(int)> copy = f;
    Delegate<void(int)> g([&n](int v) { n += v; });
    EXPECT_TRUE(f == copy);
    // The two lambdas read alike, but each lambda expression has its own type.
    EXPECT_FALSE(f == g);
    copy(2);
    EXPECT_EQ(n, 2);
}

int plainCalls = 0;
void PlainA(int v) {
    plainCalls += v;
}
// Subtracts where PlainA adds, so a call to the wrong function would give -3, not 3.
void PlainB(int v) {
    plainCalls -= v;
}

TEST(DelegateTest, PlainFunctionsEqualByFunction) {
    Delegate<void(int)> a1(&PlainA), a2(PlainA), b(&PlainB);
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 == b);
    EXPECT_FALSE(a1 == Delegate<void(int)>([](int) {}));
    a2(3);
    EXPECT_EQ(plainCalls, 3);
    // A null function pointer makes an empty delegate, which tests false.
    EXPECT_FALSE(static_cast<bool>(Delegate<void(int)>(static_cast<void (*)(int)>(nullptr))));
}

}  // namespace
