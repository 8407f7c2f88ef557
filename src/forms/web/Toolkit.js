// The library's runtime on the page: its styles, and the gate that holds
// input back while a handler runs or the program ends; at the end, the way
// to start again.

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
            call: function (fn, args) {
                if (Z.queueing) {
                    Z.queue.push([fn, args]);
                    return;
                }
                Z.busy = true;
                const done = () => {
                    Z.busy = false;
                };
                const result = Module.ccall(fn, null, args.map(() => "number"), args, { async: true });
                if (!Asyncify.currData) {
                    done();
                    return;
                }
                Promise.resolve(result).then(done, done);
            },
            add: function (element) {
                Z.elements.push(element);
                element.dataset.zorbix = Z.elements.length - 1;
                return Z.elements.length - 1;
            },
            idOf: function (element) {
                return element && element.dataset && element.dataset.zorbix ? Number(element.dataset.zorbix) : 0;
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
        const style = document.createElement("style");
        style.textContent = `
            .zorbix-form { position: absolute; box-sizing: border-box; border: 1px solid #7a7a7a;
                background: #f0f0f0; box-shadow: 0 2px 8px rgba(0,0,0,.25); transform-origin: 0 0; user-select: none; }
            .zorbix-title { height: 30px; display: flex; align-items: center; gap: 6px; padding: 0 0 0 8px;
                font: 12px "Liberation Sans", Arimo, Arial, sans-serif; background: #fff; color: #000; }
            .zorbix-title span { flex: 1; white-space: pre; overflow: hidden; }
            .zorbix-close { width: 46px; height: 30px; border: 0; background: transparent; font-size: 16px; }
            .zorbix-close:hover { background: #e81123; color: #fff; }
            .zorbix-client { position: relative; overflow: hidden; background: #f0f0f0; }
            .zorbix-client > * { position: absolute; box-sizing: border-box; margin: 0; }
            .zorbix-label { white-space: pre; line-height: normal; color: #000; }
            .zorbix-edit { border: 1px solid #7a7a7a; padding: 0 2px; background: #fff; color: #000; }
            .zorbix-button { border: 1px solid #adadad; background: #e1e1e1; color: #000; }
            .zorbix-button:focus-visible { outline: 1px dotted #000; outline-offset: -4px; }
            .zorbix-panel { display: flex; align-items: center; justify-content: center; white-space: pre; color: #000;
                border: 1px solid; border-color: #fff #a0a0a0 #a0a0a0 #fff; background: #f0f0f0; }
            dialog.zorbix-error { padding: 0; border: 1px solid #7a7a7a; font: 12px "Liberation Sans", Arimo, Arial, sans-serif; }
            dialog.zorbix-error > header { padding: 6px 8px; background: #fff; }
            dialog.zorbix-error > div { display: flex; gap: 12px; align-items: center; padding: 16px 16px 20px; max-width: 66vw; }
            dialog.zorbix-error p { margin: 0; white-space: pre; overflow: hidden; }
            dialog.zorbix-error > footer { text-align: right; padding: 8px 12px; background: #f0f0f0; }
            dialog.zorbix-error button { min-width: 88px; }
            .zorbix-again { display: inline-flex; flex-direction: column; align-items: center; gap: 4px; margin: 24px;
                font: 14px "Liberation Sans", Arimo, Arial, sans-serif; color: #000; text-decoration: none; }`;
        document.head.appendChild(style);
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
