/*
 * Stores pairs in a vector and finds a key by scanning from the front, so a lookup takes time in
 * proportion to the size. Additions search first, which keeps keys unique. An addition or erasure
 * can invalidate iterators and references taken earlier.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// A small map that keeps its entries in the order they were added.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    // The key is writable through this iterator; changing it to one that is already present would
    // hide the later entry from lookups.
    auto find(const Key& key) { return std::ranges::find(entries_, key, &Entry::first); }
    auto find(const Key& key) const { return std::ranges::find(entries_, key, &Entry::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("OrderedMap::at");
        return found->second;
    }
    // A missing key is added with an empty Value{}, so even a read can grow the map; at throws
    // instead.
    Value& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : entries_.emplace_back(key, Value{}).second;
    }
    // False, and nothing changes, when the key is there already.
    bool emplace(const Key& key, Value value) {
        if (contains(key)) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool erase(const Key& key) {
        return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

private:
    std::vector<Entry> entries_;
};
