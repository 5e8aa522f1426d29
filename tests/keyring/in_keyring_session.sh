#!/bin/sh
# Runs a test program inside a D-Bus session of its own with a keyring daemon
# (the Secret Service) unlocked for it, in a home folder of its own.
set -e
HOME=$(mktemp -d)
export HOME
echo rostera-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
exec "$@"
