#pragma once
// A dictionary that enumerates in insertion order (saved catalogues and lists built from a
// dictionary depend on that order). Lookup is hashed; Remove is linear in the size.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    std::size_t size() const { return entries_.size(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }
    bool contains(const K& key) const { return ContainsKey(key); }

    /// Adds a new key at the end; false (and no change) when the key is already present.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    /// Sets the value; a new key goes to the end, an existing one keeps its place.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        Add(key, std::move(value));
    }
    /// The value for key, inserting a default-constructed one at the end when absent.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        Add(key, V{});
        return entries_.back().second;
    }
    /// Throws std::out_of_range for a missing key.
    const V& at(const K& key) const {
        if (const V* existing = Find(key)) return *existing;
        throw std::out_of_range("OrderedMap: key not present");
    }
    V& at(const K& key) {
        if (V* existing = Find(key)) return *existing;
        throw std::out_of_range("OrderedMap: key not present");
    }
    /// Pointer to the value, or null; valid until the next insertion or removal.
    V* Find(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool TryGetValue(const K& key, V& out) const {
        const V* existing = Find(key);
        if (existing == nullptr) return false;
        out = *existing;
        return true;
    }
    std::optional<V> Get(const K& key) const {
        const V* existing = Find(key);
        return existing == nullptr ? std::nullopt : std::optional<V>(*existing);
    }
    /// Removes the key; later entries keep their relative order. False when absent.
    bool Remove(const K& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t position = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const Entry& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(entries_.size());
        for (const Entry& entry : entries_) values.push_back(entry.second);
        return values;
    }

    /// Iteration in insertion order. Do not change a key through a mutable iterator.
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

}  // namespace engine
