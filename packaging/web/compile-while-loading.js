// In the site's page head: the WebAssembly is fetched and compiled while the
// page and the program's script still load, not only once that script runs.
// The program takes the compiled module as it starts; where it failed, the
// program reports it.
(function () {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.compileStreaming !== "function") return;
    const compiled = WebAssembly.compileStreaming(fetch("pZorbix.wasm", { credentials: "same-origin" }));
    compiled.catch(() => {});
    window.zorbixCompiled = compiled;
})();
