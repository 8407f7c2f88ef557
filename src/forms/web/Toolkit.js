// The library's runtime on the page: the gate that holds input back while
// a handler runs or the program ends; at the end, the way to start again.
// Its styles are Forms.css, which the page carries: a page whose policy
// allows no inline styles but its own cannot take them from a script.

mergeInto(LibraryManager.library, {
    zorbix_install_runtime: function (name) {
        if (window.Zorbix) return;
        const Z = (window.Zorbix = {
            elements: [null], // an id, the element of a control or form
            busy: false, // a handler runs, sleeps or waits for the error box
            blocked: false, // the program is ending
            dialog: null, // the error box while it is up
            pressing: false, // a mouse or touch press is moving the focus
            held: false, // the primary button is down
            dropClickOn: null,
            name: UTF8ToString(name),
            queueing: false, // a test drives the program: events wait for it
            queue: [],
            requests: [], // what a test asks the browser's user to do
            ask: function (request) {
                return new Promise((resolve) => Z.requests.push({ request: request, resolve: resolve }));
            },
            // Into the program; input waits while it runs or waits itself.
            // Settles once it has run.
            call: function (fn, args) {
                if (Z.queueing) {
                    Z.queue.push([fn, args]);
                    return Promise.resolve();
                }
                Z.busy = true;
                const done = () => {
                    Z.busy = false;
                };
                const result = Module.ccall(fn, null, args.map(() => "number"), args, { async: true });
                if (!Asyncify.currData) {
                    done();
                    return Promise.resolve();
                }
                return Promise.resolve(result).then(done, done);
            },
            add: function (element) {
                Z.elements.push(element);
                element.dataset.zorbix = Z.elements.length - 1;
                return Z.elements.length - 1;
            },
            idOf: function (element) {
                return element && element.dataset && element.dataset.zorbix ? Number(element.dataset.zorbix) : 0;
            },
            // What the page holds already for the next id: a window drawn with
            // the page, before the program ran, which the program takes over.
            premade: function (tagName) {
                const element = document.querySelector('[data-zorbix="' + Z.elements.length + '"]');
                return element && element.tagName === tagName ? element : null;
            },
            measure: function (font, text) {
                if (!Z.canvas) Z.canvas = document.createElement("canvas").getContext("2d");
                Z.canvas.font = font;
                return Z.canvas.measureText(text);
            },
        });
        // Whether a press is still held is told by its release, wherever
        // that lands and whether or not the gate lets it through.
        const track = (event) => {
            if (event.button !== 0) return;
            if (event.type === "mousedown") Z.held = true;
            if (event.type === "mouseup") Z.held = false;
        };
        window.addEventListener("mousedown", track, true);
        window.addEventListener("mouseup", track, true);
        const userInput = ["keydown", "keyup", "keypress", "mousedown", "mouseup", "click", "dblclick", "auxclick",
            "pointerdown", "pointerup", "touchstart", "touchend", "input", "beforeinput", "paste", "drop", "wheel",
            "contextmenu"];
        const gate = (event) => {
            const inDialog = Z.dialog && Z.dialog.contains(event.target);
            if (Z.blocked || (Z.busy && !inDialog)) {
                event.preventDefault();
                event.stopImmediatePropagation();
                return;
            }
            const type = event.type;
            if (type === "pointerdown" || type === "mousedown") {
                Z.pressing = true;
                setTimeout(() => {
                    Z.pressing = false;
                }, 0);
                if (type === "mousedown") Z.dropClickOn = null; // a new press is the user's own
            }
            if (type === "click" && Z.dropClickOn && Z.dropClickOn === event.target) {
                Z.dropClickOn = null;
                event.preventDefault();
                event.stopImmediatePropagation();
            }
        };
        for (const type of userInput) window.addEventListener(type, gate, true);
    },

    zorbix_show_start_again: function () {
        const Z = window.Zorbix;
        Z.blocked = false;
        Z.busy = false;
        const again = document.createElement("a");
        again.className = "zorbix-again";
        again.href = location.href.split("#")[0];
        const icon = document.querySelector("link[rel=icon]");
        if (icon) {
            const image = document.createElement("img");
            image.src = icon.href;
            image.alt = "";
            image.width = image.height = 48;
            again.appendChild(image);
        }
        const name = document.querySelector("meta[name=application-name]");
        again.appendChild(document.createTextNode(name ? name.content : Z.name));
        document.body.appendChild(again);
    },

    zorbix_lower_case: function (text) {
        return allocateUTF8(UTF8ToString(text).toLowerCase());
    },
});
