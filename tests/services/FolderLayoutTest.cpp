/*
 * Checks how the documents, config and shared folders follow from environment variables or from
 * one given root. The variables come from a reader passed in, so the results do not depend on the
 * machine running the tests.
 */
#include "engine/services/FolderLayout.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/services/TempFolder.h"

namespace {

// The map is moved into the lambda, so the reader owns its values and can outlive this call. An
// unset name gives nullopt but an empty value gives an empty string, which lets a case tell the
// two apart.
engine::EnvironmentReader FakeEnvironment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(std::string(name));
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

TEST(FolderLayout, ResolvesXdgFolders) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string documents, config, shared;
    };
    // Documents and shared both hang off the data folder, config off its own: /data gives
    // /data/brakkel and /data/brakkel-shared.
    const std::vector<Case> cases = {
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/brakkel", "/home/p/.config/brakkel",
         "/home/p/.local/share/brakkel-shared"},
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/cfg"}}, "/data/brakkel",
         "/cfg/brakkel", "/data/brakkel-shared"},
        // Relative or empty XDG values are ignored.
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "rel"}, {"XDG_CONFIG_HOME", ""}}, "/home/p/.local/share/brakkel",
         "/home/p/.config/brakkel", "/home/p/.local/share/brakkel-shared"},
    };
    for (const auto& c : cases) {
        const auto layout = engine::FolderLayout::Resolve(FakeEnvironment(c.env), std::nullopt);
        EXPECT_EQ(layout.Documents(), c.documents);
        EXPECT_EQ(layout.Config(), c.config);
        EXPECT_EQ(layout.Shared(), c.shared);
    }
}

TEST(FolderLayout, SaveDirHoldsEverythingAndIsCreated) {
    brakkel_test::TempFolder folder;
    const auto root = folder / "run";
    const auto layout =
        engine::FolderLayout::Resolve(FakeEnvironment({{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/data"}}), root);
    EXPECT_EQ(layout.Documents(), root);
    EXPECT_EQ(layout.Config(), root / "config");
    EXPECT_EQ(layout.Shared(), root / "shared");
    // The root does not exist yet either, so the parent must be created along with its two
    // children.
    ASSERT_TRUE(layout.CreateAll());
    EXPECT_TRUE(std::filesystem::is_directory(root / "config"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "shared"));
}

}  // namespace
