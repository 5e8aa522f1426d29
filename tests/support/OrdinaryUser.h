#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

// File permissions as an ordinary user meets them: a root test run checks them
// as "nobody" (the file system user only), others as themselves.
class OrdinaryUser {
public:
    OrdinaryUser() : root(geteuid() == 0)
    {
        if (root) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~OrdinaryUser()
    {
        if (root) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    // Whether permissions hold for this process (a root without the right to change its file user: no).
    static bool canCheckPermissions()
    {
        if (geteuid() != 0)
            return true;
        const int before = setfsuid(65534);
        const bool changed = setfsuid(before) == 65534;
        return changed;
    }

private:
    bool root;
};

