#include "store/PageKey.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

// SHA1_Transform: one compression from a kept state, which the digest interface lacks.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <QFile>
#include <array>
#include <cstring>
#include <future>

namespace {

constexpr int keyBytes = 32;  // AES-256
constexpr int saltBytes = 16;
constexpr int blockBytes = SHA_CBLOCK;
using Digest = std::array<unsigned char, SHA_DIGEST_LENGTH>;

// The engine's default rounds when it is SQLCipher 3 (whose derivation this
// is), else 0. Read once, from a connection in memory.
int engineRounds()
{
    static const int rounds = [] {
        const auto read = [](void* out, int, char** values, char**) {
            *static_cast<QByteArray*>(out) = values[0] ? values[0] : "";
            return 0;
        };
        sqlite3* memory = nullptr;
        sqlite3_open(":memory:", &memory);
        QByteArray version, defaultRounds;
        sqlite3_exec(memory, "PRAGMA cipher_version", read, &version, nullptr);
        sqlite3_exec(memory, "PRAGMA cipher_default_kdf_iter", read, &defaultRounds, nullptr);
        sqlite3_close(memory);
        return version.startsWith("3.") ? defaultRounds.toInt() : 0;
    }();
    return rounds;
}

void writeState(const SHA_CTX& state, unsigned char* out)
{
    const unsigned int words[] = {state.h0, state.h1, state.h2, state.h3, state.h4};
    for (int i = 0; i < 5; ++i) {
        out[4 * i] = static_cast<unsigned char>(words[i] >> 24);
        out[4 * i + 1] = static_cast<unsigned char>(words[i] >> 16);
        out[4 * i + 2] = static_cast<unsigned char>(words[i] >> 8);
        out[4 * i + 3] = static_cast<unsigned char>(words[i]);
    }
}

// HMAC-SHA1 with the password's inner and outer states computed once.
class Hmac {
public:
    explicit Hmac(const QByteArray& password)
    {
        std::array<unsigned char, blockBytes> key{};
        if (password.size() > blockBytes)
            SHA1(reinterpret_cast<const unsigned char*>(password.constData()), size_t(password.size()), key.data());
        else
            std::memcpy(key.data(), password.constData(), size_t(password.size()));
        inner = padded(key, 0x36);
        outer = padded(key, 0x5c);
    }

    // Over any message: the first round of a block.
    Digest of(const unsigned char* message, size_t size) const
    {
        Digest digest;
        SHA_CTX state = inner;
        SHA1_Update(&state, message, size);
        SHA1_Final(digest.data(), &state);
        state = outer;
        SHA1_Update(&state, digest.data(), digest.size());
        SHA1_Final(digest.data(), &state);
        return digest;
    }

    // Over a digest: the later rounds, one compression each way. The block
    // holds the message padded to its length (a padded key and 20 bytes).
    Digest ofDigest(const Digest& message) const
    {
        std::array<unsigned char, blockBytes> block{};
        std::memcpy(block.data(), message.data(), message.size());
        block[message.size()] = 0x80;
        constexpr int bits = (blockBytes + SHA_DIGEST_LENGTH) * 8;
        block[blockBytes - 2] = bits >> 8;
        block[blockBytes - 1] = bits & 0xff;
        SHA_CTX state = inner;
        SHA1_Transform(&state, block.data());
        writeState(state, block.data());
        state = outer;
        SHA1_Transform(&state, block.data());
        Digest digest;
        writeState(state, digest.data());
        return digest;
    }

private:
    static SHA_CTX padded(const std::array<unsigned char, blockBytes>& key, unsigned char pad)
    {
        std::array<unsigned char, blockBytes> block;
        for (int i = 0; i < blockBytes; ++i)
            block[i] = key[i] ^ pad;
        SHA_CTX state;
        SHA1_Init(&state);
        SHA1_Update(&state, block.data(), block.size());
        return state;
    }

    SHA_CTX inner;
    SHA_CTX outer;
};

// PBKDF2's block number n of the key.
Digest pbkdf2Block(const Hmac& hmac, const QByteArray& salt, int rounds, unsigned char n)
{
    QByteArray first = salt;
    first.append("\0\0\0", 3).append(char(n));
    Digest u = hmac.of(reinterpret_cast<const unsigned char*>(first.constData()), size_t(first.size()));
    Digest sum = u;
    for (int round = 1; round < rounds; ++round) {
        u = hmac.ofDigest(u);
        for (size_t i = 0; i < sum.size(); ++i)
            sum[i] ^= u[i];
    }
    return sum;
}

} // namespace

std::optional<QByteArray> rawPageKey(const QString& path, const QByteArray& password)
{
    const int rounds = engineRounds();
    QFile file(path);
    if (rounds <= 0 || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray salt = file.read(saltBytes);
    if (salt.size() < saltBytes || salt.startsWith("SQLite format 3"))
        return std::nullopt;
    // The key's two blocks are independent: the second is derived beside the first.
    static_assert(keyBytes > SHA_DIGEST_LENGTH && keyBytes <= 2 * SHA_DIGEST_LENGTH);
    const Hmac hmac(password);
    auto second = std::async(std::launch::async, [&] { return pbkdf2Block(hmac, salt, rounds, 2); });
    const Digest first = pbkdf2Block(hmac, salt, rounds, 1);
    QByteArray key(reinterpret_cast<const char*>(first.data()), qsizetype(first.size()));
    key.append(reinterpret_cast<const char*>(second.get().data()), keyBytes - SHA_DIGEST_LENGTH);
    return "x'" + key.toHex() + "'";
}
