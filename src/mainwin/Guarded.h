#pragma once

#include <functional>

class Dialogs;
class QWidget;

// Runs an event handler; a failed statement (DbError) is reported in a message
// box and the program goes on. The handler's Transaction has rolled back by then.
void runGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler);

// Wraps a handler for connect().
template <class Handler>
auto guarded(Dialogs& dialogs, QWidget* parent, Handler handler)
{
    return [&dialogs, parent, handler] { runGuarded(dialogs, parent, handler); };
}
