// The program starts from the module its page began to compile. Where that
// failed (a server that names the file's type wrongly), the bytes are
// fetched once more, as the program's own start would.
/* global abort */
(function () {
    const compiled = window.zorbixCompiled;
    if (!compiled) return;
    const fetchedAgain = () =>
        fetch("pZorbix.wasm", { credentials: "same-origin" })
            .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(response.status))))
            .then((bytes) => WebAssembly.compile(bytes));
    Module.instantiateWasm = (imports, receive) => {
        compiled
            .catch(fetchedAgain)
            .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
            .catch((reason) => abort(reason));
        return {};
    };
})();
