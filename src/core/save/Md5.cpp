/*
 * Hashes bytes with an OpenSSL context and algorithm object acquired once and reused by each
 * Compute call, from which the hex forms are built; the shared context means one object must not
 * be used by two threads at once.
 */
#include "core/save/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace game {

Md5::Md5() : _context(EVP_MD_CTX_new()), _md(EVP_MD_fetch(nullptr, "MD5", nullptr)) {
    if (_context == nullptr || _md == nullptr) {
        // Both free functions accept null, so this releases whichever was obtained; the destructor
        // does not run after a throwing constructor.
        EVP_MD_CTX_free(_context);
        EVP_MD_free(_md);
        throw std::runtime_error("[Md5] OpenSSL offers no MD5 digest");
    }
}

Md5::~Md5() {
    EVP_MD_CTX_free(_context);
    EVP_MD_free(_md);
}

Md5::Digest Md5::Compute(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_DigestInit_ex2(_context, _md, nullptr) != 1 || EVP_DigestUpdate(_context, bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(_context, digest.data(), &length) != 1 || length != digest.size()) {
        throw std::runtime_error("[Md5] digest failed");
    }
    return digest;
}

Md5::Hex Md5::ComputeHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    Digest digest = Compute(bytes);
    Hex hex{};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // High nibble first: byte 0x3a becomes '3', then 'a'.
        hex[2 * i] = digits[digest[i] >> 4];
        hex[2 * i + 1] = digits[digest[i] & 0x0f];
    }
    return hex;
}

std::string Md5::ComputeHexString(std::string_view bytes) {
    Hex hex = ComputeHex(bytes);
    return std::string(hex.data(), hex.size());
}

}  // namespace game
