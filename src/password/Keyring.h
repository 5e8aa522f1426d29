#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The desktop's keyring (the Secret Service, through QtKeychain): a roster's
// password remembered on this computer, under the roster file's real path. Each
// call waits for the keyring's answer. Nothing is ever stored anywhere else.
namespace keyring {

// A keyring answers on this desktop.
bool available();
std::optional<QByteArray> read(const QString& rosterPath);
// False when the keyring did not take it.
bool remember(const QString& rosterPath, const QByteArray& password);
void forget(const QString& rosterPath);

} // namespace keyring
