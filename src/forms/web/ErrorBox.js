// The error box: a modal dialog of the page with a stop sign and one OK
// button, awaited by the program; the focus afterwards where the user moved it.
// It is a dialog named by its caption, and its button is named by the
// message and its own text: a screen reader shows the button's name on
// braille with the focus, and never a description. As an alert dialog,
// Chromium announced it once more as an alert, its caption and message run
// together.
// It is shown as a non-modal dialog made modal by the page itself (the
// library's gate holds all input outside it, its OK keeps the focus) and by
// aria-modal: showModal() takes the page behind it out of the accessibility
// tree and puts it back afterwards, and with that Orca in Firefox lost the
// box's caption and message, and Chromium announced the panel again as new.

mergeInto(LibraryManager.library, {
    zorbix_await_error_box: function (captionText, messageText) {
        return Asyncify.handleAsync(async () => {
            const Z = window.Zorbix;
            const returnTo = Z.focusTarget || document.activeElement;
            const caption = UTF8ToString(captionText);
            const dialog = document.createElement("dialog");
            dialog.className = "zorbix-error";
            dialog.setAttribute("role", "dialog");
            // Named by its title bar, which is no banner of the page.
            const header = document.createElement("header");
            header.id = "zorbix-error-caption";
            header.textContent = caption;
            header.setAttribute("role", "none");
            dialog.setAttribute("aria-labelledby", header.id);
            const body = document.createElement("div");
            const stop = document.createElementNS("http://www.w3.org/2000/svg", "svg");
            stop.setAttribute("viewBox", "0 0 32 32");
            stop.setAttribute("width", "32");
            stop.setAttribute("height", "32");
            stop.setAttribute("role", "img");
            stop.setAttribute("aria-label", "Fehler");
            stop.innerHTML =
                "<circle cx='16' cy='16' r='15' fill='#c42b1c'/>" +
                "<path d='M10 10l12 12M22 10L10 22' stroke='#fff' stroke-width='3' stroke-linecap='round'/>";
            const text = document.createElement("p");
            text.textContent = UTF8ToString(messageText);
            dialog.setAttribute("aria-modal", "true");
            // Closed, it gives the focus back in the same step: its close
            // event comes only in a later task, and a key already waiting
            // would land on the hidden OK.
            let closed;
            const closeAndReturn = () => {
                if (!dialog.open) return;
                dialog.close();
                if (returnTo && returnTo.isConnected) returnTo.focus();
                closed();
            };
            // Its one button keeps the focus; Escape closes it, as a modal
            // dialog's would.
            dialog.addEventListener("keydown", (event) => {
                if (event.key === "Tab") event.preventDefault();
                if (event.key === "Escape") {
                    event.preventDefault();
                    closeAndReturn();
                }
            });
            body.append(stop, text);
            const footer = document.createElement("footer");
            footer.setAttribute("role", "none");
            const ok = document.createElement("button");
            ok.type = "button";
            ok.textContent = "OK";
            // A name of its own, not a label: a screen reader says the
            // labels it finds besides a name that has more words.
            ok.setAttribute("aria-label", text.textContent + " " + ok.textContent);
            ok.addEventListener("click", closeAndReturn);
            // While it is up, its button keeps the focus whatever is clicked.
            dialog.addEventListener("mousedown", (event) => {
                if (event.target !== ok) event.preventDefault();
            });
            footer.append(ok);
            dialog.append(header, body, footer);
            document.body.appendChild(dialog);
            Z.dialog = dialog;
            await new Promise((resolve) => {
                closed = resolve;
                dialog.show();
                ok.focus();
                // A test that closes every box: it sees it, its user does
                // what the test asks, the key that closes it last.
                if (Z.closeBoxes) {
                    const frame = dialog.getBoundingClientRect();
                    Z.seenBoxes.push({
                        caption: caption,
                        text: text.textContent,
                        stop: true,
                        buttons: ["OK"],
                        width: Math.round(frame.width),
                        workArea: document.documentElement.clientWidth,
                    });
                    for (const request of Z.whileBoxUp)
                        Z.requests.push({ request: request, resolve: () => {} });
                }
            });
            dialog.remove();
            Z.dialog = null;
        });
    },

    zorbix_box_text_width: function (text) {
        return Math.ceil(window.Zorbix.measure('12px "Liberation Sans", Arimo, Arial, sans-serif', UTF8ToString(text)).width);
    },

    zorbix_page_width: function () {
        return document.documentElement.clientWidth;
    },
});
