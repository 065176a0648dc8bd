/*
 * Takes one OrderedMap through adding, overwriting, removing and clearing, and checks that its
 * order and its lookups still agree after the changes. KeysInOrder reads the order through the
 * map's iterators, while Keys and Values are compared directly later on. Each step builds on the
 * map left by the one before, so the order of the statements matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/OrderedMap.h"

using engine::OrderedMap;

namespace {

template <typename K, typename V>
std::vector<K> KeysInOrder(const OrderedMap<K, V>& map) {
    std::vector<K> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace

TEST(OrderedMap, EnumeratesInInsertionOrderThroughChanges) {
    OrderedMap<std::string, int> map;
    EXPECT_TRUE(map.Add("zebra", 1));
    EXPECT_TRUE(map.Add("apple", 2));
    map["mango"] = 3;
    EXPECT_FALSE(map.Add("zebra", 9));  // no overwrite
    map.Set("apple", 20);               // keeps its place
    EXPECT_EQ(KeysInOrder(map), (std::vector<std::string>{"zebra", "apple", "mango"}));
    EXPECT_EQ(map.at("zebra"), 1);
    EXPECT_EQ(map.at("apple"), 20);

    EXPECT_TRUE(map.Remove("zebra"));
    EXPECT_FALSE(map.Remove("zebra"));
    // A new key goes to the end: with zebra gone, apple and mango move up and kiwi follows them,
    // so the values read 20, 3, 4.
    map.Set("kiwi", 4);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"apple", "mango", "kiwi"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{20, 3, 4}));
    // Lookups still find every entry after the removal shifted positions.
    EXPECT_EQ(*map.Find("kiwi"), 4);
    EXPECT_EQ(*map.Find("mango"), 3);
    int out = 0;
    EXPECT_TRUE(map.TryGetValue("apple", out));
    EXPECT_EQ(out, 20);
    // Each lookup reports a missing key in its own way: TryGetValue returns false, Get an empty
    // optional, and at throws.
    EXPECT_FALSE(map.TryGetValue("zebra", out));
    EXPECT_EQ(map.Get("zebra"), std::nullopt);
    EXPECT_THROW(map.at("zebra"), std::out_of_range);
    EXPECT_EQ(map.Count(), 3);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.ContainsKey("apple"));
}
