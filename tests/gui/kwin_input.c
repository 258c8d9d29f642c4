/* Input for the calculator's KWin test, as a user's mouse and keyboard give
 * it: KWin's virtual backend has no input devices of its own, and a window
 * that never had input gets no serial to ask the compositor anything with.
 * Sends it through KWin's fake input protocol, so it reaches the programs
 * as real input does.
 * Usage: kwin_input click X Y   (left click at X, Y on the screen)
 *        kwin_input key CODE... (each Linux key code pressed and released)
 *        kwin_input chord CODE... (all held down in turn, then released, as Alt+O) */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* input;

static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {on_global, on_global_remove};

/* Each step reaches KWin, and is some time apart from the next, as a hand's are. */
static void settle(struct wl_display* display) {
    const struct timespec pause = {0, 40 * 1000 * 1000};
    wl_display_roundtrip(display);
    nanosleep(&pause, NULL);
}

static void key(struct wl_display* display, uint32_t code, uint32_t state) {
    org_kde_kwin_fake_input_keyboard_key(input, code, state);
    settle(display);
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: kwin_input click X Y | key CODE... | chord CODE...\n");
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "kwin_input: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (input == NULL) {
        fprintf(stderr, "kwin_input: the compositor offers no fake input (version 4)\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(input, "sorbel tests", "input as a user gives it");
    if (strcmp(argv[1], "click") == 0 && argc == 4) {
        org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_double(atof(argv[2])),
                                                        wl_fixed_from_double(atof(argv[3])));
        settle(display);
        org_kde_kwin_fake_input_button(input, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
        settle(display);
        org_kde_kwin_fake_input_button(input, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        settle(display);
    } else if (strcmp(argv[1], "key") == 0) {
        for (int i = 2; i < argc; ++i) {
            key(display, (uint32_t)atoi(argv[i]), WL_KEYBOARD_KEY_STATE_PRESSED);
            key(display, (uint32_t)atoi(argv[i]), WL_KEYBOARD_KEY_STATE_RELEASED);
        }
    } else if (strcmp(argv[1], "chord") == 0) {
        for (int i = 2; i < argc; ++i) key(display, (uint32_t)atoi(argv[i]), WL_KEYBOARD_KEY_STATE_PRESSED);
        for (int i = argc - 1; i >= 2; --i) key(display, (uint32_t)atoi(argv[i]), WL_KEYBOARD_KEY_STATE_RELEASED);
    } else {
        fprintf(stderr, "kwin_input: unknown command %s\n", argv[1]);
        return 2;
    }
    /* Disconnecting is all the goodbye either version of the protocol needs. */
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
