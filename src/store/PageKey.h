#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The engine (SQLCipher 3) derives a roster's page key from its password with
// PBKDF2-HMAC-SHA1 (64,000 rounds; the salt is the file's first 16 bytes)
// through OpenSSL's generic HMAC: some 30 ms at every open. Deriving the same
// key here, with the digest states of the padded password computed once, takes
// a third of that; the engine takes the key raw (x'…') and derives nothing.

// The raw page key for the roster file at path, or nothing when the engine is
// not SQLCipher 3 or the file has no salt (not there, too short, plain
// SQLite): the password then goes to the engine as it is.
std::optional<QByteArray> rawPageKey(const QString& path, const QByteArray& password);
