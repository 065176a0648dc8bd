/*
 * Checks that scheduled notifications stay listed in order until they are cancelled, and that the
 * opener accepts web addresses only.
 */
#include <gtest/gtest.h>

#include "engine/services/LoggedNotifications.h"
#include "engine/services/SdlUrlOpener.h"

namespace {

TEST(LoggedNotifications, KeepsScheduledUntilCancelled) {
    engine::LoggedNotifications notifications;
    notifications.Schedule(2 * 86400.0, "Come back!", "Play");
    notifications.Schedule(7 * 86400.0, "Miss me?", "Play");
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(notifications.Scheduled()[1].text, "Miss me?");
    EXPECT_EQ(notifications.Scheduled()[0].secondsFromNow, 172800.0);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST(SdlUrlOpener, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is compared without regard to case and must be http or https. That alone is not
    // enough: an address with no host, or with a line break inside, is refused too.
    for (const Case& c : {Case{"https://example.org/page?x=1", true}, Case{"HTTP://example.org", true},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"steam://run/1", false}, Case{"https://", false}, Case{"https://a\nb", false},
                          Case{"", false}}) {
        EXPECT_EQ(engine::SdlUrlOpener::IsAllowed(c.url), c.allowed) << c.url;
    }
    engine::SdlUrlOpener headless(true);
    EXPECT_TRUE(headless.Open("https://example.org"));
    EXPECT_FALSE(headless.Open("file:///tmp/x"));
    // Opened lists only the address that passed; the refused one returns false and leaves no
    // entry.
    EXPECT_EQ(headless.Opened(), (std::vector<std::string>{"https://example.org"}));
}

}  // namespace
