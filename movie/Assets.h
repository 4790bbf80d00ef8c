#pragma once
// Assets embedded in the executable: drawings, pictures, sounds and fonts, found by key.
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct Entry {
    const char* key;
    const unsigned char* data;
    std::size_t size;
};

// The table of embedded assets, written by the build (tools/embedgen).
std::span<const Entry> embeddedEntries();

// Adds entries at run time (tests and benchmarks make small assets of their own this way).
struct Registration {
    Registration(const Entry* entries, std::size_t count);
};

class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The bytes stored under `key`, or an empty span when there is no such asset.
std::span<const unsigned char> find(std::string_view key);

// The bytes stored under `key`; throws AssetError naming the key when it is missing.
std::span<const unsigned char> get(std::string_view key);

// Every key registered, sorted; for diagnostics and tests.
std::vector<std::string> keys();

}  // namespace assets
