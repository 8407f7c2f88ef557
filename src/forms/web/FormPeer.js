// A form's frame on the page: title bar with a close box, the client area
// for its controls, the window's own Tab order, its place on the page.

mergeInto(LibraryManager.library, {
    // Hidden until shown; returns its id, the client area's is the next.
    // The frame's measures are FrameMeasures.h's.
    zorbix_new_frame: function (captionText, left, top, width, height, colour, font, margin, titleHeight, border) {
        const Z = window.Zorbix;
        // The page's width before anything changes: the layout is still the
        // one just drawn, so reading it costs none. Read later, it would lay
        // the page out once more, and a window the page drew would be built
        // twice: hidden, then shown. The window the page drew fits the page
        // by its style sheet, and a new one is not on the page yet, so
        // neither takes room from itself.
        const pageWidth = document.documentElement.clientWidth;
        const caption = UTF8ToString(captionText);
        const coarse = matchMedia("(pointer: coarse)");
        // The page may hold this window already, drawn before the program
        // ran; it is taken over as it is, else made: a title bar with the
        // caption and a close box, then the client area.
        const made = () => {
            const frame = document.createElement("div");
            const title = document.createElement("div");
            title.append(document.createElement("span"), document.createElement("button"));
            frame.append(title, document.createElement("div"));
            return document.body.appendChild(frame);
        };
        const premade = Z.premade("DIV");
        const frame = premade || made();
        frame.className = "zorbix-form";
        frame.setAttribute("role", "group");
        frame.setAttribute("aria-label", caption);
        frame.style.width = width + "px";
        frame.style.height = height + "px";
        frame.style.borderWidth = border + "px";
        // Hidden until shown: out of the layout while it is fitted to the
        // page, so that it takes no room from itself. The window the page
        // drew stays as the page has it until then (in sight where it fits,
        // taking no input): hidden and shown again, it would be built anew.
        if (!premade) frame.hidden = true;
        const [title, client] = frame.children;
        const [shown, close] = title.children;
        title.className = "zorbix-title";
        title.style.height = titleHeight + "px";
        shown.textContent = caption;
        close.type = "button";
        close.className = "zorbix-close";
        close.tabIndex = -1;
        close.setAttribute("aria-label", "Schließen");
        close.textContent = "\u2715";
        client.className = "zorbix-client";
        client.style.width = width - 2 * border + "px";
        client.style.height = height - titleHeight - 2 * border + "px";
        client.style.background = UTF8ToString(colour);
        client.style.font = UTF8ToString(font);
        const id = Z.add(frame);
        Z.add(client);
        document.title = caption;
        // A press where no control takes the focus leaves it where it is; the
        // close box takes none and checks nothing.
        frame.addEventListener("mousedown", (event) => {
            const target = event.target;
            if (target.tagName !== "INPUT" && !(target.tagName === "BUTTON" && target !== close)) event.preventDefault();
        });
        close.addEventListener("click", () => Z.call("zorbix_close", [id]));
        // The tab stop Tab (or Shift+Tab) leads to from an element.
        const stopAfter = (from, backwards) => {
            const stops = (frame.tabOrder || []).filter((e) => e.dataset.tabStop);
            if (!stops.length) return null;
            const at = stops.indexOf(from);
            return at < 0 ? stops[0] : stops[(at + (backwards ? stops.length - 1 : 1)) % stops.length];
        };
        frame.addEventListener("keydown", (event) => {
            if (event.altKey || event.ctrlKey || event.metaKey) return;
            // Tab and Shift+Tab lead from tab stop to tab stop, never out of
            // the window. WebKitGTK may name Shift+Tab's key "Unidentified";
            // the key pressed is Tab all the same.
            if (event.key === "Tab" || event.code === "Tab") {
                event.preventDefault();
                const next = stopAfter(document.activeElement, event.shiftKey);
                if (!next) return;
                next.focus();
                if (next.tagName === "INPUT") next.select();
            } else if (event.key === "Enter" && !event.isComposing && coarse.matches) {
                handIn(event);
            }
        });
        // A touch screen has no Tab key, and the on-screen keyboard's action
        // key is Enter: in an edit box that is a tab stop it hands the text in
        // as Tab and Tab again would, while the box keeps the focus, so the
        // keyboard stays up and the next text replaces the selected one.
        const handIn = (event) => {
            const box = event.target;
            if (box.tagName !== "INPUT" || !box.dataset.tabStop) return;
            event.preventDefault();
            Z.focusTarget = box; // where an error box gives the focus back
            Z.pressTarget = null;
            Z.call("zorbix_focus_left", [Z.idOf(box), Z.idOf(stopAfter(box, false)), 0]).then(() => {
                if (document.activeElement === box) box.select();
            });
        };
        // With a mouse, at its described place where the page has room; a
        // window wider than the page scales down as one, and nothing reflows.
        // With a finger, as wide as the screen and at its top, so the
        // on-screen keyboard leaves the task in sight; laid out at that size
        // (zoom, not a transform), as a browser reads font sizes from the
        // layout when it decides to zoom into a focused box.
        const fitTo = (widthOfPage) => {
            const room = widthOfPage - 2 * margin;
            if (coarse.matches && CSS.supports("zoom", "2")) {
                const zoom = room / width;
                frame.style.transform = "";
                frame.style.zoom = zoom;
                frame.style.left = frame.style.top = margin / zoom + "px";
                return;
            }
            const scale = Math.min(1, room / width);
            frame.style.zoom = "";
            frame.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
            frame.style.left = margin + Math.max(0, Math.min(left, room - width)) + "px";
            frame.style.top = margin + top + "px";
        };
        const fit = () => fitTo(document.documentElement.clientWidth);
        coarse.addEventListener("change", fit);
        window.addEventListener("resize", fit);
        frame.fit = fit;
        frame.coarse = coarse;
        fitTo(pageWidth);
        return id;
    },

    zorbix_set_tab_chain: function (id, elements, count) {
        const Z = window.Zorbix;
        const order = [];
        for (let i = 0; i < count; ++i) order.push(Z.elements[HEAP32[(elements >> 2) + i]]);
        Z.elements[id].tabOrder = order;
    },

    zorbix_show_frame: function (id) {
        const frame = window.Zorbix.elements[id];
        delete frame.dataset.premade;
        frame.hidden = false;
        frame.inert = false; // as the page drew it, it took no input
    },

    zorbix_hide_frame: function (id) {
        window.Zorbix.elements[id].hidden = true;
    },

    zorbix_focused_element: function () {
        return window.Zorbix.idOf(document.activeElement);
    },

    // Painted on screen: the next frame is drawn, and the page has had its turn.
    zorbix_await_next_frame: function () {
        return Asyncify.handleAsync(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    },

    zorbix_remove_frame: function (id) {
        const Z = window.Zorbix;
        const frame = Z.elements[id];
        // Taken away, not left by the user: no focus change to report.
        Z.quiet = true;
        frame.remove();
        Z.quiet = false;
        window.removeEventListener("resize", frame.fit);
        frame.coarse.removeEventListener("change", frame.fit);
        Z.elements[id] = Z.elements[id + 1] = null;
    },
});
