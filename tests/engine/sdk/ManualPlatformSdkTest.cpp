/*
 * Checks an SDK that answers nothing by itself: it records each call and keeps the callback until
 * the test completes it by hand. Waiting requests are kept by kind, so the test decides the order
 * between kinds, while within one kind the oldest goes first.
 */
#include "EngineTest.hpp"
#include "engine/sdk/ManualPlatformSdk.hpp"

using namespace engine;

namespace {

using ManualPlatformSdkTest = EngineTest;

TEST_F(ManualPlatformSdkTest, RecordsCallsAndAnswersEachKindOldestFirstWhenTold) {
    ManualPlatformSdk sdk;
    sdk.Initialize({"client-1", "secret-token", 1}, {true, false});
    std::vector<std::string> order;
    // This callback reads the account unchecked, so the first completion has to carry one.
    sdk.GetCurrentAccount([&](const AccountResult& r) { order.push_back("account " + r.account->unionId); });
    sdk.Login({"basic_info"}, [&](const LoginResult& r) { order.push_back("login " + std::to_string(int(r.status))); });
    sdk.GetCurrentAccount([&](const AccountResult& r) { order.push_back(r.account ? "account" : "no account"); });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(sdk.pending("GetCurrentAccount"), 2);

    EXPECT_TRUE(sdk.CompleteCurrentAccount({PlatformAccount{"first", ""}, std::nullopt}));
    EXPECT_TRUE(sdk.CompleteLogin({LoginStatus::Cancelled, {}, {-2, "cancelled"}}));
    EXPECT_TRUE(sdk.CompleteCurrentAccount({}));
    // Both account requests are used up, so there is nothing left to answer and the call says so.
    EXPECT_FALSE(sdk.CompleteCurrentAccount({}));
    EXPECT_EQ(order, (std::vector<std::string>{"account first", "login 1", "no account"}));

    EXPECT_EQ(sdk.Last("Login")->args, (std::vector<std::string>{"basic_info"}));
    // The options keep the token for the test to read, but it must not show up in the recorded
    // arguments.
    EXPECT_EQ(sdk.options().clientToken, "secret-token");
    for (const auto& call : sdk.calls())
        for (const auto& arg : call.args) EXPECT_EQ(arg.find("secret-token"), std::string::npos);

    EXPECT_FALSE(sdk.SendCompliance(500));  // nothing registered yet
    std::vector<int> codes;
    sdk.RegisterComplianceCallback([&](int code, const std::string&) { codes.push_back(code); });
    EXPECT_TRUE(sdk.SendCompliance(1100, "age"));
    EXPECT_EQ(codes, (std::vector<int>{1100}));

    sdk.SubmitScores({{"scavenge", 10}, {"strike", 2}}, {});
    // Board and score pairs are flattened into one list, with the numbers as text.
    EXPECT_EQ(sdk.Last("SubmitScores")->args, (std::vector<std::string>{"scavenge", "10", "strike", "2"}));
    EXPECT_TRUE(sdk.CompleteSubmit({}));  // a call made without a callback is answered quietly
}

}  // namespace
