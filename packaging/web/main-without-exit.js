// The program's entry sets the window up and returns; the page's events
// drive it from there, and it never exits. Entered here rather than by the
// runtime, which after the entry returns signals an exit by throwing: on a
// first visit that throw alone costs a slow tablet some milliseconds before
// the first task, as the engine works out where it came from.
(function () {
    Module.noInitialRun = true;
    const initialised = Module.onRuntimeInitialized;
    Module.onRuntimeInitialized = () => {
        if (initialised) initialised();
        Module._main(0, 0);
    };
})();
