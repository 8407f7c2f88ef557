// What screen readers are told of a control beyond its kind.

mergeInto(LibraryManager.library, {
    zorbix_set_aria_label: function (id, name) {
        const text = UTF8ToString(name);
        if (text) window.Zorbix.elements[id].setAttribute("aria-label", text);
    },

    // A frame's description, which screen readers say of a group only when
    // asked: lent to the control the focus first comes to in the frame,
    // which they present with it; taken back when it is cleared. Kept in a
    // hidden element of the page, as not every engine takes aria-description.
    zorbix_set_aria_description: function (id, description) {
        const text = UTF8ToString(description);
        const frame = window.Zorbix.elements[id];
        const key = "zorbix-description-" + id;
        if (!text) {
            for (const described of frame.querySelectorAll('[aria-describedby="' + key + '"]'))
                described.removeAttribute("aria-describedby");
            return;
        }
        const kept = document.createElement("span");
        kept.id = key;
        kept.hidden = true;
        kept.textContent = text;
        document.body.append(kept);
        frame.addEventListener("focusin", (event) => event.target.setAttribute("aria-describedby", key), {once: true});
    },

    // A polite live region: each new text is announced.
    zorbix_make_live: function (id) {
        const element = window.Zorbix.elements[id];
        element.setAttribute("role", "status");
        element.setAttribute("aria-live", "polite");
    },
});
