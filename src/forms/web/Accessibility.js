// What screen readers are told of a control beyond its kind.

mergeInto(LibraryManager.library, {
    zorbix_set_aria_label: function (id, name) {
        const text = UTF8ToString(name);
        if (text) window.Zorbix.elements[id].setAttribute("aria-label", text);
    },

    // A polite live region: each new text is announced.
    zorbix_make_live: function (id) {
        const element = window.Zorbix.elements[id];
        element.setAttribute("role", "status");
        element.setAttribute("aria-live", "polite");
    },
});
