#pragma once
// Md5: MD5 digests through OpenSSL's EVP interface, one reusable context per owner.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct evp_md_ctx_st;
struct evp_md_st;

namespace game {

class Md5 final {
public:
    static constexpr std::size_t HexLength = 32;
    using Digest = std::array<std::uint8_t, 16>;
    using Hex = std::array<char, HexLength>;

    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    Digest Compute(std::string_view bytes);
    // The digest as 32 lower-case hexadecimal digits, without touching the heap.
    Hex ComputeHex(std::string_view bytes);
    std::string ComputeHexString(std::string_view bytes);

private:
    evp_md_ctx_st* _context;
    evp_md_st* _md;  // fetched once: fetching per digest is a large part of EVP's cost
};

}  // namespace game
