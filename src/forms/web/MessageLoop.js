// The page's side of the message loop: the events a test's program has
// yet to handle, the loop's end once the event under way is done, and the
// input gate's state.

mergeInto(LibraryManager.library, {
    // The next queued event's kind (0: none), its numbers into numbers.
    zorbix_next_queued_event: function (numbers) {
        const event = window.Zorbix.queue.shift();
        if (!event) return 0;
        event[1].forEach((value, i) => {
            HEAP32[(numbers >> 2) + i] = value;
        });
        return ["zorbix_focus_left", "zorbix_clicked", "zorbix_close", "zorbix_loop_ended"].indexOf(event[0]) + 1;
    },

    // Not emscripten_async_call: that brings the runtime's whole browser library.
    zorbix_call_loop_ended_later: function () {
        setTimeout(() => window.Zorbix.call("zorbix_loop_ended", []), 0);
    },

    zorbix_set_blocked: function (blocked) {
        window.Zorbix.blocked = !!blocked;
    },

    // Returns what it was.
    zorbix_set_busy: function (busy) {
        const was = window.Zorbix.busy;
        window.Zorbix.busy = !!busy;
        return was;
    },

    // Only a press still held has a click to come.
    zorbix_drop_next_click_on_press_target: function () {
        const Z = window.Zorbix;
        Z.dropClickOn = Z.held ? Z.pressTarget || null : null;
    },
});
