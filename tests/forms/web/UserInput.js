// The test's side of the page: what the program asks its user (the test's
// runner) to do, and the error boxes seen while a test closes every box.

mergeInto(LibraryManager.library, {
    // Until the runner has done it; the page's events wait in the queue.
    zorbix_await_user: function (request) {
        return Asyncify.handleAsync(async () => {
            const Z = window.Zorbix;
            Z.queueing = true;
            await Z.ask(JSON.parse(UTF8ToString(request)));
        });
    },

    // whileUp: what the user does while each box is up, the key that closes it last.
    zorbix_set_close_boxes: function (close, whileUp) {
        const Z = window.Zorbix;
        Z.closeBoxes = !!close;
        Z.whileBoxUp = close ? JSON.parse(UTF8ToString(whileUp)) : [];
        Z.seenBoxes = [];
    },

    // The next box seen and closed, as JSON, or an empty text.
    zorbix_next_seen_box: function () {
        const box = window.Zorbix.seenBoxes.shift();
        return allocateUTF8(box ? JSON.stringify(box) : "");
    },
});
