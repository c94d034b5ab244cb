#include "shell/session_bus.h"

#include <dbus/dbus.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace sc {

namespace {

// A working bus answers its first call at once; one that has not after this long is not working.
constexpr int probeTimeoutMs = 1500;

// What the bus library itself would use, short of starting a bus of its own.
std::string sessionBusAddress()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string path = std::string(runtime) + "/bus";
        struct stat st {};
        if (stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
            return "unix:path=" + path;
    }
    return {};
}

// Connects and says Hello, as every client must before anything else, waiting a bounded time.
// The library's own blocking call waits without limit while the bus has not authenticated us,
// so the connection is driven here against a deadline instead.
bool answers(const std::string& address)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(probeTimeoutMs);
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    dbus_error_free(&error);
    if (!connection)
        return false;
    bool ok = false;
    DBusMessage* hello = dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello");
    DBusPendingCall* pending = nullptr;
    if (hello && dbus_connection_send_with_reply(connection, hello, &pending, probeTimeoutMs) && pending) {
        while (!dbus_pending_call_get_completed(pending)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || !dbus_connection_read_write_dispatch(connection, int(left)))
                break;
        }
        if (DBusMessage* reply = dbus_pending_call_get_completed(pending) ? dbus_pending_call_steal_reply(pending) : nullptr) {
            ok = dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
            dbus_message_unref(reply);
        }
        dbus_pending_call_unref(pending);
    }
    if (hello)
        dbus_message_unref(hello);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return ok;
}

} // namespace

void avoidUnusableSessionBus()
{
    const std::string address = sessionBusAddress();
    if (!address.empty() && answers(address))
        return;
    // An address of no known kind: every connection attempt fails at once, and none starts a bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace sc
