// Where the drill cannot start, the page says so in place of the window, in
// plain words, with what would help: never a blank page, never an error's
// own text. Where it takes long to start (a filter that holds the
// connection), the page says it is still loading, until it starts. Runs
// before the program's script, as a part of it.
(function () {
    const name = document.querySelector("meta[name=application-name]");
    const product = name ? name.content : document.title;
    const help = {
        // Switched off (Safari's Lockdown Mode, a locked-down school
        // browser) or not there at all.
        wasm:
            " kann in diesem Browser nicht starten: Er führt kein WebAssembly aus. Bitte WebAssembly erlauben" +
            " (auf iPad und iPhone: den Blockierungsmodus für diese Seite ausschalten) oder einen anderen" +
            " Browser verwenden.",
        // Not fetched (offline on a first visit, a filter) or not compiled.
        load:
            " kann nicht starten: Ein Teil des Programms konnte nicht geladen werden. Bitte die" +
            " Internetverbindung prüfen und die Seite neu laden. Bleibt es dabei, sperrt vielleicht ein" +
            " Filter im Schulnetz die Datei pZorbix.wasm.",
    };
    const stillLoading =
        " wird noch geladen. Sonst dauert das nur einen Augenblick. Bitte noch etwas warten oder die Seite" +
        " neu laden. Bleibt es dabei, sperrt vielleicht ein Filter im Schulnetz die Datei pZorbix.wasm.";
    // The window the page draws before the program runs goes where a
    // sentence takes its place.
    const page = document.documentElement;
    const withoutWindow = (yes) => page.classList.toggle("zorbix-without-window", yes);
    let started = false;
    let said = false;
    let loading = null;
    const stopWaiting = () => {
        withoutWindow(false);
        clearTimeout(waiting);
        if (loading) loading.remove();
    };
    const cannotStart = (cause) => {
        if (started || said) return;
        said = true;
        stopWaiting();
        withoutWindow(true);
        const text = document.createElement("p");
        text.className = "zorbix-cannot-start";
        text.setAttribute("role", "alert");
        text.dataset.cause = cause;
        text.textContent = product + help[cause];
        document.body.appendChild(text);
    };
    const waiting = setTimeout(() => {
        withoutWindow(true);
        loading = document.createElement("p");
        loading.className = "zorbix-loading";
        loading.setAttribute("role", "status");
        loading.textContent = product + stillLoading;
        document.body.appendChild(loading);
    }, 5000);
    const hasWebAssembly = () => typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
    if (!hasWebAssembly()) cannotStart("wasm");
    Module.onRuntimeInitialized = () => {
        started = true;
        stopWaiting();
    };
    Module.onAbort = () => cannotStart(hasWebAssembly() ? "load" : "wasm");
})();
