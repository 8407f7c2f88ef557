// A control's element in its form's client area, and what the page
// reports of it: the focus leaving an edit box, a button's click.

mergeInto(LibraryManager.library, {
    // Kind: 0 label, 1 edit box, 2 button, 3 panel.
    zorbix_new_element: function (client, kind) {
        const Z = window.Zorbix;
        const tag = ["div", "input", "button", "div"][kind];
        const element = Z.premade(tag.toUpperCase()) || Z.elements[client].appendChild(document.createElement(tag));
        element.className = ["zorbix-label", "zorbix-edit", "zorbix-button", "zorbix-panel"][kind];
        if (kind === 1) {
            element.type = "text";
            element.spellcheck = false;
            element.autocomplete = "off";
            element.setAttribute("autocapitalize", "off");
            // A visit from another control starts a new undo history: Ctrl+Z
            // never reaches back past what the box held when the user came.
            // A new type gives the box a new editor, and with it the browser
            // lets go of the old one's steps (Chromium keeps a thousand of
            // the page's otherwise); the text stays.
            element.addEventListener("focus", (event) => {
                if (!Z.idOf(event.relatedTarget)) return;
                element.type = "search";
                element.type = "text";
            });
            // The focus moved on: to another control of the library, or away.
            element.addEventListener("focusout", (event) => {
                if (Z.quiet) return;
                const next = event.relatedTarget;
                Z.focusTarget = next;
                Z.pressTarget = Z.pressing ? next : null;
                Z.call("zorbix_focus_left", [Z.idOf(element), Z.idOf(next), Z.pressing ? 1 : 0]);
            });
        } else if (kind === 2) {
            element.type = "button";
            // The main button's press takes the focus, and so checks what it
            // leaves (Safari, and Firefox on a Mac, would leave it where it
            // was); the browser must not move it again once an error box holds
            // it. The other buttons' are for a context menu: the focus stays,
            // and their release clicks nothing (WebKitGTK would click).
            let mainPress = false;
            element.addEventListener("mousedown", (event) => {
                mainPress = event.button === 0;
                event.preventDefault();
                if (mainPress) element.focus();
            });
            // A click from the keyboard has no press (its detail is 0).
            element.addEventListener("click", (event) => {
                if (mainPress || event.detail === 0) Z.call("zorbix_clicked", [Z.idOf(element)]);
            });
        } else {
            // Only shows things: a press on it leaves the focus where it is.
            element.addEventListener("mousedown", (event) => event.preventDefault());
        }
        return Z.add(element);
    },

    zorbix_element_text: function (id) {
        const element = window.Zorbix.elements[id];
        return allocateUTF8(element.tagName === "INPUT" ? element.value : element.textContent);
    },

    zorbix_set_element_text: function (id, text) {
        const element = window.Zorbix.elements[id];
        if (element.tagName === "INPUT") element.value = UTF8ToString(text);
        else element.textContent = UTF8ToString(text);
    },

    zorbix_set_element_bounds: function (id, left, top, width, height) {
        const style = window.Zorbix.elements[id].style;
        style.left = left + "px";
        style.top = top + "px";
        style.width = width + "px";
        style.height = height + "px";
    },

    // Which: 0 left, 1 top, 2 width, 3 height.
    zorbix_element_bound: function (id, which) {
        const style = window.Zorbix.elements[id].style;
        return parseInt([style.left, style.top, style.width, style.height][which], 10) || 0;
    },

    // The text's width and height in the element's font, into a TSize.
    zorbix_text_extent: function (id, text, size) {
        const element = window.Zorbix.elements[id];
        const font = element.style.font || getComputedStyle(element).font;
        const metrics = window.Zorbix.measure(font, UTF8ToString(text));
        HEAP32[size >> 2] = Math.ceil(metrics.width);
        HEAP32[(size >> 2) + 1] = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
    },

    zorbix_set_element_font: function (id, font) {
        window.Zorbix.elements[id].style.font = UTF8ToString(font);
    },

    zorbix_set_element_tab_stop: function (id, tabStop) {
        const element = window.Zorbix.elements[id];
        element.dataset.tabStop = tabStop ? "1" : "";
        // Tab within the window is the form's; the browser's own order only
        // leads into it, from its toolbar or after a click beside it, and
        // only to a tab stop. Labels and the panel take no focus at all.
        element.tabIndex = tabStop ? 0 : -1;
        // The on-screen keyboard's action key moves on from a tab stop.
        if (element.tagName === "INPUT") element.enterKeyHint = tabStop ? "next" : "";
    },

    zorbix_focus_element: function (id) {
        window.Zorbix.elements[id].focus();
    },

    zorbix_has_focus: function (id) {
        return document.activeElement === window.Zorbix.elements[id];
    },

    zorbix_remove_element: function (id) {
        window.Zorbix.elements[id].remove();
        window.Zorbix.elements[id] = null;
    },
});
