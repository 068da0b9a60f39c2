/*
 * Takes a process's windows off the screen by unmapping them directly, without asking a window
 * manager. It walks the window tree from the root, knows a window by the process id in its
 * _NET_WM_PID property, and returns how many it hid, with error set when there were none.
 */
#include "Minimise.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <functional>

namespace {

bool BelongsTo(Display* display, Window window, Atom pidAtom, pid_t pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                                         &after, &data) == Success;
    // Xlib hands back 32-bit properties as an array of unsigned long, whatever the size of long,
    // so the value is read as one.
    bool match = read && data && format == 32 && count == 1 &&
                 *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
    if (data) {
        XFree(data);
    }
    return match;
}

} // namespace

int MinimiseWindowsOf(pid_t pid, std::string& error) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        error = "can't reach the display";
        return 0;
    }
    // True asks only for an atom that exists already; None means that no window can carry the
    // property, so nothing will match.
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    int found = 0;
    // A window manager would have put a frame around each window, so the search goes below the top level too.
    std::function<void(Window, int)> search = [&](Window parent, int depth) {
        Window root = 0, above = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, parent, &root, &above, &children, &count)) {
            return;
        }
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            // Windows that can't be seen are skipped with all they hold.
            if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) {
                continue;
            }
            if (pidAtom != None && BelongsTo(display, children[i], pidAtom, pid)) {
                XUnmapWindow(display, children[i]);
                ++found;
            } else if (depth < 2) {
                // The root's children are depth 0, so the search reaches three levels down. A
                // window that matches isn't searched further.
                search(children[i], depth + 1);
            }
        }
        if (children) {
            XFree(children);
        }
    };
    search(DefaultRootWindow(display), 0);
    // Waits until the server has handled the unmaps, so they are done when the caller goes on.
    XSync(display, False);
    XCloseDisplay(display);
    if (!found) {
        error = "no window of process " + std::to_string(pid) + " is on the screen";
    }
    return found;
}
