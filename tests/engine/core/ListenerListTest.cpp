// The one rule for changes made to a listener list by the listeners it is calling, in both orders.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"

using engine::ListenerOrder;

namespace {

// Three listeners "a", "b", "c" are added in that order; "b" changes the list during its first
// call. "before" and "after" name b's neighbours in the order of the list under test.
template <ListenerOrder Order>
struct Fixture {
    using List = engine::ListenerList<void(), Order>;
    List list;
    std::vector<std::string> calls;
    typename List::Id a = 0, b = 0, c = 0;
    bool acted = false;

    typename List::Id Named(const std::string& name, std::function<void()> act = {}) {
        return list.Add([this, name, act] {
            calls.push_back(name);
            if (act && !acted) {
                acted = true;
                act();
            }
        });
    }
    typename List::Id Before() const { return Order == ListenerOrder::OldestFirst ? a : c; }
    typename List::Id After() const { return Order == ListenerOrder::OldestFirst ? c : a; }
};

enum class Change { AddOne, RemoveSelf, RemoveLater, RemoveEarlier, Clear, DispatchAgain };

struct Case {
    const char* name;
    Change change;
    // Calls of the first and the second dispatch, per order.
    const char* oldestFirst[2];
    const char* newestFirst[2];
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

template <ListenerOrder Order>
std::vector<std::string> DispatchTwice(Change change) {
    Fixture<Order> f;
    std::function<void()> act;
    switch (change) {
        case Change::AddOne:
            act = [&] { f.Named("d"); };
            break;
        case Change::RemoveSelf:
            act = [&] { f.list.Remove(f.b); };
            break;
        case Change::RemoveLater:
            act = [&] { f.list.Remove(f.After()); };
            break;
        case Change::RemoveEarlier:
            act = [&] { f.list.Remove(f.Before()); };
            break;
        case Change::Clear:
            act = [&] { f.list.Clear(); };
            break;
        case Change::DispatchAgain:
            act = [&] { f.list.Dispatch(); };
            break;
    }
    f.a = f.Named("a");
    f.b = f.Named("b", act);
    f.c = f.Named("c");
    std::vector<std::string> result;
    for (int round = 0; round < 2; ++round) {
        f.calls.clear();
        f.list.Dispatch();
        std::string joined;
        for (const auto& call : f.calls) joined += call;
        result.push_back(joined);
    }
    return result;
}

class ListenerListRuleTest : public ::testing::TestWithParam<Case> {};

TEST_P(ListenerListRuleTest, ChangesDuringADispatchFollowOneRule) {
    const Case& c = GetParam();
    EXPECT_EQ(DispatchTwice<ListenerOrder::OldestFirst>(c.change),
              (std::vector<std::string>{c.oldestFirst[0], c.oldestFirst[1]}))
        << "oldest first";
    EXPECT_EQ(DispatchTwice<ListenerOrder::NewestFirst>(c.change),
              (std::vector<std::string>{c.newestFirst[0], c.newestFirst[1]}))
        << "newest first";
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ListenerListRuleTest,
    ::testing::Values(
        // An added listener waits for the next dispatch, where it takes its place in the order.
        Case{"AddDuring", Change::AddOne, {"abc", "abcd"}, {"cba", "dcba"}},
        Case{"RemoveSelf", Change::RemoveSelf, {"abc", "ac"}, {"cba", "ca"}},
        // The one not called yet is skipped at once.
        Case{"RemoveLater", Change::RemoveLater, {"ab", "ab"}, {"cb", "cb"}},
        // Removing one already called neither repeats nor skips anyone.
        Case{"RemoveEarlier", Change::RemoveEarlier, {"abc", "bc"}, {"cba", "ba"}},
        Case{"ClearDuring", Change::Clear, {"ab", ""}, {"cb", ""}},
        // The inner dispatch runs in full inside b's call, then the outer one goes on.
        Case{"Reentrant", Change::DispatchAgain, {"ababcc", "abc"}, {"cbcbaa", "cba"}}),
    [](const auto& test) { return std::string(test.param.name); });

struct Probe {
    int calls = 0;
    void Call() { ++calls; }
};

TEST(ListenerListTest, RemovalByListenerTakesTheOldestOrEveryEqualOne) {
    engine::ListenerList<void()> list;
    Probe p;
    list.Add(engine::Bind(&p, &Probe::Call));
    list.Add(engine::Bind(&p, &Probe::Call));
    list.Add(engine::Bind(&p, &Probe::Call));
    list.Dispatch();
    EXPECT_EQ(p.calls, 3) << "an equal listener added three times is called three times";
    EXPECT_TRUE(list.Remove(engine::Bind(&p, &Probe::Call)));
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.RemoveAll(engine::Bind(&p, &Probe::Call)), 2u);
    EXPECT_FALSE(list.Contains(engine::Bind(&p, &Probe::Call)));
    EXPECT_FALSE(list.Remove(engine::Bind(&p, &Probe::Call)));
    EXPECT_FALSE(list.Remove(engine::ListenerList<void()>::Id{0}));
}

TEST(ListenerListTest, AThrowingListenerEndsTheDispatchAndLeavesTheListUsable) {
    engine::ListenerList<void(int), ListenerOrder::NewestFirst> list;
    std::vector<int> seen;
    list.Add([&](int v) { seen.push_back(v); });
    const auto thrower = list.Add([](int) { throw std::runtime_error("boom"); });
    EXPECT_THROW(list.Dispatch(1), std::runtime_error);
    EXPECT_TRUE(seen.empty());
    // The dispatch is over: a removal now drops the entry at once.
    EXPECT_TRUE(list.Remove(thrower));
    list.Dispatch(2);
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_EQ(list.Count(), 1u);
}

}  // namespace
