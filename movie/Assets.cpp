/*
 * Keeps one key-sorted map of asset byte spans, filled from the embedded table on first use and
 * extended by Registration; find, get and keys read it.
 */
#include "movie/Assets.h"

#include <algorithm>
#include <map>

namespace assets {
namespace {
using Registry = std::map<std::string, std::span<const unsigned char>, std::less<>>;
Registry& registry() {
    static Registry r = [] {
        Registry out;
        for (const Entry& e : embeddedEntries()) out[e.key] = std::span<const unsigned char>(e.data, e.size);
        return out;
    }();
    return r;
}
}  // namespace

// Later entries replace any with the same key; the spans point at the caller's bytes, not copies.
Registration::Registration(const Entry* entries, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        registry()[entries[i].key] = std::span<const unsigned char>(entries[i].data, entries[i].size);
}

std::span<const unsigned char> find(std::string_view key) {
    // std::less<> allows lookup by string_view without building a string.
    auto it = registry().find(key);
    return it == registry().end() ? std::span<const unsigned char>{} : it->second;
}

std::span<const unsigned char> get(std::string_view key) {
    auto it = registry().find(key);
    if (it == registry().end()) throw AssetError("missing asset '" + std::string(key) + "'");
    return it->second;
}

std::vector<std::string> keys() {
    std::vector<std::string> out;
    // Sorted by map order.
    for (auto& [k, v] : registry()) out.push_back(k);
    return out;
}

}  // namespace assets
